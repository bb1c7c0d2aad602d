/*
 * Checks the text and number conversions for IPv4 addresses, masks, wildcards, classes and IS-IS
 * NETs against a table of cases. Each row names an operation, which a dispatcher calls with the
 * row's text, turning the result into a string so that all rows share one comparison. The table
 * test also watches three side effects: the namespace-wide Last_Address_Number, the caller's text
 * and the error lines, so it resets them before every row and replaces the error writer while it
 * runs. A second test walks prefix lengths 1 to 32 and checks that the mask and wildcard tables
 * agree with the conversions.
 */
#include "simulator/devices/ip_routines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace ip = ip_routines;

namespace {

// NaN marks a row that makes no claim about Last_Address_Number. Zero or a negative number could
// not serve, because 0 and -65793 are real expected values. NaN is unequal even to itself, so it
// has to be detected with std::isnan.
constexpr double not_checked = std::numeric_limits<double>::quiet_NaN();
// A row that expects this value claims that the operation left Last_Address_Number alone, so it
// must stay different from the number of every address in the table.
constexpr double before = 12345;  // Last_Address_Number before every case

// Rows use designated initializers, which must follow the declaration order of these fields. The
// views do not own their text; they point at string literals, which live for the whole program.
struct Ip_Case {
    std::string_view op;
    std::string_view input;
    std::string_view input2 = {};
    std::string_view expected;
    double last = not_checked;                  // Last_Address_Number afterwards
    // Left empty, it means that the text must come back exactly as it was passed, so an operation
    // that starts trimming in place fails its padded rows. An empty string here is a real
    // expectation, not a missing one.
    std::optional<std::string_view> after = {};  // the caller's variable afterwards
    // The default is a claim too: a row without labels fails if the operation logs anything.
    std::string_view log = {};                  // labels of the error lines, ";"-joined
};

// Seventeen significant digits print every whole number up to 4294967295 in full, without exponent
// or decimals, so 167837953 compares equal to the text in the table.
std::string number_text(double n) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", n);
    return buffer;
}

std::string flag_text(bool b) { return b ? "true" : "false"; }

