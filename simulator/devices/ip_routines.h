#pragma once
// IP address arithmetic: the one place where address texts become numbers and
// back, and where addresses, subnet masks, wildcard masks and IS-IS NETs are
// checked.
//
// Addresses travel as dotted texts exactly as typed; these routines never
// rewrite a stored address into a normal form. An address number is a whole
// number 0..4294967295 held in a double (never signed, never wrapping at 2^31).
//
// Arguments taken as `std::string&` are trimmed in place: the caller's variable
// holds the text without leading and trailing spaces afterwards. Each of them
// has a `std::string_view` overload that works on a copy, for literals and
// values the caller does not want touched.
//
// A routine that meets an error (a fifth dotted piece, a piece that does not
// fit in 16 bits, a prefix length outside 0..32, no current interface) writes
// one line through error_log_writer() under its own label and carries on.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ip_routines {

// Address number of the last text split by Dotted_Dec_Chop_Up (and so by
// Is_IP_Valid, Get_Classful_Network, Return_IP_Class, Return_Classful_Prefix
// and Return_Network_Address). A split that stops at a trailing dot leaves it
// alone; any other split sets it, also for an invalid address (missing octets
// count as -1). Converted_Dotted_Decimal_To_Integer does not touch it.
// "ip address" relies on this: check the address, check and convert the mask,
// then AND this number with the mask's number. Read it before the next split.
inline double Last_Address_Number = 0;

// Octet values of the last split by Dotted_Dec_Chop_Up; -1 for a missing piece
// or one whose value does not fit in 16 bits.
using Octet_Values = std::array<int16_t, 4>;
const Octet_Values& last_octets();

// Where error lines go: procedure label (e.g. "dotted dec chop up()"), error
// number and error text. With none installed the line goes to Strovan.log;
// tests install one to see what was reported.
using ErrorLogWriter =
    std::function<void(std::string_view procedure, int error_number, std::string_view error_text)>;
ErrorLogWriter& error_log_writer();

// Bits within one octet (0..8) to the octet's text.
inline constexpr std::array<std::string_view, 9> Octet_Table{
    "0", "128", "192", "224", "240", "248", "252", "254", "255"};

// Row n (1..32) is the mask with n leading one bits; slot 0 is unused.
inline constexpr std::array<std::string_view, 33> Mask_Table{
    "",
    "128.0.0.0", "192.0.0.0", "224.0.0.0", "240.0.0.0",
    "248.0.0.0", "252.0.0.0", "254.0.0.0", "255.0.0.0",
    "255.128.0.0", "255.192.0.0", "255.224.0.0", "255.240.0.0",
    "255.248.0.0", "255.252.0.0", "255.254.0.0", "255.255.0.0",
    "255.255.128.0", "255.255.192.0", "255.255.224.0", "255.255.240.0",
    "255.255.248.0", "255.255.252.0", "255.255.254.0", "255.255.255.0",
    "255.255.255.128", "255.255.255.192", "255.255.255.224", "255.255.255.240",
    "255.255.255.248", "255.255.255.252", "255.255.255.254", "255.255.255.255"};

// Row k (1..31) is the complement of mask row 32 - k: k trailing one bits.
// 0.0.0.0 and 255.255.255.255 are deliberately absent. Slot 0 is unused.
inline constexpr std::array<std::string_view, 32> Wildcard_Table{
    "",
    "0.0.0.1", "0.0.0.3", "0.0.0.7", "0.0.0.15",
    "0.0.0.31", "0.0.0.63", "0.0.0.127", "0.0.0.255",
    "0.0.1.255", "0.0.3.255", "0.0.7.255", "0.0.15.255",
    "0.0.31.255", "0.0.63.255", "0.0.127.255", "0.0.255.255",
    "0.1.255.255", "0.3.255.255", "0.7.255.255", "0.15.255.255",
    "0.31.255.255", "0.63.255.255", "0.127.255.255", "0.255.255.255",
    "1.255.255.255", "3.255.255.255", "7.255.255.255", "15.255.255.255",
    "31.255.255.255", "63.255.255.255", "127.255.255.255"};

