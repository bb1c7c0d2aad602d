// The text rules of interface names, peer texts and link captions.

#include <cctype>

#include "designer/links/links.h"
#include "platform/text.h"

namespace designer {

namespace {

bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The search resumes after the inserted text, so a replacement that contains the searched word, as
// "Serial" to "Serial " in Insert_Name_Space, is not matched again and the loop ends.
std::string replace_all(std::string s, const std::string& from, const std::string& to) {
    if (from.empty()) return s;
    std::size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
    return s;
}

std::string remove_first(std::string s, const std::string& part) {
    const auto pos = s.find(part);
    if (pos != std::string::npos && !part.empty()) s.erase(pos, part.size());
    return s;
}

}  // namespace

std::optional<int16_t> digits_number(const std::string& text) {
    // Five characters at most keep the sum below 100000, well inside int, before the 16-bit check.
    // Leading zeros count too: "00012" gives 12, "000012" gives nullopt.
    if (text.empty() || text.size() > 5) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 32767) return std::nullopt;
    return static_cast<int16_t>(value);
}

std::string No_Cloud_Message() {
    return std::string("There has been a serious issue, please click File/New") +
           " to start over.  If this happens again," + Support_Contact_Tail;
}

// Each end becomes a letter for the device, a letter for the port and the rest of both names:
// "Router 1" with "Ethernet 0" and "Switch 2" with "Ethernet 3" join to "R1E 0-S2E 3" before the
// blanks go. A device name without Router, Switch or PC adds nothing, so that end shows its port
// alone.
std::string Make_Connection_Caption(const std::string& first_device, const std::string& second_device,
                                    const std::string& first_interface, const std::string& second_interface) {
    auto device = [](const std::string& name) -> std::string {
        if (has(name, "Router")) return "R" + replace_all(name, "Router ", "");
        if (has(name, "Switch")) return "S" + replace_all(name, "Switch ", "");
        if (has(name, "PC")) return name + ", ";
        return "";
    };
    auto port = [](const std::string& name) -> std::string {
        if (has(name, "Ethernet")) return "E" + replace_all(name, "Ethernet", "");
        if (has(name, "Serial")) return "S" + replace_all(name, "Serial", "");
        if (has(name, "Bri")) return "B" + replace_all(name, "Bri", "");
        return name;
    };
    return text::without_blanks(device(first_device) + port(first_interface) + "-" + device(second_device) +
                                port(second_interface));
}

void Split_Device_Interface(std::string& peer_text, std::string& interface) {
    const auto comma = peer_text.find(',');
    if (comma == std::string::npos) {
        interface = peer_text;
        peer_text.clear();
        return;
    }
    // The interface has to be copied before the erase cuts it off. It keeps the blank that follows
    // the comma: "Router 1, Serial 0" gives " Serial 0".
    interface = peer_text.substr(comma + 1);
    peer_text.erase(comma);
}

std::optional<int16_t> Get_Slot_Number(const std::string& name) {
    const auto slash = name.find('/');
    if (slash == std::string::npos) return int16_t{0};
    if (slash == 0) return std::nullopt;
    // Just the one character before the slash is read, so "Serial 1/0" gives 1.
    return digits_number(name.substr(slash - 1, 1));
}

namespace {

// The "Fa s/p" form: slot and port, the caller's name reduced to the port digits.
std::optional<std::pair<int, int>> fa_form(std::string& name) {
    std::string rest = replace_all(name, "Fa ", "");
    const auto slot = digits_number(rest.substr(0, 1));
    if (!slot) return std::nullopt;
    rest = replace_all(rest, std::to_string(*slot) + "/", "");
    // The caller's name is overwritten before the port is checked, so it may be changed even when
    // the result is nullopt. "Fa 2/1" leaves "1" here and returns slot 2, port 1.
    name = rest;
    const auto port = digits_number(rest);
    if (!port) return std::nullopt;
    return std::pair<int, int>{*slot, *port};
}

}  // namespace

std::optional<std::string> Switch_Port_Index(std::string& name) {
    if (has(name, "Fa ")) {
        const auto form = fa_form(name);
        if (!form) return std::nullopt;
        // Ports of slot 2 come after the two of slot 1 in the list: "Fa 1/2" gives 2 and "Fa 2/1"
        // gives 3.
        return std::to_string(form->first == 2 ? form->second + 2 : form->second);
    }
    // These two names are tested before the general slash form, which would otherwise turn them
    // into 26 and 27.
    if (has(name, "0/26")) return "1";
    if (has(name, "0/27")) return "2";
    if (has(name, "/")) {
        const auto port = digits_number(name.substr(name.find('/') + 1));
        if (!port) return std::nullopt;
        return std::to_string(*port);
    }
    // Without a slash the name is one leading character and a number counted one higher than the
    // result: "E5" gives "4".
    const auto port = digits_number(name.empty() ? name : name.substr(1));
    if (!port) return std::nullopt;
    return std::to_string(*port - 1);
}