// Runs one case. `variable` is the caller's text, trimmed in place by the
// operations that do so.
std::string run(const Ip_Case& c, std::string& variable) {
    // Being const, the second operand cannot be trimmed in place; only the first one is watched
    // for changes.
    const std::string second(c.input2);
    // A false answer does not mean that Last_Address_Number was left alone. For 1.2.3 the missing
    // fourth piece counts as -1, so 16909056 - 1 = 16909055 is stored, while a trailing dot is
    // refused before anything is stored.
    if (c.op == "Is_IP_Valid") return flag_text(ip::Is_IP_Valid(variable));
    if (c.op == "Dotted_Dec_Chop_Up") return flag_text(ip::Dotted_Dec_Chop_Up(variable));
    if (c.op == "Is_Subnet_Mask_Valid") return flag_text(ip::Is_Subnet_Mask_Valid(variable));
    if (c.op == "Is_Wildcard_Valid") return flag_text(ip::Is_Wildcard_Valid(variable));
    // Beginnings of a NET pass, even an empty text or 49 alone, so true does not mean complete.
    // Hexadecimal letters must be lower case. Text beyond the 25 characters of a full NET is still
    // examined: abc9 at the end passes, a dot does not.
    if (c.op == "Is_NET_Format_Valid") return flag_text(ip::Is_NET_Format_Valid(variable));
    // Malformed text still yields a number, since a missing or rejected piece counts as -1. An
    // empty text reads as 0, -1, -1, -1, which is -65536 - 256 - 1 = -65793, and 99999.1.1.1 gives
    // -16777216 + 65793 = -16711423 plus an error line.
    if (c.op == "Converted_Dotted_Decimal_To_Integer")
        return number_text(ip::Converted_Dotted_Decimal_To_Integer(variable));
    if (c.op == "Integer_To_Dotted_Decimal")
        return ip::Integer_To_Dotted_Decimal(std::strtod(variable.c_str(), nullptr));
    // The operands pass through the text conversion first, so a negative number can arrive here.
    // The empty text's -65793 is taken modulo 2^32: 4294967296 - 65793 = 4294901503.
    if (c.op == "Boolean_And")
        return number_text(ip::Boolean_And(ip::Converted_Dotted_Decimal_To_Integer(variable),
                                           ip::Converted_Dotted_Decimal_To_Integer(second)));
    if (c.op == "Wildcard_NAND")
        return ip::Integer_To_Dotted_Decimal(
            ip::Wildcard_NAND(ip::Converted_Dotted_Decimal_To_Integer(variable),
                              ip::Converted_Dotted_Decimal_To_Integer(second)));
    // The operands are swapped here: the row's first text is the mask and the second is the
    // address. The mask is therefore the text whose trimming the table records, and the address
    // needs its own check.
    if (c.op == "Return_Network_Address") {
        std::string address(second);
        const std::string result = ip::Return_Network_Address(address, variable);
        EXPECT_EQ(address, second) << "the address is not trimmed";
        return result;
    }
    // The narrowing cast keeps the table's values only because they fit in 16 bits; a row with
    // 40000 would reach the operation as -25536.
    if (c.op == "Return_Subnet")
        return ip::Return_Subnet(static_cast<int16_t>(std::atoi(variable.c_str())));
    if (c.op == "Return_Subnet_Slash") return std::to_string(ip::Return_Subnet_Slash(variable));
    if (c.op == "Create_Subnet_Slash") {
        int16_t prefix_length = 7;
        ip::Create_Subnet_Slash(variable, prefix_length);
        return std::to_string(prefix_length);
    }
    // With a null target there is no length to read back, so the row's real expectation is the
    // logged error label.
    if (c.op == "Create_Subnet_Slash without interface") {
        ip::Create_Subnet_Slash(variable, nullptr);
        return "";
    }
    if (c.op == "Is_Wildcard_Mask_Slash") return ip::Is_Wildcard_Mask_Slash(variable);
    if (c.op == "Get_Classful_Network") return ip::Get_Classful_Network(variable);
    // A text that converts to a negative number falls below the class B boundary and is reported
    // as A. That is why both the empty text and 99999.1.1.1 expect A.
    if (c.op == "Return_IP_Class") return ip::Return_IP_Class(variable);
    if (c.op == "Return_Classful_Prefix") return std::to_string(ip::Return_Classful_Prefix(variable));
    // After outer blanks are ignored, the last character decides: 1c gives 1100, the bits of c.
    // Upper-case digits and other characters give the word False instead of an empty text.
    if (c.op == "Hex_To_Bin") return ip::Hex_To_Bin(variable);
    // A misspelled operation name in the table fails here instead of passing unnoticed when its
    // expected text is empty.
    ADD_FAILURE() << "unknown operation " << c.op;
    return {};
}

constexpr std::string_view net25 = "49.0001.1111.2222.3333.00";