// True for four pieces whose values are 0..255 each. Texts longer than 16
// characters are false and left untrimmed. Pieces are read leniently: blanks
// inside are ignored, reading stops at the first non-digit, no digits read 0
// (so "a.b.c.d" and "1..2.3" pass). Sets Last_Address_Number.
bool Is_IP_Valid(std::string& address);
bool Is_IP_Valid(std::string_view address);

// "0.0.0.0" or a mask of 1..32 leading ones, compared character for character.
bool Is_Subnet_Mask_Valid(std::string& mask);
bool Is_Subnet_Mask_Valid(std::string_view mask);

// One of the 31 wildcard rows, exactly as passed (no trimming).
bool Is_Wildcard_Valid(std::string_view wildcard);

// IS-IS NET shape "xx.xxxx.xxxx.xxxx.xxxx.xx" of lower-case hex digits, checked
// only as far as the text goes; longer texts must continue with hex digits.
bool Is_NET_Format_Valid(std::string_view net);

// Splits a dotted text into the octet values (see last_octets()). True when it
// holds exactly four pieces. A trailing dot stops the split at once: false,
// Last_Address_Number untouched. Otherwise sets Last_Address_Number.
bool Dotted_Dec_Chop_Up(std::string& address);
bool Dotted_Dec_Chop_Up(std::string_view address);

// Address number of a dotted text, read like the split but without the stop at
// a trailing dot and without a piece-count check (missing octets count -1).
// Leaves Last_Address_Number alone.
double Converted_Dotted_Decimal_To_Integer(std::string& address);
double Converted_Dotted_Decimal_To_Integer(std::string_view address);

// Dotted text of an address number. A number outside 0..4294967295 or not
// whole is first floored and taken modulo 2^32 (not finite: "0.0.0.0").
std::string Integer_To_Dotted_Decimal(double number);

// Bitwise AND of two address numbers (bits 32..0).
double Boolean_And(double a, double b);

// Address AND NOT wildcard: the network an address/wildcard pair names.
double Wildcard_NAND(double address, double wildcard);

// Network of an address under a mask, as a dotted text. Sets
// Last_Address_Number from the address (unless it ends with a dot, which is
// then read as a last piece of 0) and trims the caller's mask.
std::string Return_Network_Address(std::string_view address, std::string& mask);
std::string Return_Network_Address(std::string_view address, std::string_view mask);

// Mask of a prefix length 0..32; any other length is logged and gives "".
std::string Return_Subnet(int16_t prefix_length);

// Prefix length of a mask of 1..32 bits (trimmed copy); anything else gives 0.
int16_t Return_Subnet_Slash(std::string_view mask);

// Stores the prefix length of a mask of 1..32 bits into the current
// interface's Prefix_Length; any other mask stores nothing. The caller resolves
// the current interface; pass nullptr when its index names no interface
// (logged, nothing stored).
void Create_Subnet_Slash(std::string_view mask, int16_t* prefix_length);
void Create_Subnet_Slash(std::string_view mask, int16_t& prefix_length);

// Row number of a wildcard (trimmed copy) as text "1".."31", or "-1".
std::string Is_Wildcard_Mask_Slash(std::string_view wildcard);

// Classful network of an address: a.0.0.0 below 128, a.b.0.0 for 128..191,
// a.b.c.0 from 192 on (classes D and E too).
std::string Get_Classful_Network(std::string_view address);

// "A" below 128 (a missing first octet too), "B" 128..191, "C" 192..223,
// "" from 224 on.
std::string Return_IP_Class(std::string_view address);

// 8, 16 or 24 for classes A, B and C; 0 otherwise.
int16_t Return_Classful_Prefix(std::string_view address);

// Four bits of the last non-blank character: "0".."9" and "a".."f" give
// "0000".."1111"; anything else (upper case, empty) gives "False".
std::string Hex_To_Bin(std::string_view digit);

}  // namespace ip_routines