std::string Insert_Name_Space(const std::string& name) {
    if (has(name, " ")) return name;
    std::string result = name;
    for (const char* word : {"Router", "Switch", "PC", "Ethernet", "Serial", "Bri", "FastEthernet", "GigabitEthernet"}) {
        if (!has(name, word)) continue;
        result = replace_all(name, word, std::string(word) + " ");
        break;
    }
    // The blank stays only in front of a plain number. "Serial0" becomes "Serial 0", but
    // "Ethernet0/1" gets a blank and loses it again, because "0/1" is not all digits.
    const auto blank = result.find(' ');
    const std::string after = blank == std::string::npos ? result : result.substr(blank + 1);
    if (!digits_number(after)) result = text::without_blanks(result);
    return result;
}

// Returns the text the other end's port will keep and rewrites the interface in place, in most
// branches to the bare port number. The first matching form wins, so the special forms stand
// before the general slash and blank rules. The slot is written only by forms that carry one or
// fix it at 0; elsewhere the caller's value stays. On nullopt the FastEthernet and GigabitEthernet
// flags may already be set.
std::optional<std::string> Links::Make_Peer_Entry(const std::string& device, std::string& interface, int16_t& slot) {
    Port_Is_FastEthernet = Port_Is_GigabitEthernet = false;
    const std::string part = device + ", ";
    auto finish = [](std::string peer) { return replace_all(std::move(peer), "*", ""); };
    const std::string lower = text::lcase(interface);

    if (has(interface, "Slot")) {
        if (has(interface, "Fa")) Port_Is_FastEthernet = true;
        else if (has(lower, "gigabit")) Port_Is_GigabitEthernet = true;
        // For "Slot 1 Serial 0" on Router 1, s is "1", p is "0" and kind is "Serial": the peer
        // text is "Router 1, Serial 1/0" and the interface becomes "0".
        std::string t = text::trim_blanks(replace_all(interface, "Slot", ""));
        const std::string s = t.substr(0, t.find(' '));
        if (!digits_number(s)) return std::nullopt;
        t = text::trim_blanks(remove_first(t, s + " "));
        const auto last_blank = t.rfind(' ');
        const std::string p = last_blank == std::string::npos ? t : t.substr(last_blank + 1);
        if (!digits_number(p)) return std::nullopt;
        const std::string kind = text::trim_blanks(remove_first(t, " " + p));
        interface = p;
        return finish(part + kind + " " + s + "/" + p);
    }
    if (has(interface, "0/26") || has(interface, "0/27")) {
        Port_Is_FastEthernet = true;
        const std::string peer = part + interface;
        interface = has(interface, "0/26") ? "1" : "2";
        return finish(peer);
    }
    if (has(interface, "Fa ") || has(interface, "Fe ")) {
        Port_Is_FastEthernet = true;
        const std::string peer = part + interface;
        const std::string rest = interface.substr(interface.find(' ') + 1);
        const auto slash = rest.find('/');
        const auto port = digits_number(slash == std::string::npos ? std::string() : rest.substr(slash + 1));
        if (!port) return std::nullopt;
        // This is the numbering of Switch_Port_Index: "Fa 1/2" gives port 2 in slot 1, "Fa 2/1"
        // gives port 3 in slot 2. A first character other than 1 counts as slot 2.
        const bool first_module = !rest.empty() && rest[0] == '1';
        interface = std::to_string(first_module ? *port : *port + 2);
        slot = first_module ? 1 : 2;
        return finish(peer);
    }
    // Here the interface ends as a full name with slot and port, not as a bare number.
    if (has(interface, "   ") || (has(interface, "/") && (has(interface, "Serial") || has(interface, "Bri")))) {
        std::string t = text::trim_blanks(interface);
        if (has(t, "Fast")) Port_Is_FastEthernet = true;
        // The separator is looked for in the last five characters. With no slash there, the
        // caller's slot is put in: "   Serial 0" and slot 1 give "Serial 1/0". With a slash, the
        // slot is read from the name and handed back.
        const std::size_t tail = t.size() > 5 ? t.size() - 5 : 0;
        const auto slash = t.find('/', tail);
        if (slash == std::string::npos) {
            const auto blank = t.find(' ', tail);
            if (blank == std::string::npos) return std::nullopt;
            t = text::trim_blanks(t.substr(0, blank)) + " " + std::to_string(slot) + "/" + t.substr(blank + 1);
        } else {
            const auto blank = t.rfind(' ');
            const std::size_t from = blank == std::string::npos || blank > slash ? 0 : blank + 1;
            const auto number = digits_number(text::trim_blanks(t.substr(from, slash - from)));
            if (!number) return std::nullopt;
            slot = *number;
        }
        interface = t;
        return finish(part + t);
    }
    auto named_with_slash = [&](const char* word) -> std::optional<std::string> {
        // The peer text needs the full name, so it is taken before the interface is cut down.
        // "Fast Ethernet 0/1" gives slot 0 and interface "1".
        const std::string peer = part + interface;
        const auto slash = interface.find('/');
        if (slash == std::string::npos) {
            interface = text::trim_blanks(replace_all(interface, word, ""));
            slot = 0;
        } else {
            if (slash == 0) return std::nullopt;
            const auto number = digits_number(interface.substr(slash - 1, 1));
            if (!number) return std::nullopt;
            slot = *number;
            interface = interface.substr(slash + 1);
        }
        return finish(peer);
    };
    if (has(interface, "Fast Ethernet")) {
        Port_Is_FastEthernet = true;
        return named_with_slash("Fast Ethernet");
    }
    if (has(lower, "gigabit")) {
        Port_Is_GigabitEthernet = true;
        return named_with_slash("Gigabit Ethernet");
    }
    const std::string peer = part + interface;
    if (has(interface, "FastEthernet")) {
        Port_Is_FastEthernet = true;
        // Without a slash, npos + 1 wraps to 0 and the interface stays whole.
        interface = interface.substr(interface.find('/') + 1);
        return finish(peer);
    }
    if (has(interface, "/")) {
        const auto slash = interface.find('/');
        // The slot runs from the last blank before the slash, so it may have several digits:
        // "Ethernet 1/2" gives slot 1 and interface "2".
        const auto blank = interface.rfind(' ', slash);
        const std::size_t from = blank == std::string::npos ? 0 : blank + 1;
        const auto number = digits_number(interface.substr(from, slash - from));
        if (!number) return std::nullopt;
        slot = *number;
        interface = text::trim_blanks(interface.substr(slash + 1));
        return finish(peer);
    }
    const auto blank = interface.find(' ');
    if (blank != std::string::npos) interface = interface.substr(blank + 1);
    return finish(peer);
}