const Ip_Case ip_cases[] = {
    // Address check.
    {.op = "Is_IP_Valid", .input = "0.0.0.0", .expected = "true", .last = 0},
    {.op = "Is_IP_Valid", .input = "255.255.255.255", .expected = "true", .last = 4294967295.0},
    {.op = "Is_IP_Valid", .input = "10.1.1.1", .expected = "true", .last = 167837953},
    {.op = "Is_IP_Valid", .input = "256.1.1.1", .expected = "false"},
    {.op = "Is_IP_Valid", .input = "1.2.3.256", .expected = "false"},
    {.op = "Is_IP_Valid", .input = "1.2.3", .expected = "false", .last = 16909055},
    {.op = "Is_IP_Valid", .input = "1.2.3.4.", .expected = "false", .last = before},
    {.op = "Is_IP_Valid", .input = "1.2.3.4.5", .expected = "false", .log = "dotted dec chop up()"},
    {.op = "Is_IP_Valid", .input = "1.2.3.4.5.6", .expected = "false",
     .log = "dotted dec chop up();dotted dec chop up()"},
    {.op = "Is_IP_Valid", .input = "001.002.003.004", .expected = "true", .last = 16909060},
    {.op = "Is_IP_Valid", .input = "1..2.3", .expected = "true", .last = 16777731},
    {.op = "Is_IP_Valid", .input = ".1.2.3", .expected = "true", .last = 66051},
    {.op = "Is_IP_Valid", .input = "a.b.c.d", .expected = "true", .last = 0},
    {.op = "Is_IP_Valid", .input = "1x.2.3.4", .expected = "true", .last = 16909060},
    {.op = "Is_IP_Valid", .input = "+1.2.3.4", .expected = "true", .last = 16909060},
    {.op = "Is_IP_Valid", .input = "-0.1.2.3", .expected = "true"},
    {.op = "Is_IP_Valid", .input = "-1.2.3.4", .expected = "false"},
    {.op = "Is_IP_Valid", .input = "1.2.3.-4", .expected = "false"},
    {.op = "Is_IP_Valid", .input = "99999.1.1.1", .expected = "false", .log = "dotted dec chop up()"},
    {.op = "Is_IP_Valid", .input = "32767.1.1.1", .expected = "false"},
    // Pieces read like any number typed at the console: exponents and &H/&O.
    {.op = "Is_IP_Valid", .input = "1e2.0.0.1", .expected = "true", .last = 1677721601},
    {.op = "Is_IP_Valid", .input = "&HA.1.1.1", .expected = "true", .last = 167837953},
    {.op = "Is_IP_Valid", .input = "1 0.1.1.1", .expected = "true", .last = 167837953},
    {.op = "Is_IP_Valid", .input = "\t1.2.3.4", .expected = "true", .after = "\t1.2.3.4"},
    {.op = "Is_IP_Valid", .input = "", .expected = "false", .last = -65793, .after = ""},
    {.op = "Is_IP_Valid", .input = ".", .expected = "false", .last = before},
    {.op = "Is_IP_Valid", .input = "...", .expected = "false", .last = before},
    {.op = "Is_IP_Valid", .input = "99999999999999.1", .expected = "false",
     .log = "dotted dec chop up()"},
    {.op = "Is_IP_Valid", .input = "999999999999999999999", .expected = "false", .last = before},
    // Length limit: 16 characters are checked and trimmed, 17 are refused untouched.
    {.op = "Is_IP_Valid", .input = "  10.1.1.1      ", .expected = "true", .last = 167837953,
     .after = "10.1.1.1"},
    {.op = "Is_IP_Valid", .input = "  10.1.1.1       ", .expected = "false", .last = before,
     .after = "  10.1.1.1       "},
    {.op = "Dotted_Dec_Chop_Up", .input = " 10.1.1.1 ", .expected = "true", .last = 167837953,
     .after = "10.1.1.1"},
    {.op = "Dotted_Dec_Chop_Up", .input = "1.2.3.", .expected = "false", .last = before},

    // Masks.
    {.op = "Is_Subnet_Mask_Valid", .input = "0.0.0.0", .expected = "true"},
    {.op = "Is_Subnet_Mask_Valid", .input = "255.0.0.0", .expected = "true"},
    {.op = "Is_Subnet_Mask_Valid", .input = "255.255.255.0", .expected = "true"},
    {.op = "Is_Subnet_Mask_Valid", .input = "255.255.255.255", .expected = "true"},
    {.op = "Is_Subnet_Mask_Valid", .input = "255.255.255.253", .expected = "false"},
    {.op = "Is_Subnet_Mask_Valid", .input = "255.0.255.0", .expected = "false"},
    {.op = "Is_Subnet_Mask_Valid", .input = "255.255.255.00", .expected = "false"},
    {.op = "Is_Subnet_Mask_Valid", .input = "255.255. 255.0", .expected = "false"},
    {.op = "Is_Subnet_Mask_Valid", .input = " 255.255.255.0  ", .expected = "true",
     .after = "255.255.255.0"},
    {.op = "Is_Subnet_Mask_Valid", .input = "", .expected = "false"},
    {.op = "Return_Subnet_Slash", .input = "128.0.0.0", .expected = "1"},
    {.op = "Return_Subnet_Slash", .input = "255.255.0.0", .expected = "16"},
    {.op = "Return_Subnet_Slash", .input = "255.255.255.254", .expected = "31"},
    {.op = "Return_Subnet_Slash", .input = "255.255.255.255", .expected = "32"},
    {.op = "Return_Subnet_Slash", .input = "0.0.0.0", .expected = "0"},
    {.op = "Return_Subnet_Slash", .input = "255.255.0.1", .expected = "0"},
    {.op = "Return_Subnet_Slash", .input = "", .expected = "0"},
    {.op = "Return_Subnet_Slash", .input = "  255.255.0.0 ", .expected = "16",
     .after = "  255.255.0.0 "},
    {.op = "Create_Subnet_Slash", .input = "255.255.255.252", .expected = "30"},
    {.op = "Create_Subnet_Slash", .input = " 255.0.0.0 ", .expected = "8"},
    {.op = "Create_Subnet_Slash", .input = "255.255.255.255", .expected = "32"},
    {.op = "Create_Subnet_Slash", .input = "0.0.0.0", .expected = "7"},
    {.op = "Create_Subnet_Slash without interface", .input = "255.255.255.0", .expected = "",
     .log = "create subnet slash()"},
    {.op = "Return_Subnet", .input = "0", .expected = "0.0.0.0"},
    {.op = "Return_Subnet", .input = "1", .expected = "128.0.0.0"},
    {.op = "Return_Subnet", .input = "8", .expected = "255.0.0.0"},
    {.op = "Return_Subnet", .input = "9", .expected = "255.128.0.0"},
    {.op = "Return_Subnet", .input = "16", .expected = "255.255.0.0"},
    {.op = "Return_Subnet", .input = "17", .expected = "255.255.128.0"},
    {.op = "Return_Subnet", .input = "24", .expected = "255.255.255.0"},
    {.op = "Return_Subnet", .input = "30", .expected = "255.255.255.252"},
    {.op = "Return_Subnet", .input = "32", .expected = "255.255.255.255"},
    {.op = "Return_Subnet", .input = "33", .expected = "", .log = "return subnet()"},
    {.op = "Return_Subnet", .input = "-1", .expected = "", .log = "return subnet()"},
    {.op = "Return_Subnet", .input = "32767", .expected = "", .log = "return subnet()"},

    // Wildcards.
    {.op = "Is_Wildcard_Valid", .input = "0.0.0.3", .expected = "true"},
    {.op = "Is_Wildcard_Valid", .input = "0.0.0.255", .expected = "true"},
    {.op = "Is_Wildcard_Valid", .input = "0.0.255.255", .expected = "true"},
    {.op = "Is_Wildcard_Valid", .input = "127.255.255.255", .expected = "true"},
    {.op = "Is_Wildcard_Valid", .input = "0.0.0.4", .expected = "false"},
    {.op = "Is_Wildcard_Valid", .input = "0.0.0.2", .expected = "false"},
    {.op = "Is_Wildcard_Valid", .input = "0.0.0.0", .expected = "false"},
    {.op = "Is_Wildcard_Valid", .input = "128.255.255.255", .expected = "false"},
    {.op = "Is_Wildcard_Valid", .input = "255.255.255.255", .expected = "false"},
    {.op = "Is_Wildcard_Valid", .input = " 0.0.0.255", .expected = "false"},
    {.op = "Is_Wildcard_Valid", .input = "", .expected = "false"},
    {.op = "Is_Wildcard_Mask_Slash", .input = "0.0.0.1", .expected = "1"},
    {.op = "Is_Wildcard_Mask_Slash", .input = "0.0.0.3", .expected = "2"},
    {.op = "Is_Wildcard_Mask_Slash", .input = "0.0.0.255", .expected = "8"},
    {.op = "Is_Wildcard_Mask_Slash", .input = "127.255.255.255", .expected = "31"},
    {.op = "Is_Wildcard_Mask_Slash", .input = "0.0.0.4", .expected = "-1"},
    {.op = "Is_Wildcard_Mask_Slash", .input = " 0.0.0.255 ", .expected = "8"},
    {.op = "Is_Wildcard_Mask_Slash", .input = "", .expected = "-1"},

    // Texts to numbers and back; the conversion never touches Last_Address_Number.
    {.op = "Converted_Dotted_Decimal_To_Integer", .input = "10.1.1.1", .expected = "167837953",
     .last = before},
    {.op = "Converted_Dotted_Decimal_To_Integer", .input = "10.1.1", .expected = "167837951"},
    {.op = "Converted_Dotted_Decimal_To_Integer", .input = "1.2.3.", .expected = "16909056",
     .last = before},
    {.op = "Converted_Dotted_Decimal_To_Integer", .input = "1.2.3.4.", .expected = "16909060",
     .log = "converted dotted decimal to integer()"},
    {.op = "Converted_Dotted_Decimal_To_Integer", .input = "255.255.255.255",
     .expected = "4294967295"},
    {.op = "Converted_Dotted_Decimal_To_Integer", .input = " 10.1.1.1 ", .expected = "167837953",
     .after = "10.1.1.1"},
    {.op = "Converted_Dotted_Decimal_To_Integer", .input = "", .expected = "-65793"},
    {.op = "Converted_Dotted_Decimal_To_Integer", .input = "99999.1.1.1", .expected = "-16711423",
     .log = "converted dotted decimal to integer()"},
    {.op = "Integer_To_Dotted_Decimal", .input = "0", .expected = "0.0.0.0"},
    {.op = "Integer_To_Dotted_Decimal", .input = "4294967295", .expected = "255.255.255.255"},
    {.op = "Integer_To_Dotted_Decimal", .input = "3232235853", .expected = "192.168.1.77"},
    {.op = "Integer_To_Dotted_Decimal", .input = "4294967296", .expected = "0.0.0.0"},
    {.op = "Integer_To_Dotted_Decimal", .input = "-1", .expected = "255.255.255.255"},
    {.op = "Integer_To_Dotted_Decimal", .input = "1.5", .expected = "0.0.0.1"},
    {.op = "Integer_To_Dotted_Decimal", .input = "1e300", .expected = "0.0.0.0"},
    {.op = "Integer_To_Dotted_Decimal", .input = "nan", .expected = "0.0.0.0"},
    {.op = "Integer_To_Dotted_Decimal", .input = "-inf", .expected = "0.0.0.0"},
    {.op = "Boolean_And", .input = "192.168.1.77", .input2 = "255.255.255.0",
     .expected = "3232235776"},
    {.op = "Boolean_And", .input = "255.255.255.255", .input2 = "255.255.255.255",
     .expected = "4294967295"},
    {.op = "Boolean_And", .input = "", .input2 = "255.255.255.255", .expected = "4294901503"},
    {.op = "Wildcard_NAND", .input = "10.1.1.7", .input2 = "0.0.0.3", .expected = "10.1.1.4"},
    {.op = "Wildcard_NAND", .input = "172.16.200.9", .input2 = "0.0.255.255",
     .expected = "172.16.0.0"},
    {.op = "Return_Network_Address", .input = "255.255.255.0", .input2 = "192.168.1.77",
     .expected = "192.168.1.0", .last = 3232235853.0},
    {.op = "Return_Network_Address", .input = " 255.255.0.0 ", .input2 = "192.168.1.77",
     .expected = "192.168.0.0", .after = "255.255.0.0"},
    {.op = "Return_Network_Address", .input = "255.255.255.0", .input2 = "10.1.1.",
     .expected = "10.1.1.0", .last = before},

    // Classes and classful networks.
    {.op = "Return_IP_Class", .input = "127.0.0.1", .expected = "A", .last = 2130706433},
    {.op = "Return_Classful_Prefix", .input = "127.0.0.1", .expected = "8"},
    {.op = "Return_IP_Class", .input = "128.1.1.1", .expected = "B"},
    {.op = "Return_Classful_Prefix", .input = "128.1.1.1", .expected = "16"},
    {.op = "Return_IP_Class", .input = "191.255.0.1", .expected = "B"},
    {.op = "Return_Classful_Prefix", .input = "191.255.0.1", .expected = "16"},
    {.op = "Return_IP_Class", .input = "192.0.0.1", .expected = "C"},
    {.op = "Return_Classful_Prefix", .input = "192.0.0.1", .expected = "24"},
    {.op = "Return_IP_Class", .input = "223.1.1.1", .expected = "C"},
    {.op = "Return_Classful_Prefix", .input = "223.1.1.1", .expected = "24"},
    {.op = "Return_IP_Class", .input = "224.0.0.5", .expected = ""},
    {.op = "Return_Classful_Prefix", .input = "224.0.0.5", .expected = "0"},
    {.op = "Return_IP_Class", .input = "255.255.255.255", .expected = ""},
    {.op = "Return_Classful_Prefix", .input = "255.255.255.255", .expected = "0"},
    {.op = "Return_IP_Class", .input = "99999.1.1.1", .expected = "A", .log = "dotted dec chop up()"},
    {.op = "Return_IP_Class", .input = "", .expected = "A"},
    {.op = "Get_Classful_Network", .input = "10.1.2.3", .expected = "10.0.0.0", .last = 167838211},
    {.op = "Get_Classful_Network", .input = "172.16.5.4", .expected = "172.16.0.0"},
    {.op = "Get_Classful_Network", .input = "192.168.1.77", .expected = "192.168.1.0"},
    {.op = "Get_Classful_Network", .input = "224.1.2.3", .expected = "224.1.2.0"},
    {.op = "Get_Classful_Network", .input = "", .expected = "0.0.0.0"},

    // IS-IS NETs and hexadecimal digits.
    {.op = "Is_NET_Format_Valid", .input = net25, .expected = "true"},
    {.op = "Is_NET_Format_Valid", .input = "49.0001.abcd.ef01.2345.00", .expected = "true"},
    {.op = "Is_NET_Format_Valid", .input = "49.0001.AAAA.2222.3333.00", .expected = "false"},
    {.op = "Is_NET_Format_Valid", .input = "49.0001.11 1.2222.3333.00", .expected = "false"},
    {.op = "Is_NET_Format_Valid", .input = "49.0001.11.1.2222.3333.00", .expected = "false"},
    {.op = "Is_NET_Format_Valid", .input = "49.0001.1111.2222.3333.0.", .expected = "false"},
    {.op = "Is_NET_Format_Valid", .input = "", .expected = "true"},
    {.op = "Is_NET_Format_Valid", .input = "49", .expected = "true"},
    {.op = "Is_NET_Format_Valid", .input = "49x", .expected = "false"},
    {.op = "Is_NET_Format_Valid", .input = "49.0001.1111.2222.3333.00abc9", .expected = "true"},
    {.op = "Is_NET_Format_Valid", .input = "49.0001.1111.2222.3333.00.", .expected = "false"},
    {.op = "Hex_To_Bin", .input = "0", .expected = "0000"},
    {.op = "Hex_To_Bin", .input = "9", .expected = "1001"},
    {.op = "Hex_To_Bin", .input = "a", .expected = "1010"},
    {.op = "Hex_To_Bin", .input = "f", .expected = "1111"},
    {.op = "Hex_To_Bin", .input = "A", .expected = "False"},
    {.op = "Hex_To_Bin", .input = "g", .expected = "False"},
    {.op = "Hex_To_Bin", .input = " ", .expected = "False"},
    {.op = "Hex_To_Bin", .input = "", .expected = "False"},
    {.op = "Hex_To_Bin", .input = "1c", .expected = "1100"},
    {.op = "Hex_To_Bin", .input = " 3  ", .expected = "0011"},
    {.op = "Hex_To_Bin", .input = "cz", .expected = "False"},
};

