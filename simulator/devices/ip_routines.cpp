/*
 * Turns dotted address, mask and wildcard texts into numbers held in doubles and back, and answers
 * questions about validity, networks, prefixes and classes. Address texts go through one splitter,
 * split_pieces, whose octets number_of weighs into a single number; masks and wildcards are mostly
 * matched as text against fixed tables. Dotted_Dec_Chop_Up publishes its result in two shared
 * places, split_octets and Last_Address_Number, which the validity, class and network routines
 * read straight after calling it. Another split in between replaces what they would read, so split
 * and read must stay adjacent.
 */
#include "simulator/devices/ip_routines.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/strovan_log.h"
#include "platform/text.h"

namespace ip_routines {

namespace {

constexpr int error_overflow = 6;
constexpr int error_subscript = 9;
constexpr std::string_view text_overflow = "Overflow";
constexpr std::string_view text_subscript = "Subscript out of range";

constexpr std::string_view label_chop_up = "dotted dec chop up()";
constexpr std::string_view label_converted = "converted dotted decimal to integer()";
constexpr std::string_view label_return_subnet = "return subnet()";
constexpr std::string_view label_create_subnet_slash = "create subnet slash()";

// One past the highest address number; a double holds it, and every whole number below it,
// exactly.
constexpr double two_32 = 4294967296.0;

// Shared by all callers without a lock. last_octets() hands out a reference to this array, so
// values seen through it change with the next split.
Octet_Values split_octets{-1, -1, -1, -1};

// An installed writer takes the line instead of the log file, not in addition to it.
void log_error(std::string_view procedure, int number, std::string_view error_text) {
    if (auto& writer = error_log_writer()) {
        writer(procedure, number, error_text);
        return;
    }
    strovan_log::log_failure(std::string(procedure), "", number, std::string(error_text));
}

void trim_in_place(std::string& address) { address = text::trim_blanks(address); }

// A piece is read as the desktop read numbers typed by users (blanks anywhere
// skipped, reading stops at the first character that cannot continue the
// number, no digits read 0); empty when the value does not fit in 16 bits.
std::optional<int16_t> read_piece(std::string_view piece) { return text::to_i16(text::val(piece)); }

// A missing octet enters as -1 and is subtracted: "10.1" gives 167772160 + 65536 - 256 - 1 =
// 167837439. Octets may be any 16-bit value here, so the result can be negative or exceed the
// address range.
double number_of(const Octet_Values& octets) {
    return octets[0] * 16777216.0 + octets[1] * 65536.0 + octets[2] * 256.0 + octets[3];
}

struct Split_Result {
    Octet_Values octets{-1, -1, -1, -1};
    int pieces = 0;
    bool stopped_at_trailing_dot = false;
};

// The split shared by Dotted_Dec_Chop_Up (which stops at a trailing dot) and
// Converted_Dotted_Decimal_To_Integer (which reads the empty piece after it).
Split_Result split_pieces(std::string& address, bool stop_at_trailing_dot, std::string_view label) {
    Split_Result result;
    trim_in_place(address);
    // Pieces past the fourth are counted and logged but not stored, so the array is never overrun
    // and a count of 5 still tells the caller the shape was wrong.
    auto store = [&](std::string_view piece) {
        ++result.pieces;
        if (result.pieces > 4) {
            log_error(label, error_subscript, text_subscript);
            return;
        }
        // A piece too large for 16 bits, such as 70000, still counts as a piece but leaves its
        // octet at -1, which Is_IP_Valid then rejects.
        if (auto value = read_piece(piece))
            result.octets[static_cast<std::size_t>(result.pieces - 1)] = *value;
        else
            log_error(label, error_overflow, text_overflow);
    };
    // Taken after the trim, because the trim assigns to the string this view points into.
    const std::string_view view = address;
    std::size_t start = 0;
    for (std::size_t i = 0; i < view.size(); ++i) {
        if (view[i] != '.') continue;
        // With the stop, "10.1.2." ends here with three pieces and a fourth octet of -1; without
        // it, the empty text after the dot is stored as a fourth piece of 0.
        if (stop_at_trailing_dot && i + 1 == view.size()) {
            result.stopped_at_trailing_dot = true;
            return result;
        }
        store(view.substr(start, i - start));
        start = i + 1;
    }
    // The last piece has no dot after it. An empty address also arrives here and counts as one
    // piece with value 0.
    store(view.substr(start));
    return result;
}

// Shared walk of Boolean_And and Wildcard_NAND over bits 32..0; `wanted` says
// whether a bit pair contributes.
template <class Wanted>
double bit_walk(double a, double b, Wanted wanted) {
    // Works by division so that it also takes numbers that cannot be cast to an unsigned integer.
    // For -257, bit 32 comes out as -1, which leaves 4294967039 for bits 31 to 0, the same pattern
    // as two's complement.
    double result = 0;
    for (int i = 32; i >= 0; --i) {
        const double weight = std::ldexp(1.0, i);
        const double bit_a = std::floor(a / weight);
        a -= bit_a * weight;
        const double bit_b = std::floor(b / weight);
        b -= bit_b * weight;
        if (wanted(bit_a, bit_b)) result += weight;
    }
    return result;
}

// Guards the casts to uint64_t, which are undefined for negative values; NaN fails the comparisons
// too.
bool is_address_number(double n) { return n >= 0 && n < two_32 && n == std::floor(n); }

// The prefix length of a mask, 1..32; 0 for any other text.
int16_t mask_row(std::string_view mask) {
    const std::string trimmed = text::trim_blanks(mask);
    for (int16_t row = 1; row <= 32; ++row)
        if (Mask_Table[static_cast<std::size_t>(row)] == trimmed) return row;
    return 0;
}

}  // namespace

const Octet_Values& last_octets() { return split_octets; }

ErrorLogWriter& error_log_writer() {
    static ErrorLogWriter writer;
    return writer;
}

bool Dotted_Dec_Chop_Up(std::string& address) {
    const Split_Result split = split_pieces(address, true, label_chop_up);
    // Stored before the trailing-dot exit, so after such a split the octets belong to the new
    // address while Last_Address_Number still belongs to an earlier one.
    split_octets = split.octets;
    if (split.stopped_at_trailing_dot) return false;
    Last_Address_Number = number_of(split.octets);
    return split.pieces == 4;
}

bool Dotted_Dec_Chop_Up(std::string_view address) {
    std::string copy(address);
    // The named copy is an lvalue, which selects the std::string& overload; passing the view on
    // would call this function again.
    return Dotted_Dec_Chop_Up(copy);
}

bool Is_IP_Valid(std::string& address) {
    // Measured before trimming, so surrounding blanks count. This exit makes no split, and the
    // shared octets and number stay as they were.
    if (address.size() > 16) return false;
    if (!Dotted_Dec_Chop_Up(address)) return false;
    for (const int16_t octet : split_octets)
        if (octet < 0 || octet > 255) return false;
    return true;
}

bool Is_IP_Valid(std::string_view address) {
    std::string copy(address);
    return Is_IP_Valid(copy);
}

bool Is_Subnet_Mask_Valid(std::string& mask) {
    trim_in_place(mask);
    // Tested apart because Mask_Table has no row for a mask without one bits.
    if (mask == "0.0.0.0") return true;
    for (std::size_t row = 1; row <= 32; ++row)
        if (Mask_Table[row] == mask) return true;
    return false;
}

bool Is_Subnet_Mask_Valid(std::string_view mask) {
    std::string copy(mask);
    return Is_Subnet_Mask_Valid(copy);
}

bool Is_Wildcard_Valid(std::string_view wildcard) {
    for (std::size_t row = 1; row <= 31; ++row)
        if (Wildcard_Table[row] == wildcard) return true;
    return false;
}

bool Is_NET_Format_Valid(std::string_view net) {
    for (std::size_t i = 0; i < net.size(); ++i) {
        // Positions count from 1. An empty text passes, as does a correct beginning such as
        // "49.0001".
        const std::size_t position = i + 1;
        const bool dot_position = position == 3 || position == 8 || position == 13 ||
                                  position == 18 || position == 23;
        if (dot_position) {
            if (net[i] != '.') return false;
        } else if (Hex_To_Bin(net.substr(i, 1)) == "False") {
            return false;
        }
    }
    return true;
}

double Converted_Dotted_Decimal_To_Integer(std::string& address) {
    // Uses only the local split result, which is why a mask can be converted without losing the
    // address number of the last split.
    return number_of(split_pieces(address, false, label_converted).octets);
}

double Converted_Dotted_Decimal_To_Integer(std::string_view address) {
    std::string copy(address);
    return Converted_Dotted_Decimal_To_Integer(copy);
}

std::string Integer_To_Dotted_Decimal(double number) {
    double n = 0;
    if (std::isfinite(number)) {
        n = std::fmod(std::floor(number), two_32);
        // fmod keeps the sign of its input, so -1 becomes 4294967295 and prints as
        // 255.255.255.255.
        if (n < 0) n += two_32;
    }
    const double octet1 = std::floor(n / 16777216.0);
    n -= octet1 * 16777216.0;
    const double octet2 = std::floor(n / 65536.0);
    n -= octet2 * 65536.0;
    const double octet3 = std::floor(n / 256.0);
    const double octet4 = n - octet3 * 256.0;
    auto text = [](double octet) { return std::to_string(static_cast<int>(octet)); };
    return text(octet1) + "." + text(octet2) + "." + text(octet3) + "." + text(octet4);
}

double Boolean_And(double a, double b) {
    if (is_address_number(a) && is_address_number(b))
        return static_cast<double>(static_cast<uint64_t>(a) & static_cast<uint64_t>(b));
    return bit_walk(a, b, [](double bit_a, double bit_b) { return bit_a == 1 && bit_b == 1; });
}

double Wildcard_NAND(double address, double wildcard) {
    if (is_address_number(address) && is_address_number(wildcard))
        return static_cast<double>(static_cast<uint64_t>(address) & ~static_cast<uint64_t>(wildcard));
    return bit_walk(address, wildcard,
                    [](double bit_a, double bit_b) { return bit_a == 1 && bit_b != 1; });
}

std::string Return_Network_Address(std::string_view address, std::string& mask) {
    std::string address_copy(address);
    // The result is not used: an address with too few or too many pieces still yields a network
    // text, so callers that need a valid address check it first.
    Dotted_Dec_Chop_Up(address_copy);
    // A split that stops at a trailing dot leaves Last_Address_Number from some
    // earlier address; read this address itself instead, the empty last piece
    // counting 0.
    const bool trailing_dot = !address_copy.empty() && address_copy.back() == '.';
    const double address_number =
        trailing_dot ? Converted_Dotted_Decimal_To_Integer(address_copy) : Last_Address_Number;
    const double mask_number = Converted_Dotted_Decimal_To_Integer(mask);
    return Integer_To_Dotted_Decimal(Boolean_And(address_number, mask_number));
}

std::string Return_Network_Address(std::string_view address, std::string_view mask) {
    std::string copy(mask);
    return Return_Network_Address(address, copy);
}

std::string Return_Subnet(int16_t prefix_length) {
    if (prefix_length < 0 || prefix_length > 32) {
        log_error(label_return_subnet, error_subscript, text_subscript);
        return {};
    }
    std::string mask;
    // Each octet takes up to 8 of the remaining bits: 20 splits into 8, 8, 4 and 0, giving
    // 255.255.240.0.
    int bits_left = prefix_length;
    for (int octet = 0; octet < 4; ++octet) {
        const int bits = bits_left > 8 ? 8 : bits_left;
        bits_left -= bits;
        if (octet > 0) mask += '.';
        mask += Octet_Table[static_cast<std::size_t>(bits)];
    }
    return mask;
}

int16_t Return_Subnet_Slash(std::string_view mask) { return mask_row(mask); }

void Create_Subnet_Slash(std::string_view mask, int16_t* prefix_length) {
    if (prefix_length == nullptr) {
        log_error(label_create_subnet_slash, error_subscript, text_subscript);
        return;
    }
    if (const int16_t row = mask_row(mask); row != 0) *prefix_length = row;
}

void Create_Subnet_Slash(std::string_view mask, int16_t& prefix_length) {
    Create_Subnet_Slash(mask, &prefix_length);
}

std::string Is_Wildcard_Mask_Slash(std::string_view wildcard) {
    const std::string trimmed = text::trim_blanks(wildcard);
    for (int row = 1; row <= 31; ++row)
        if (Wildcard_Table[static_cast<std::size_t>(row)] == trimmed) return std::to_string(row);
    return "-1";
}

std::string Get_Classful_Network(std::string_view address) {
    Dotted_Dec_Chop_Up(address);
    int16_t a = split_octets[0], b = split_octets[1], c = split_octets[2];
    if (a >= 128 && a <= 191) c = 0;
    if (a < 128) b = c = 0;
    return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c) + ".0";
}

std::string Return_IP_Class(std::string_view address) {
    // Asking for a class is itself a split, so it replaces the shared octets and, unless the text
    // ends in a dot, Last_Address_Number.
    Dotted_Dec_Chop_Up(address);
    const int16_t first = split_octets[0];
    if (first < 128) return "A";
    if (first <= 191) return "B";
    if (first <= 223) return "C";
    return {};
}

int16_t Return_Classful_Prefix(std::string_view address) {
    const std::string ip_class = Return_IP_Class(address);
    if (ip_class == "A") return 8;
    if (ip_class == "B") return 16;
    if (ip_class == "C") return 24;
    return 0;
}

std::string Hex_To_Bin(std::string_view digit) {
    const std::string trimmed = text::trim_blanks(digit);
    if (trimmed.empty()) return "False";
    // Only the last character counts: "1f" is read as f and gives "1111". Failure is the text
    // "False", which callers must compare as a string.
    const char c = trimmed.back();
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (value < 0) return "False";
    std::string bits;
    for (int bit = 3; bit >= 0; --bit) bits += ((value >> bit) & 1) ? '1' : '0';
    return bits;
}

}  // namespace ip_routines