std::optional<std::string> Links::Parse_Port_Number(std::string& name) const {
    // fa_form cuts the name down to its port digits, so the device lookups at the end need this
    // copy.
    const std::string copy = name;
    std::string result;
    if (has(name, "Fa ")) {
        const auto form = fa_form(name);
        if (!form) return std::nullopt;
        // One less than Switch_Port_Index gives for the same name: "Fa 1/1" is 0 and "Fa 2/1" is
        // 2.
        result = std::to_string(form->first == 2 ? form->second + 1 : form->second - 1);
    } else if (has(name, "/")) {
        result = name.substr(name.find('/') + 1);
    } else {
        // Positions count from 1 here. Starting behind "Fast " or "Gigabit " skips the blank
        // inside the kind, so "Fast Ethernet 0" yields "0" and not "Ethernet 0".
        int start = 1;
        if (has(name, "Fast ")) start = 6;
        if (has(name, "Gigabit ")) start = 9;
        const int blank = text::instr(start, name, " ");
        if (blank > 0) result = text::trim_blanks(name.substr(static_cast<std::size_t>(blank)));
    }
    // Text that is no number is returned as it is. A minus sign is let through because "Fa 1/0"
    // comes out as -1 above.
    if (!result.empty() && !digits_number(result) && !(result[0] == '-' && digits_number(result.substr(1))))
        return result;
    // An index of 0 means no such device. A match replaces the number read from the name, and a
    // later match replaces an earlier one.
    if (const int r = router_index(copy)) result = std::to_string(r);
    if (const int s = switch_index(copy)) result = std::to_string(s);
    if (const int p = station_index(copy)) result = std::to_string(p);
    return result;
}

}  // namespace designer