TEST(IpRoutinesTest, OperationsFollowTheirRules) {
    std::string log;
    // The writer is shared by the whole program, so the old one is kept and put back at the end.
    auto saved_writer = ip::error_log_writer();
    // The replacement holds a reference to the local log, so it must not stay installed after this
    // test returns. Only the procedure label is kept; the number and the message are ignored.
    ip::error_log_writer() = [&](std::string_view procedure, int, std::string_view) {
        if (!log.empty()) log += ';';
        log += procedure;
    };

    for (const auto& c : ip_cases) {
        // All rows fail at the same few source lines, so the trace is what tells which operation
        // and inputs were running.
        SCOPED_TRACE(std::string(c.op) + "(\"" + std::string(c.input) + "\", \"" +
                     std::string(c.input2) + "\")");
        // Log and number are reset for each row, which makes the rows independent of their order.
        log.clear();
        ip::Last_Address_Number = before;
        // The operations need a text they can modify, and the row's view points at a constant
        // literal.
        std::string variable(c.input);

        // This call must come before the checks below, which look at what it left behind.
        EXPECT_EQ(run(c, variable), c.expected);
        if (!std::isnan(c.last)) {
            // Exact comparison of doubles is sound here, because whole numbers of this size have
            // exact representations.
            EXPECT_EQ(ip::Last_Address_Number, c.last);
        }
        // Without a recorded text, the comparison falls back to the input itself.
        EXPECT_EQ(variable, c.after.value_or(c.input)) << "the caller's text afterwards";
        EXPECT_EQ(log, c.log);
    }

    // The checks above are all EXPECT, which do not leave the function on failure, so this line is
    // reached even when rows fail.
    ip::error_log_writer() = saved_writer;
}

