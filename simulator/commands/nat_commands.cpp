#include "simulator/commands/nat_commands.h"

#include <optional>

#include "platform/text.h"
#include "simulator/commands/command_helpers.h"
#include "simulator/devices/interface_names.h"
#include "simulator/devices/ip_routines.h"
#include "simulator/devices/modes.h"

namespace execute_cmd {

namespace {

bool is_address(const std::string& word) { return ip_routines::Is_IP_Valid(std::string_view(word)); }

// Both sides are taken alike; the side is kept only so that the line is
// shown and saved as it was typed.
std::string typed_side(const Command_Context& context) {
    return context.Expanded_Words[3] == "outside" ? "outside" : std::string();
}

// The translations keep one list or interface rule: a rule for another
// list is refused while one is in force (typing the same rule again, or
// changing its overload, is the same rule).
bool other_dynamic_rule(Command_Run& run) {
    const Nat_Record& nat = run.device.Nat;
    const std::optional<int16_t> list = word_as_i16(run.context.Command_Words[6]);
    if (!Nat_Dynamic_Rule(nat) || (list && *list == nat.Source_List)) return false;
    refuse_full_table(run.device, 1, "list or interface translation rule");
    return true;
}

// "ip nat inside source list N interface NAME [overload]".
void interface_rule(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    Nat_Record& nat = device.Nat;
    if (is_true(context.Negate_Flag)) {
        nat.Source_Kind = Nat_First_Static(nat) ? "STATIC" : "";
        nat.Source_List = 0;
        nat.Overload_Interface = 0;
        nat.Overload = kFalse;
        nat.Source_Side.clear();
        return;
    }
    if (other_dynamic_rule(run)) return;
    std::string type_word = context.Command_Words[8];
    // "serial0/0 overload": the name is one word and no number follows.
    std::string number = text::instr(context.Command_Words[9], "over") > 0 ? std::string() : context.Command_Words[9];
    const int16_t slot = Various_Functions::Parse_Interface_Name(device, type_word, number);
    if (slot == 0) {
        Invalid_Input_Marker(run);
        return;
    }
    nat.Overload_Interface = slot;
    if (text::instr(context.Command_Words[9], "over") > 0 || text::instr(context.Command_Words[10], "over") > 0) {
        nat.Overload = kTrue;
    }
    nat.Source_Kind = "INTERFACE";
    nat.Source_Side = typed_side(context);
    if (const std::optional<int16_t> list = word_as_i16(context.Command_Words[6])) nat.Source_List = *list;
}

// "no ip nat inside source static LOCAL ...": the pair of that inside
// address leaves, and the other takes the first place, so it still
// translates; a pair not held changes nothing. Without an address both go.
void remove_static_pair(Nat_Record& nat, const std::string& local) {
    const bool second_held = nat.Second_Kind == "STATIC" && !nat.Second_Static_Local.empty();
    const auto clear_second = [&] {
        nat.Second_Kind.clear();
        nat.Second_Static_Local.clear();
        nat.Second_Static_Global.clear();
        nat.Second_Static_Side.clear();
    };
    if (second_held && !local.empty() && nat.Second_Static_Local == local) {
        clear_second();
        return;
    }
    if (!local.empty() && nat.Static_Local != local) return;
    if (second_held && !local.empty()) {
        nat.Static_Local = nat.Second_Static_Local;
        nat.Static_Global = nat.Second_Static_Global;
        nat.Static_Side = nat.Second_Static_Side;
        clear_second();
        return;
    }
    if (local.empty()) clear_second();
    if (nat.Source_Kind == "STATIC") nat.Source_Kind.clear();
    nat.Static_Local.clear();
    nat.Static_Global.clear();
    nat.Static_Side.clear();
}

// "ip nat inside source static LOCAL GLOBAL": the first pair, then the
// second; a third is refused, for no pair may replace another. A pair for
// an inside address already held is that pair again: typing a configuration twice leaves one pair per
// host. A list or interface rule stays in force beside the pairs.
void static_rule(Command_Run& run) {
    Nat_Record& nat = run.device.Nat;
    const Command_Context& context = run.context;
    const std::string& local = context.Command_Words[6];
    const std::string& global = context.Command_Words[7];
    if (is_true(context.Negate_Flag)) {
        remove_static_pair(nat, local);
        return;
    }
    if (!is_address(local) || !is_address(global)) return;
    const bool second_held = !nat.Second_Static_Local.empty() && nat.Second_Kind == "STATIC";
    if (nat.Static_Local != local && !nat.Static_Local.empty() && second_held && nat.Second_Static_Local != local) {
        refuse_full_table(run.device, 2, "static translations");
        return;
    }
    if (nat.Static_Local == local || (nat.Static_Local.empty() && nat.Static_Global.empty())) {
        nat.Static_Local = local;
        nat.Static_Global = global;
        nat.Static_Side = typed_side(context);
    } else {
        nat.Second_Kind = "STATIC";
        nat.Second_Static_Local = local;
        nat.Second_Static_Global = global;
        nat.Second_Static_Side = typed_side(context);
    }
    if (nat.Source_Kind.empty()) nat.Source_Kind = "STATIC";
}

// "ip nat pool NAME START END netmask MASK".
void pool(Command_Run& run) {
    Nat_Pool_Record& pool = run.device.Nat.Pool;
    const Command_Context& context = run.context;
    if (is_true(context.Negate_Flag)) {
        pool = Nat_Pool_Record{};
        return;
    }
    // One pool is kept: another name would silently take its place.
    if (!pool.Pool_Name.empty() && pool.Pool_Name != context.Command_Words[4]) {
        refuse_full_table(run.device, 1, "NAT pool");
        return;
    }
    pool.Pool_Name = context.Command_Words[4];
    if (is_address(context.Command_Words[5]) && is_address(context.Command_Words[6]) &&
        ip_routines::Is_Subnet_Mask_Valid(std::string_view(context.Command_Words[8]))) {
        pool.Pool_Start = context.Command_Words[5];
        pool.Pool_End = context.Command_Words[6];
        pool.Pool_Netmask = context.Command_Words[8];
    }
}

// "ip nat inside source list N pool NAME [overload]".
void list_rule(Command_Run& run) {
    Nat_Record& nat = run.device.Nat;
    if (is_true(run.context.Negate_Flag)) {
        nat.Source_Kind = Nat_First_Static(nat) ? "STATIC" : "";
        nat.Source_List = 0;
        nat.Overload = kFalse;
        nat.Source_Side.clear();
        return;
    }
    if (other_dynamic_rule(run)) return;
    nat.Source_Kind = "LIST";
    nat.Source_Side = typed_side(run.context);
    nat.Overload = text::instr(run.context.Command_Words[9], "over") > 0 ? kTrue : kFalse;
    if (const std::optional<int16_t> list = word_as_i16(run.context.Command_Words[6])) nat.Source_List = *list;
}

}  // namespace

void Parse_IP_NAT(Command_Run& run) {
    Device_Record& device = run.device;
    const Command_Context& context = run.context;
    if (device.Cli_Mode > global::Mode_Global_Config) {
        Interface_Record* port = current_interface(device);
        if (port == nullptr) return;
        if (is_true(context.Negate_Flag)) {
            port->Nat_Side.clear();
        } else if (context.Expanded_Words[3] == "outside" || context.Expanded_Words[3] == "inside") {
            port->Nat_Side = text::ucase(context.Expanded_Words[3]);
        }
        return;
    }
    if (device.Cli_Mode != global::Mode_Global_Config) return;
    // The word after the list number tells the list forms apart, so a pool
    // may carry any name ("internet" included).
    const std::string& after_list = context.Expanded_Words[7];
    if (context.Expanded_Words[5] == "list" && after_list == "interface") {
        interface_rule(run);
    } else if (context.Expanded_Words[5] == "static") {
        static_rule(run);
    } else if (context.Expanded_Words[3] == "pool") {
        pool(run);
    } else if (context.Expanded_Words[5] == "list" && after_list == "pool") {
        list_rule(run);
    }
}

}  // namespace execute_cmd
