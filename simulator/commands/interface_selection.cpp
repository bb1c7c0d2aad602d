/*
 * Turns the words of an "interface" line into a slot of the device's interface table and enters
 * the matching mode. Interface_Command picks a parser by the form of the words, and the parser
 * returns the kind, the slot and whether it was found. Main interfaces have to exist already; the
 * sub-interface, loopback, VLAN and dialer parsers add a logical record when none matches. Main
 * interfaces fill slots 1 to Interface_Count and logical ones follow, so a new one goes right
 * after both groups.
 */
#include "simulator/commands/interface_selection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "platform/strovan_log.h"
#include "platform/text.h"
#include "simulator/commands/interface_names.h"
#include "simulator/commands/mode_commands.h"
#include "simulator/devices/interface_defaults.h"
#include "simulator/devices/modes.h"

namespace execute_cmd {

namespace {

const std::string kCrLf = "\r\n";

bool contains(const std::string& word, std::string_view part) { return word.find(part) != std::string::npos; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Only a to z are shifted; other characters come back as they are. An empty word gives '\0', which
// type_for_letter answers with an empty type.
char first_letter_upper(const std::string& word) {
    if (word.empty()) return '\0';
    const char c = word[0];
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string without_dots(const std::string& word) {
    std::string out;
    for (char c : word)
        if (c != '.') out += c;
    return out;
}

// The part of a word after its first ".".
std::string after_first_dot(const std::string& word) {
    const std::size_t dot = word.find('.');
    // The first dot counts: "0/0.1" gives "1", and a word without a dot gives an empty text.
    return dot == std::string::npos ? std::string() : word.substr(dot + 1);
}

// The word from its first decimal digit on; empty without digits.
std::string from_first_digit(const std::string& word) {
    // "fa0/1" gives "0/1", which is how a number typed without a blank is taken off its type.
    for (std::size_t i = 0; i < word.size(); ++i)
        if (is_digit(word[i])) return word.substr(i);
    return {};
}

// The decimal digits at the end of a word ("loopback12" gives "12").
std::string trailing_digits(const std::string& word) {
    // Works backwards from the end. Without trailing digits the start stays at the word's size,
    // and substr then gives an empty text rather than an error.
    std::size_t start = word.size();
    while (start > 0 && is_digit(word[start - 1])) --start;
    return word.substr(start);
}

// A number as its shortest decimal text ("0", "12", "0.5").
std::string shortest_decimal(double value) {
    char buffer[40];
    // This format drops trailing zeros, so 1.0 becomes "1" and can be compared with an interface
    // number kept as text.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

void reply_invalid_command(Device_Record& device) {
    device.Output_Text = kCrLf + "Invalid Command";
    device.Output_Ready = kTrue;
}

// The type letter of a typed interface word: its kind and the type word that
// starts the interface's name.
struct Type_Letter {
    // The kind later chooses the mode, while the type word builds the name. FastEthernet and
    // GigabitEthernet therefore share the kind ETHERNET and still have names of their own.
    std::string kind;
    std::string type_word;
};

Type_Letter type_for_letter(char letter) {
    switch (letter) {
        case 'E': return {"ETHERNET", "Ethernet"};
        case 'B': return {"BRI", "Bri"};
        case 'S': return {"SERIAL", "Serial"};
        case 'F': return {"ETHERNET", "FastEthernet"};
        case 'G': return {"ETHERNET", "GigabitEthernet"};
        case 'V': return {"VLAN", "Vlan"};
        // An unlisted letter gives an empty type word, so the name looked for is then the bare
        // number.
        default: return {};
    }
}

// Every slot whose blank-free name equals the wanted name; the last one wins.
void find_by_name(const Device_Record& device, const std::string& wanted, Interface_Selection& selection) {
    const int16_t limit = Various_Functions::interface_slot_limit(device);
    for (int16_t slot = 1; slot <= limit; ++slot) {
        // Blanks are taken out of the table's name only, and letter case counts, so the wanted
        // name must arrive without blanks and with the capitals of type_for_letter.
        if (text::without_blanks(device.Interfaces[slot].Interface_Name) == wanted) {
            selection.Found = true;
            selection.Index = slot;
        }
    }
}

int16_t clamp_i16(double value) {
    // Clamping leaves a NaN as it is, and converting that to an integer is undefined, so it is
    // turned into 0 first. Values too large or too small end at the 16-bit limits.
    if (std::isnan(value)) return 0;
    return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
}

// The first logical slot (after the main interfaces) whose name is one of
// the names given; 0 when none.
int16_t find_logical_by_name(const Device_Record& device, std::initializer_list<std::string> names) {
    const int16_t limit = Various_Functions::interface_slot_limit(device);
    // Logical slots begin right after the main ones: with four main interfaces the search starts
    // at slot 5. A negative count is treated as 0.
    for (int16_t slot = static_cast<int16_t>(std::max<int>(device.Interface_Count, 0) + 1); slot <= limit; ++slot) {
        const std::string& name = device.Interfaces[slot].Interface_Name;
        // The slots decide before the names do: the lowest slot that has one of the names is
        // returned, whichever name it is.
        for (const std::string& wanted : names)
            if (name == wanted) return slot;
    }
    return 0;
}

// A new, empty logical interface in the slot after the last one; 0 when the
// interface table has no free slot (nothing changes then, and the reply says
// so).
int16_t add_logical_interface(Device_Record& device) {
    const int used = static_cast<int>(device.Interface_Count) + static_cast<int>(device.Logical_Interface_Count);
    // A 2950/3550 makes room for its VLAN interfaces, one per VLAN at most,
    // even when its ports fill the table.
    const bool new_switch = device.Device_Type == "Switch2900" || device.Device_Type == "Switch3550";
    if (new_switch && used >= device.Interfaces.last() && device.Logical_Interface_Count >= 0 &&
        device.Logical_Interface_Count <= Switch_Settings::kMaxVlans) {
        // The table grows by the one slot needed now, so the room test below passes with the next
        // slot free.
        device.Interfaces.redim(used + 1);
    }
    // Tested before the count is raised, so a refusal leaves both counts right. Negative counts
    // are refused too, as the slot is worked out from their sum.
    if (device.Interface_Count < 0 || device.Logical_Interface_Count < 0 || used >= device.Interfaces.last()) {
        device.Output_Text = kCrLf + "% No room for another interface";
        device.Output_Ready = kTrue;
        return 0;
    }
    ++device.Logical_Interface_Count;
    // With four main and two logical interfaces, six slots are used and the new one is slot 7.
    const int16_t slot = static_cast<int16_t>(used + 1);
    // A fresh record clears whatever the slot held before, so the callers need to fill in only the
    // fields that differ from the defaults.
    device.Interfaces[slot] = Interface_Record{};
    return slot;
}

// Number text of the loopback, VLAN and dialer selectors.
std::string logical_number(const std::string& word_a, const std::string& word_b) {
    // "loopback 12" has its number in the second word and "loopback12" at the end of the first;
    // both give "12".
    return word_b.empty() ? trailing_digits(word_a) : word_b;
}

// A selector of a numbered logical interface: the existing one of those
// names, else a new one made by `make`.
template <class Make>
Interface_Selection select_or_create(Device_Record& device, std::string kind,
                                     std::initializer_list<std::string> names, Make&& make) {
    Interface_Selection selection;
    selection.Kind = std::move(kind);
    // Slot 0 means "none" and counts as false here, which works because slots start at 1.
    if (const int16_t slot = find_logical_by_name(device, names)) {
        selection.Found = true;
        selection.Index = slot;
        return selection;
    }
    const int16_t slot = add_logical_interface(device);
    // The reply about the full table has already been written, so the selection goes back with
    // Found still unset.
    if (slot == 0) return selection;
    // This runs for a new record only. An existing interface keeps its settings, and a caller can
    // learn from inside `make` that one was added.
    make(device.Interfaces[slot]);
    selection.Found = true;
    selection.Index = slot;
    return selection;
}

}  // namespace

int16_t Interface_Mode_For_Kind(const Device_Record& device, const std::string& kind) {
    if (kind == "ETHERNET") {
        const bool new_switch = device.Device_Type == "Switch2900" || device.Device_Type == "Switch3550";
        // A switch port gets the switch's own interface mode, although its kind is ETHERNET as on
        // a router.
        return new_switch ? global::Mode_Switch_Fast_Ethernet : global::Mode_Ethernet;
    }
    if (kind == "SERIAL") return global::Mode_Serial;
    if (kind == "BRI") return global::Mode_Bri;
    if (kind == "VLAN") return global::Mode_Switch_Fast_Ethernet;
    if (kind == "SUBINT") return global::Mode_Subinterface;
    // A loopback is configured in the Ethernet mode; it has none of its own.
    if (kind == "LOOPBACK") return global::Mode_Ethernet;
    if (kind == "DIALER") return global::Mode_Dialer;
    // A kind that is not listed keeps the present mode.
    return device.Cli_Mode;
}

void Interface_Command(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    const std::string& word2 = context.Command_Words[2];
    const std::string& word3 = context.Command_Words[3];

    Interface_Selection selection;
    // The order of these tests matters. A dot decides first, so "serial 0.1" becomes a
    // sub-interface before its type is looked at, and "vla" and "dia" are tried before the colon.
    if (contains(word2, ".") || contains(word3, ".")) {
        selection = Parse_Subinterface(device, context, word2, word3);
    } else if (contains(word2, "vla")) {
        selection = Parse_Vlan_Interface(device, word2, word3);
    } else if (contains(word2, "dia")) {
        selection = Parse_Dialer_Interface(device, word2, word3);
    } else if (contains(word2, ":") || contains(word3, ":")) {
        if (is_true(device.Pri_Group)) {
            // A PRI channel has no record: its saved block lands on no
            // interface and changes nothing.
            device.Current_Interface = 0;
            Set_Mode(device, global::Mode_Serial);
            return;
        }
        // The typed number is not passed on: without a PRI group, a word with a colon selects the
        // first matching BRI port whatever channel it names.
        selection = Find_BRI_Interface(device);
    } else if (!word2.empty() && word2[0] == 'l') {
        // The first letter is enough here, because no other type handled below begins with "l".
        selection = Parse_Loopback_Interface(device, word2, word3);
    } else if (context.Expanded_Words[2] == "range") {
        selection = Parse_Interface_Range(device, context, word3, context.Command_Words[4]);
    } else {
        selection = Parse_Interface(device, word2, word3);
    }
    // A failed selection leaves the current interface and the mode as they were. A parser that has
    // something to say has already written its reply.
    if (!selection.Found) return;

    device.Current_Interface = selection.Index;
    Set_Mode(device, Interface_Mode_For_Kind(device, selection.Kind));
}

Interface_Selection Parse_Interface(Device_Record& device, const std::string& word_a, const std::string& word_b) {
    strovan_log::Procedure procedure("parse interface");
    const Type_Letter type = type_for_letter(first_letter_upper(word_a));
    Interface_Selection selection;
    selection.Kind = type.kind;
    // The name is rebuilt in full from the letter and the number: both "fa0/1" and "fa 0/1" give
    // "FastEthernet0/1".
    const std::string wanted = type.type_word + (word_b.empty() ? from_first_digit(word_a) : word_b);
    find_by_name(device, wanted, selection);
    if (!selection.Found) reply_invalid_command(device);
    return selection;
}

Interface_Selection Parse_Interface_Range(Device_Record& device, const Command_Context& context,
                                          const std::string& word_a, const std::string& word_b) {
    strovan_log::Procedure procedure("parse interface");
    const Type_Letter type = type_for_letter(first_letter_upper(word_a));
    Interface_Selection selection;
    selection.Kind = type.kind;
    // The dash shows how the first port was typed. In "range fa0/1 - 5" word 4 is the dash and the
    // number is in word 3; in "range fa 0/1 - 5" word 4 is the number, and the dash and the end
    // move on to words 5 and 6.
    const std::string wanted = type.type_word + (word_b == "-" ? from_first_digit(word_a) : word_b);
    find_by_name(device, wanted, selection);

    // The count is stored before the result is judged.
    if (word_b == "-") {
        // The count is the typed end minus the slot of the first port: with the first port in slot
        // 1 and 5 typed, it is 4, the ports after the first.
        device.Interface_Range_Count = clamp_i16(text::val(context.Command_Words[5]) - selection.Index);
    } else if (context.Command_Words[5] == "-") {
        device.Interface_Range_Count = clamp_i16(text::val(context.Command_Words[6]) - selection.Index);
    }
    if (!selection.Found) reply_invalid_command(device);
    return selection;
}

Interface_Selection Find_BRI_Interface(const Device_Record& device) {
    Interface_Selection selection;
    // The count is held within the table, so the loop cannot pass its last slot even when the
    // record's count is too large.
    const int16_t physical =
        static_cast<int16_t>(std::clamp<int>(device.Interface_Count, 0, device.Interfaces.last()));
    for (int16_t slot = 1; slot <= physical; ++slot) {
        const std::string& name = device.Interfaces[slot].Interface_Name;
        // Only these two names are known, and the first slot with either is taken. When there is
        // none, nothing is printed and the selection stays not found.
        if (name == "Bri0" || name == "Bri0/0") {
            selection.Found = true;
            selection.Kind = "BRI";
            selection.Index = slot;
            break;
        }
    }
    return selection;
}

Interface_Selection Parse_Subinterface(Device_Record& device, const Command_Context& context,
                                       const std::string& word_a, const std::string& word_b) {
    strovan_log::Procedure procedure("parse subinterface");
    Interface_Selection selection;
    const char letter = first_letter_upper(word_a);

    // S1-S3: the wanted name, the number text and the parent's name.
    std::string type_word;
    // The words are in capitals because the table's names are put into capitals before they are
    // compared below.
    switch (letter) {
        case 'E': type_word = "ETHERNET"; break;
        case 'B': type_word = "BRI"; break;
        case 'S': type_word = "SERIAL"; break;
        case 'F': type_word = "FASTETHERNET"; break;
        default: type_word = "XXXX"; break;
    }
    // The dot tells which word has the number: "serial0.1" has it in the first, "serial 0.1" in
    // the second.
    const bool number_in_a = contains(word_a, ".");
    std::string wanted;
    std::string number_text;
    if (number_in_a) {
        // The type is stripped from a copy, because word_a is still needed whole for the number
        // after the dot and for the port digit further down.
        std::string stripped = word_a;
        wanted = type_word + Various_Functions::Strip_Interface_Type(stripped);
        number_text = after_first_dot(word_a);
    } else {
        wanted = type_word + word_b;
        number_text = after_first_dot(word_b);
    }
    wanted = text::without_blanks(wanted);
    // For "serial 0/0.1" the wanted name is "SERIAL0/0.1" and the parent is "SERIAL0/0".
    const std::string parent_name = wanted.substr(0, wanted.find('.'));

    // S4: the parent by name.
    const int16_t limit = Various_Functions::interface_slot_limit(device);
    for (int16_t slot = 1; slot <= limit; ++slot) {
        if (text::ucase(text::without_blanks(device.Interfaces[slot].Interface_Name)) == parent_name) {
            selection.Found = true;
            selection.Index = slot;
            break;
        }
    }

    // S5-S6: else the parent by kind and port number.
    if (!selection.Found) {
        const std::string& typed = number_in_a ? word_a : word_b;
        const std::size_t dot = typed.find('.');
        std::string port_text;
        // The digit right before the dot is taken as the port: "0/1.5" gives "1". The test for a
        // position above 0 keeps the index from going below the word's start.
        if (dot != std::string::npos && dot > 0 && is_digit(typed[dot - 1])) {
            port_text = std::string(1, typed[dot - 1]);
        } else if (text::is_numeric(word_b)) {
            port_text = shortest_decimal(text::val(word_b));
        } else {
            reply_invalid_command(device);
            return selection;
        }
        std::string media;
        switch (letter) {
            case 'E':
            case 'F': media = "ETHERNET"; break;
            case 'B': media = "BRI"; break;
            case 'S': media = "SERIAL"; break;
            default: media = "XXXX"; break;
        }
        // Only main interfaces are searched by port number, so this fallback does not make a
        // logical record the parent.
        const int16_t physical = static_cast<int16_t>(std::clamp<int>(device.Interface_Count, 0, limit));
        for (int16_t slot = 1; slot <= physical; ++slot) {
            const Interface_Record& candidate = device.Interfaces[slot];
            if (media == "BRI" && text::ucase(candidate.Interface_Name) == "BRI" + port_text) {
                selection.Found = true;
                selection.Index = slot;
            }
            if (candidate.Media == media && candidate.Interface_Number == port_text) {
                selection.Found = true;
                selection.Index = slot;
                break;
            }
        }
    }

    // S7
    selection.Kind = "SUBINT";
    if (!selection.Found) {
        reply_invalid_command(device);
        return selection;
    }
    // Kept apart because selection.Index is about to be used for the sub-interface, while the
    // parent's slot is still needed for the search and the new record.
    const int16_t parent_slot = selection.Index;

    // S8: an existing sub-interface of that parent.
    const std::string plain_number = without_dots(number_text);
    for (int16_t slot = static_cast<int16_t>(std::max<int>(device.Interface_Count, 0) + 1); slot <= limit; ++slot) {
        const Interface_Record& logical = device.Interfaces[slot];
        // The number alone is not enough: two ports can each have a sub-interface 1, so the parent
        // must match as well.
        if (logical.Subinterface_Number == plain_number && logical.Parent_Interface == parent_slot) {
            selection.Index = slot;
            return selection;
        }
    }

    // S9: a new serial sub-interface needs its link type.
    if (letter == 'S' && !contains(context.Normalized_Line, "po") && !contains(context.Normalized_Line, "mu")) {
        device.Output_Text = kCrLf + "Incomplete Command.";
        device.Output_Ready = kTrue;
        // Found is still set from the parent search. Left so, Interface_Command would enter
        // sub-interface mode on the parent's slot.
        selection.Found = false;
        return selection;
    }

    // S10-S11
    const int16_t slot = add_logical_interface(device);
    if (slot == 0) {
        // Found is cleared for the same reason as above: Index still names the parent.
        selection.Found = false;
        return selection;
    }
    // These references are taken after the new slot is added, because adding may resize the table
    // and leave earlier references pointing at old storage.
    Interface_Record& parent = device.Interfaces[parent_slot];
    Interface_Record& created = device.Interfaces[slot];
    parent.Has_Subinterfaces = kTrue;
    created.Interface_Name = parent.Interface_Name + "." + number_text;
    // Copied once, when the sub-interface is made; nothing here links the two afterwards.
    created.Encapsulation = parent.Encapsulation;
    created.Layer2_Type = parent.Layer2_Type;
    created.Cdp_Enabled = kTrue;
    created.Media = "SUBINT";
    created.Is_Subinterface = kTrue;
    created.Cable_Connected = kTrue;
    created.Parent_Interface = parent_slot;
    created.Subinterface_Number = plain_number;
    // OSPF values as a new interface of its kind starts with them.
    created.Ospf_Priority = 1;
    // The routine is given the new record itself, so it is called after the media and the parent
    // have been filled in.
    created.Ospf_Cost = Start_Ospf_Cost(device.Interfaces, created);
    created.Ospf_Dr = "0.0.0.0";
    created.Ospf_Bdr = "0.0.0.0";

    // S12: the parent's address with its last digit raised by one.
    if (!parent.Mac_Address.empty()) {
        const char last = parent.Mac_Address.back();
        if (is_digit(last)) {
            created.Mac_Address = text::left(parent.Mac_Address, 13) + std::to_string(last - '0' + 1);
        } else {
            strovan_log::log_failure("parse subinterface", "", 13, "Type mismatch");
        }
    }

    // S13-S14: the link type.
    const std::string& word3 = context.Command_Words[3];
    const std::string& word4 = context.Command_Words[4];
    // A point-to-point link has its one DLCI and learns no address; the
    // main interface keeps what was typed on it.
    if (text::left(word3, 2) == "po" || contains(word4, "po")) {
        created.Point_To_Point = kTrue;
        created.No_Inverse_Arp = kTrue;
    }
    if (contains(word3, "mul") || contains(word4, "mul")) {
        created.Point_To_Point = kFalse;
        created.No_Inverse_Arp = kFalse;
    }

    // S15-S16
    const bool fast = !parent.Interface_Name.empty() && parent.Interface_Name[0] == 'F';
    created.Status = fast ? "up" : "down";
    created.Line_Protocol = fast ? "up" : "down";
    selection.Index = slot;
    // Renumbering is needed only because a record was added; the paths that open an existing
    // sub-interface return before it.
    Various_Functions::Renumber_Interfaces(device);
    return selection;
}

Interface_Selection Parse_Loopback_Interface(Device_Record& device, const std::string& word_a,
                                             const std::string& word_b) {
    strovan_log::Procedure procedure("parse subinterface");
    const std::string number = logical_number(word_a, word_b);
    // The number is used as typed, so "Loopback1" and "Loopback01" are two different interfaces.
    const std::string name = "Loopback" + number;
    bool created = false;
    Interface_Selection selection = select_or_create(device, "LOOPBACK", {name}, [&](Interface_Record& loopback) {
        loopback.Interface_Name = name;
        loopback.Media = "LOOPBACK";
        loopback.Encapsulation = "ARPA";
        loopback.Layer2_Type = "ETHERNET";
        loopback.Cable_Connected = kTrue;
        loopback.Status = "up";
        loopback.Line_Protocol = "up";
        loopback.Ospf_Priority = 1;
        // The cost is asked for with the record itself as argument, after its media and
        // encapsulation are set.
        loopback.Ospf_Cost = Ospf_Cost_Of_Bandwidth(device.Interfaces, loopback);
        // The selection is Found for an old loopback and for a new one alike, so this flag is what
        // tells them apart for the renumbering below.
        created = true;
    });
    if (created) Various_Functions::Renumber_Interfaces(device);
    return selection;
}

Interface_Selection Parse_Vlan_Interface(Device_Record& device, const std::string& word_a,
                                         const std::string& word_b) {
    strovan_log::Procedure procedure("parse subinterface");
    const std::string number = logical_number(word_a, word_b);
    // Pads the number to four digits: "10" becomes "0000010", whose last four characters give
    // "Vlan0010".
    const std::string new_name = "Vlan" + text::right("00000" + number, 4);
    // The first form is the name every 2950/3550 switch builds its VLAN 1
    // interface with.
    return select_or_create(device, "VLAN", {"Vlan " + number, new_name}, [&](Interface_Record& vlan) {
        // The search accepts two spellings, "Vlan 1" and "Vlan0001" for number 1, but a new
        // interface gets the padded one.
        vlan.Interface_Name = new_name;
        vlan.Media = "VLAN";
        vlan.Encapsulation = "ARPA";
        vlan.Layer2_Type = "ETHERNET";
        vlan.Cable_Connected = kTrue;
        // The VLAN number is kept without the padding, as "10" and not "0010".
        vlan.Vlan = number;
    });
}

Interface_Selection Parse_Dialer_Interface(Device_Record& device, const std::string& word_a,
                                           const std::string& word_b) {
    strovan_log::Procedure procedure("parse  dialer interface");
    const std::string number = logical_number(word_a, word_b);
    const std::string name = "Dialer" + number;
    bool created = false;
    Interface_Selection selection = select_or_create(device, "DIALER", {name}, [&](Interface_Record& dialer) {
        dialer.Interface_Name = name;
        dialer.Media = "DIALER";
        dialer.Encapsulation = "HDLC";
        dialer.Layer2_Type = "ETHERNET";
        dialer.Cable_Connected = kTrue;
        dialer.Status = "down";
        dialer.Line_Protocol = "down";
        // A new dialer starts shut down, which agrees with the two "down" states above; a new
        // loopback starts up instead.
        dialer.Shutdown = kTrue;
        // CDP on and the usual OSPF priority, as every other interface
        // starts, so that its block shows only what was typed.
        dialer.Cdp_Enabled = kTrue;
        dialer.Ospf_Priority = 1;
        dialer.Ospf_Cost = Ospf_Cost_Of_Bandwidth(device.Interfaces, dialer);
        created = true;
    });
    // Skipped for an existing dialer, as the table has not changed then. A full table also leaves
    // the flag unset.
    if (created) Various_Functions::Renumber_Interfaces(device);
    return selection;
}

}  // namespace execute_cmd