// Every mask row, its prefix length and its wildcard agree with each other.
TEST(IpRoutinesTest, MaskWildcardAndPrefixTablesRoundTrip) {
    for (int16_t n = 1; n <= 32; ++n) {
        SCOPED_TRACE(n);
        const std::string mask = ip::Return_Subnet(n);
        EXPECT_EQ(mask, ip::Mask_Table[static_cast<std::size_t>(n)]);
        EXPECT_TRUE(ip::Is_Subnet_Mask_Valid(std::string_view(mask)));
        EXPECT_EQ(ip::Return_Subnet_Slash(mask), n);
        const double mask_number = ip::Converted_Dotted_Decimal_To_Integer(std::string_view(mask));
        // A mask of n bits is 2^32 minus the size of its block: for n = 24, 4294967296 - 256 =
        // 4294967040, which is 255.255.255.0.
        EXPECT_EQ(mask_number, 4294967296.0 - std::ldexp(1.0, 32 - n));
        EXPECT_EQ(ip::Integer_To_Dotted_Decimal(mask_number), mask);
        if (n == 32) continue;
        // Subtracting from 32 one-bits flips every bit of the mask. For n = 30 the mask ends in
        // 252, leaving 3, and the wildcard is 0.0.0.3.
        const std::string wildcard = ip::Integer_To_Dotted_Decimal(4294967295.0 - mask_number);
        // Wildcard rows are indexed by the number of host bits, the reverse of the mask table: n =
        // 30 reads mask row 30 but wildcard row 2.
        const int k = 32 - n;
        EXPECT_EQ(wildcard, ip::Wildcard_Table[static_cast<std::size_t>(k)]);
        EXPECT_TRUE(ip::Is_Wildcard_Valid(wildcard));
        EXPECT_EQ(ip::Is_Wildcard_Mask_Slash(wildcard), std::to_string(k));
    }
}

}  // namespace
