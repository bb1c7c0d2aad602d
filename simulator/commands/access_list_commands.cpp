#include "simulator/commands/access_list_commands.h"

#include <algorithm>
#include <optional>

#include "platform/message_box.h"
#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/commands/ip_commands.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"
#include "simulator/shell/startup.h"

namespace Various_Functions {

namespace {

using execute_cmd::kCrLf;
using execute_cmd::refuse_full_table;
using execute_cmd::reply;

bool is_wildcard(const std::string& word) { return ip_routines::Is_Wildcard_Valid(word); }
bool is_address(const std::string& word) { return ip_routines::Is_IP_Valid(std::string_view(word)); }

// The address of a host-table name; empty when the name is not there.
std::string host_address(const Device_Record& device, const std::string& name) {
    if (name.empty()) return {};
    const std::string address = Lookup_IP_Host(device, name);
    return address == "none" ? std::string() : address;
}

// A keyword the parser completed from the typed beginning ("an" for "any").
bool completes(const std::string& keyword, const std::string& typed) {
    if (typed.empty() || keyword.size() <= typed.size() || keyword.compare(0, typed.size(), typed) != 0) return false;
    return std::all_of(keyword.begin(), keyword.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

// The line's words in lower case, abbreviated keywords written out.
Acl_Words words_of(const Command_Context& context, int last) {
    Acl_Words words;
    for (int k = 1; k <= last && k <= kAclWords; ++k) {
        const std::string& typed = context.Command_Words[k];
        const std::string& expanded = context.Expanded_Words[k];
        words[static_cast<std::size_t>(k)] = completes(expanded, typed) ? expanded : typed;
    }
    return words;
}

const std::string& word_at(const Acl_Words& words, int position) {
    static const std::string empty;
    if (position < 1 || position > kAclWords) return empty;
    return words[static_cast<std::size_t>(position)];
}

// A list's number typed as word 2; nullopt (logged as the executor would)
// when it is not a 16-bit number.
std::optional<int16_t> list_number(const Command_Context& context) {
    return execute_cmd::word_as_i16(text::trim_blanks(context.Command_Words[2]));
}

// The slot of the numbered list, a new one of that type when there is none
// and the table has room; 0 when the table is full.
int numbered_list_slot(Device_Record& device, int16_t number, const char* type) {
    const int count = std::min<int>(device.Access_List_Count, Device_Record::kMaxAccessLists);
    for (int k = 1; k <= count; ++k) {
        if (device.Access_Lists[k].Number == number) return k;
    }
    Access_List_Record list;
    list.List_Type = type;
    if (!add_table_entry(device.Access_Lists, device.Access_List_Count, std::move(list))) {
        refuse_full_table(device, Device_Record::kMaxAccessLists, "access lists");
        return 0;
    }
    return device.Access_List_Count;
}

// The next line of the list; 0 (and the refusal) when it has 8.
int next_line(Device_Record& device, Access_List_Record& list) {
    if (list.Entry_Count >= Access_List_Record::kMaxEntries) {
        reply(device, kCrLf + kTooManyLinesText);
        return 0;
    }
    ++list.Entry_Count;
    return list.Entry_Count;
}

// A line logs when one of its words after the action is "log" (a host name
// that merely contains the letters does not make it log).
int16_t log_flag(const Acl_Words& words, int action_position) {
    for (int k = action_position + 1; k <= kAclWords; ++k) {
        if (word_at(words, k) == "log") return kTrue;
    }
    return kFalse;
}

std::string action_of(const std::string& action_word) {
    return text::left(action_word, 1) == "p" ? "PERMIT" : "DENY";
}

// The text "show access-lists" and the running configuration print for a
// standard line.
std::string standard_text(const Acl_Words& w) {
    std::string line = w[2] + (text::left(w[3], 1) == "d" ? " deny   " : " permit ");
    if (w[5] == "0.0.0.0") {
        line += "host " + w[4] + " " + w[6];
    } else {
        line += w[4] + " " + w[5] + " " + w[6];
    }
    return text::trim_blanks(line);
}

// The same for an extended line: the list number (numbered lists only), the
// action, the protocol and every word after it, an address with the
// wildcard 0.0.0.0 written as "host" and the address. Every word is kept, so
// the saved line reads back to the same line.
std::string extended_text(const Acl_Words& w, int action_position, bool numbered) {
    std::string line = numbered ? w[2] : std::string();
    line += text::left(word_at(w, action_position), 1) == "d" ? " deny   " : " permit ";
    line += word_at(w, action_position + 1);
    for (int k = action_position + 2; k <= kAclWords; ++k) {
        const std::string& word = word_at(w, k);
        if (word.empty()) break;
        if (word_at(w, k + 1) == "0.0.0.0" && is_address(word)) {
            line += " host " + word;
            ++k;
        } else {
            line += " " + word;
        }
    }
    return text::trim_blanks(line);
}

// The protocol and service columns of an extended line.
struct Protocol_Words {
    std::string protocol;
    std::string service;
};

// The port names "?" offers after "eq", with their numbers.
struct Port_Name {
    const char* name;
    const char* number;
};
constexpr Port_Name kPortNames[] = {
    {"domain", "53"}, {"ftp", "21"}, {"ntp", "123"}, {"rip", "520"},
    {"smtp", "25"},   {"telnet", "23"}, {"tftp", "69"}, {"www", "80"},
};

// The port a word after "eq" names: a number 0-65535 or a listed name, as a
// decimal number; empty when it is neither.
std::string port_number(const std::string& word) {
    for (const Port_Name& port : kPortNames) {
        if (word == port.name) return port.number;
    }
    if (word.empty() || word.size() > 5 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return {};
    }
    const std::optional<int32_t> value = text::to_i32(word);
    if (!value || *value > 65535) return {};
    return std::to_string(*value);
}

// The service a TCP or UDP port stands for: the name of the simulated
// traffic on that port, else the port number itself, which a packet names
// only when it carries that port (none of the simulated services does).
std::string port_service(const std::string& protocol, const std::string& number) {
    if (protocol == "tcp") {
        if (number == "23") return "TELNET";
        if (number == "21") return "FTP";
        if (number == "80") return "WWW";
    } else if (protocol == "udp") {
        if (number == "123") return "NTP";
        if (number == "520") return "RIP";
        if (number == "69") return "TFTP";
    }
    return number;
}

// The protocol and service of an extended line from its protocol word and,
// for TCP and UDP, the port it is matched on (a decimal number, or empty
// for none); nullopt when the protocol word is neither a keyword nor a
// number (refused: a number of 0 or less).
std::optional<Protocol_Words> protocol_of(const std::string& word, const std::string& icmp_word,
                                          const std::string& port, bool& refused) {
    refused = false;
    if (word == "eigrp") return Protocol_Words{"EIGRP", "EIGRP"};
    if (word == "igrp") return Protocol_Words{"IGRP", "IGRP"};
    if (word == "ospf") return Protocol_Words{"OSPF", "OSPF"};
    if (word == "ip") return Protocol_Words{"IP", ""};
    if (word == "icmp") {
        if (icmp_word == "echo") return Protocol_Words{"ICMP", "PING"};
        if (icmp_word == "echo-reply") return Protocol_Words{"ICMP", "PING-REPLY"};
        return Protocol_Words{"ICMP", ""};
    }
    if (word == "tcp" || word == "udp") {
        return Protocol_Words{word == "tcp" ? "TCP" : "UDP", port.empty() ? std::string() : port_service(word, port)};
    }
    if (!text::is_numeric(word)) return std::nullopt;
    if (text::val(word) <= 0 || text::val(word) != static_cast<double>(static_cast<long long>(text::val(word)))) {
        refused = true;
        return std::nullopt;
    }
    return Protocol_Words{"", ""};
}

// The word an address operand at the position is refused on: the name after
// "host", else the operand's first word.
int refused_operand_word(const Acl_Words& words, int position) {
    return word_at(words, position) == "host" ? position + 1 : position;
}

// One column of a list's lines loses line n: the later lines move up and
// the last used slot is emptied.
template <class Column>
void drop_slot(Column& column, int n, int count) {
    for (int k = n; k < count; ++k) column[k] = column[k + 1];
    column[count] = typename Column::value_type{};
}

// A negated line in named-list mode: the first line of the list whose text,
// blanks left out, is the typed line's goes.
void remove_named_line(Device_Record& device, const Command_Context& context) {
    Access_List_Record* list = device.Access_Lists.find(device.Acl_Mode_List);
    if (list == nullptr || device.Acl_Mode_List > device.Access_List_Count) return;
    const std::string typed = text::without_blanks(text::lcase(context.Normalized_Line));
    const int count = std::min<int>(list->Entry_Count, Access_List_Record::kMaxEntries);
    for (int n = 1; n <= count; ++n) {
        if (text::without_blanks(list->Entry_Text[n]) != typed) continue;
        drop_slot(list->Entry_Action, n, count);
        drop_slot(list->Entry_Destination, n, count);
        drop_slot(list->Entry_Destination_Wildcard, n, count);
        drop_slot(list->Entry_Source, n, count);
        drop_slot(list->Entry_Source_Wildcard, n, count);
        drop_slot(list->Entry_Protocol, n, count);
        drop_slot(list->Entry_Port, n, count);
        drop_slot(list->Entry_Text, n, count);
        drop_slot(list->Entry_Log, n, count);
        drop_slot(list->Entry_Matches, n, count);
        --list->Entry_Count;
        return;
    }
}

// A host-table name (after `skipped` words such as "host"), with the
// wildcard that may follow it.
bool named_operand(const Device_Record& device, const std::string& name, const std::string& next,
                   std::string& address, std::string& wildcard, int& position, int skipped) {
    const std::string found = host_address(device, name);
    if (found.empty()) return false;
    address = found;
    const bool with_wildcard = is_wildcard(next);
    wildcard = with_wildcard ? next : "0.0.0.0";
    position += skipped + (with_wildcard ? 2 : 1);
    return true;
}

}  // namespace

bool Parse_Access_List_Address(const Acl_Words& words, const Device_Record& device, std::string& address,
                               std::string& wildcard, int& position) {
    const std::string& x = word_at(words, position);
    const std::string& y = word_at(words, position + 1);
    const std::string& z = word_at(words, position + 2);
    if (x.find('.') != std::string::npos) {
        if (!is_address(x)) return false;
        if (is_wildcard(y)) {
            address = x;
            wildcard = y;
            position += 2;
            return true;
        }
        if (y == "log" || y.empty()) {
            address = x;
            wildcard = "0.0.0.0";
            return true;
        }
        return false;
    }
    if (x == "any") {
        address = "0.0.0.0";
        wildcard = "255.255.255.255";
        position += 1;
        return true;
    }
    if (x == "host") {
        if (is_address(y)) {
            address = y;
            wildcard = is_wildcard(z) ? z : "0.0.0.0";
            position += 2;
            return true;
        }
        return named_operand(device, y, z, address, wildcard, position, 1);
    }
    return named_operand(device, x, y, address, wildcard, position, 0);
}

void Add_Access_List_Entry(execute_cmd::Command_Run& run) {
    Device_Record& device = run.device;
    const Acl_Words words = words_of(run.context, 8);
    std::string address;
    std::string wildcard;
    int position = 4;
    if (!Parse_Access_List_Address(words, device, address, wildcard, position)) {
        execute_cmd::Invalid_Input_At_Word(run, refused_operand_word(words, position));
        return;
    }
    const std::optional<int16_t> number = list_number(run.context);
    if (!number) return;
    const int slot = numbered_list_slot(device, *number, "STANDARD");
    if (slot == 0) return;
    Access_List_Record& list = device.Access_Lists[slot];
    list.Number = *number;
    const int n = next_line(device, list);
    if (n == 0) return;
    list.Entry_Action[n] = action_of(words[3]);
    list.Entry_Source[n] = address;
    list.Entry_Source_Wildcard[n] = wildcard;
    list.Entry_Text[n] = standard_text(words);
    list.Entry_Log[n] = log_flag(words, 3);
}

void Add_Named_Access_List_Entry(Strovan_State& state, Command_Context& context) {
    Device_Record& device = state.Current_Device_Record();
    execute_cmd::Command_Run run{state, context, device};
    if (text::lcase(text::trim_blanks(context.Expanded_Words[1])) == "exit") {
        execute_cmd::Set_Mode(device, global::Mode_Global_Config);
        device.Acl_Mode_List = 0;
        return;
    }
    const bool named = device.Cli_Mode == global::Mode_Access_List;
    if (named && (device.Acl_Mode_List < 1 || device.Acl_Mode_List > device.Access_List_Count)) return;
    if (is_true(context.Negate_Flag)) {
        if (named) remove_named_line(device, context);
        return;
    }
    const Acl_Words words = words_of(context, kAclWords);
    const int action_position = named ? 1 : 3;
    const int protocol_position = action_position + 1;

    std::string source;
    std::string source_wildcard;
    int position = action_position + 2;
    if (!Parse_Access_List_Address(words, device, source, source_wildcard, position)) {
        execute_cmd::Invalid_Input_At_Word(run, refused_operand_word(words, position));
        return;
    }
    std::string destination;
    std::string destination_wildcard;
    int after = position;
    bool found = Parse_Access_List_Address(words, device, destination, destination_wildcard, after);
    // A source port ("eq" and a port) stands between the two operands.
    for (int skip = 1; skip <= 2 && !found; ++skip) {
        after = position + skip;
        found = Parse_Access_List_Address(words, device, destination, destination_wildcard, after);
    }
    const bool source_port = found && after > position && word_at(words, position) == "eq";
    const std::string& protocol_word = word_at(words, protocol_position);
    const std::string source_number = source_port ? port_number(word_at(words, position + 1)) : std::string();
    if (source_port && source_number.empty()) {
        execute_cmd::Invalid_Input_At_Word(run, position + 1);
        return;
    }
    // The destination port is what a packet is matched on; a line with only
    // a source port is matched on that one.
    const bool destination_port = found && word_at(words, after) == "eq";
    std::string port = source_number;
    if (destination_port) {
        port = port_number(word_at(words, after + 1));
        if (port.empty()) {
            execute_cmd::Invalid_Input_At_Word(run, after + 1);
            return;
        }
    }

    bool refused = false;
    const std::optional<Protocol_Words> protocol = protocol_of(protocol_word, word_at(words, after), port, refused);
    if (!protocol) {
        if (refused) execute_cmd::Invalid_Input_At_Word(run, protocol_position);
        return;
    }
    // A destination that cannot be read is refused like a source.
    if (!found) {
        execute_cmd::Invalid_Input_At_Word(run, refused_operand_word(words, position));
        return;
    }

    int slot = device.Acl_Mode_List;
    std::optional<int16_t> number;
    if (!named) {
        number = list_number(context);
        if (!number) return;
        slot = numbered_list_slot(device, *number, "EXTENDED");
        if (slot == 0) return;
    }
    Access_List_Record& list = device.Access_Lists[slot];
    list.List_Type = "EXTENDED";
    if (number) list.Number = *number;
    const int n = next_line(device, list);
    if (n == 0) return;
    list.Entry_Action[n] = action_of(word_at(words, action_position));
    list.Entry_Source[n] = source;
    list.Entry_Source_Wildcard[n] = source_wildcard;
    list.Entry_Destination[n] = destination;
    list.Entry_Destination_Wildcard[n] = destination_wildcard;
    list.Entry_Protocol[n] = protocol->protocol;
    list.Entry_Port[n] = protocol->service;
    list.Entry_Text[n] = extended_text(words, action_position, !named);
    list.Entry_Log[n] = log_flag(words, action_position);
}

void Remove_Access_List(Device_Record& device, const std::string& key) {
    const int count = std::min<int>(device.Access_List_Count, Device_Record::kMaxAccessLists);
    for (int k = 1; k <= count; ++k) {
        const Access_List_Record& list = device.Access_Lists[k];
        if (std::to_string(list.Number) == key || (!list.Name.empty() && list.Name == key)) {
            remove_table_entry(device.Access_Lists, device.Access_List_Count, k);
            return;
        }
    }
}

}  // namespace Various_Functions

namespace execute_cmd {

void Access_List_Command(Command_Run& run) {
    const Command_Context& context = run.context;
    if (is_true(context.Negate_Flag)) {
        Various_Functions::Remove_Access_List(run.device, text::trim_blanks(context.Command_Words[2]));
        return;
    }
    const std::optional<int16_t> number = word_as_i16(text::trim_blanks(context.Command_Words[2]));
    if (!number) return;
    // List 0 would pass for a list made by name.
    if (*number < 1) {
        Invalid_Input_Marker(run);
        return;
    }
    if (*number < 100) {
        Various_Functions::Add_Access_List_Entry(run);
    } else if (*number < 200) {
        Various_Functions::Add_Named_Access_List_Entry(run.state, run.context);
    } else if (run.state.Current_Telnet_Slot != 0) {
        reply(run.device, kCrLf + Various_Functions::kUnsupportedListText);
    } else {
        // The box lets other consoles run: nothing of the working copy is
        // touched after it.
        run.state.Message_Boxes.show(Various_Functions::kUnsupportedListText, shell::Program_Title,
                                     platform::MessageIcon::None, platform::MessageButtons::Ok);
    }
}

}  // namespace execute_cmd
