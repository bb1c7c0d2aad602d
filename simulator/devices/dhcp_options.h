#pragma once
// The options text of a DHCP pool: default router, DNS server, domain name
// and NetBIOS name server joined with ":" (":::" for a new pool).

#include <array>
#include <string>

namespace dhcp_options {

inline constexpr int kDefaultRouter = 0;
inline constexpr int kDnsServer = 1;
inline constexpr int kDomainName = 2;
inline constexpr int kNetbiosNameServer = 3;
using Fields = std::array<std::string, 4>;

// The four fields; missing ones read empty, a fourth keeps any later ":".
Fields split(const std::string& options);
std::string join(const Fields& fields);

}  // namespace dhcp_options
