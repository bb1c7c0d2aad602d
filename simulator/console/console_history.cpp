// The command history of a device console: one list for the exec modes
// (user and privileged), one for every configuration mode. Enter stores the
// line; Ctrl-P / Up and Ctrl-N / Down step through the list of the mode the
// console is in at that moment.

#include <cstdlib>
#include <string>

#include "platform/text.h"
#include "simulator/console/console_dialogues.h"
#include "simulator/console/device_window.h"
#include "simulator/devices/device_record.h"

namespace {

using History_Slots = decltype(History_Record::Exec_History);

struct History_List {
    History_Slots& slots;
    int16_t& count;
    int16_t& wrapped;
    // A repeated line is compared with the newest entry only while the list
    // holds more than this many entries.
    int16_t compare_above;
};

History_List list_of_mode(History_Record& history, int16_t cli_mode) {
    if (cli_mode < 4) return {history.Exec_History, history.Exec_History_Count, history.Exec_History_Wrapped, 0};
    return {history.Config_History, history.Config_History_Count, history.Config_History_Wrapped, 1};
}

// Slot 0 is never written and reads as the empty text.
std::string slot_text(const History_Slots& slots, int index) {
    const std::string* entry = slots.find(index);
    return entry == nullptr ? std::string() : *entry;
}

}  // namespace

void Device_Console_Dialogues::Store_History_Line(frmDocument& window) {
    Device_Record& record = window.Record;
    if (text::trim_blanks(window.Command_Line).empty()) return;
    // The line typed at a telnet login is a password.
    if (record.Console_State == "TELNET-PASSWORD") return;

    History_List list = list_of_mode(record.History, record.Cli_Mode);
    // The count names the newest slot, 0 to 99; anything else is not a list
    // this console wrote, and storing starts again at slot 1.
    if (list.count < 0 || list.count >= History_Record::kHistorySlots) list.count = 0;
    if (list.count > list.compare_above && slot_text(list.slots, list.count) == window.Command_Line) return;

    ++list.count;
    list.slots[list.count] = window.Command_Line;
    if (list.count == History_Record::kHistorySlots) {
        list.wrapped = kTrue;
        list.count = 0;
    }
}

void Device_Console_Dialogues::Previous_History_Entry(frmDocument& window) {
    History_Record& history = window.Record.History;
    const History_List list = list_of_mode(history, window.Record.Cli_Mode);
    const int c = list.count;

    if (history.Recall_Index == 0) history.Saved_Line = window.Command_Line;
    if (history.Recall_Index > 9) history.Recall_Index = 9;
    if (history.Recall_Index > c) history.Recall_Index = static_cast<int16_t>(c);
    window.Command_Line = slot_text(list.slots, std::abs(c - history.Recall_Index));
    ++history.Recall_Index;
}

void Device_Console_Dialogues::Next_History_Entry(frmDocument& window) {
    History_Record& history = window.Record.History;
    const History_List list = list_of_mode(history, window.Record.Cli_Mode);
    const int c = list.count;

    --history.Recall_Index;
    if (history.Recall_Index < -1) history.Recall_Index = -1;
    if (history.Recall_Index == -1) {
        window.Command_Line = history.Saved_Line;
    } else {
        window.Command_Line = slot_text(list.slots, std::abs(c - history.Recall_Index));
    }
}
