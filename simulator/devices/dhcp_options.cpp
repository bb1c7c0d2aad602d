/*
 * Takes a pool's colon-joined options text apart into four fields and joins them again; a text
 * with too few colons comes back padded, so "a:b" returns as "a:b::".
 */
#include "simulator/devices/dhcp_options.h"

namespace dhcp_options {

Fields split(const std::string& options) {
    Fields fields;
    std::size_t start = 0;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::size_t colon = options.find(':', start);
        // Without a further colon the rest of the text is this field, and the later ones stay
        // empty.
        if (colon == std::string::npos || k + 1 == fields.size()) {
            fields[k] = options.substr(start);
            break;
        }
        fields[k] = options.substr(start, colon - start);
        start = colon + 1;
    }
    return fields;
}

std::string join(const Fields& fields) { return fields[0] + ":" + fields[1] + ":" + fields[2] + ":" + fields[3]; }

}  // namespace dhcp_options
