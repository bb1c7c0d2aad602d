/*
 * Carries the classroom options between the stored settings, the panel's public fields and the
 * telnet server. Form_Load fills the fields, the dialog edits them, and Command5_Click checks the
 * minutes, writes the options back and starts the server if it is not listening. The session list
 * is plain text: Session_Row puts the slot number in fixed columns and CommandButton1_Click cuts
 * it out of the selected row again, so the two must change together.
 */
#include "simulator/console/classroom_panel.h"

#include <algorithm>
#include <optional>

#include "platform/message_box.h"
#include "platform/settings.h"
#include "platform/text.h"
#include "simulator/console/telnet_server.h"

namespace {

// The longest interval a 16-bit count of seconds holds in whole minutes.
constexpr int kMaxMinutes = 546;

std::string setting(const char* key) {
    return platform::GetSetting(Telnet_Settings_App, Telnet_Settings_Section, key);
}

void save(const char* key, const std::string& value) {
    platform::SaveSetting(Telnet_Settings_App, Telnet_Settings_Section, key, value);
}

const char* true_false(bool checked) { return checked ? "TRUE" : "FALSE"; }

}  // namespace

Classroom_Panel::Classroom_Panel(Strovan_State& state, Telnet_Access_Server& server, int16_t& Autosave_Seconds)
    : state_(state), server_(server), autosave_seconds_(Autosave_Seconds) {}

std::string Classroom_Panel::Session_Row(int i, const Telnet_Session& session) {
    std::string row(11, ' ');
    // Slot 7 gives 12 blanks and the number padded to five, 17 characters; slot 12 gives 11 and
    // five, 16. Both end inside the first 18 that CommandButton1_Click reads, and the blanks after
    // them keep the device name out.
    if (i < 10) row += ' ';
    std::string number = std::to_string(i);
    if (number.size() < 5) number.insert(0, 5 - number.size(), ' ');
    row += number;
    row += std::string(23, ' ');
    std::string device = session.Bound_Device.substr(0, std::min<std::size_t>(5, session.Bound_Device.size()));
    device.resize(5, ' ');
    row += device;
    row += std::string(27, ' ');
    row += session.Remote_Address;
    return row;
}

void Classroom_Panel::Fill_Session_List() {
    ListBox1.clear();
    // The rows are rebuilt, so an earlier selection could point at another session.
    ListIndex = -1;
    const int last = std::min<int>(state_.Telnet_Slot_Count, Strovan_State::kLastTelnetSlot);
    for (int i = 1; i <= last; ++i) {
        const Telnet_Session& session = state_.Telnet_Sessions[i];
        if (session.Active == -1) ListBox1.push_back(Session_Row(i, session));
    }
}

void Classroom_Panel::Form_Load() {
    const std::string port = setting("portnum");
    // With no stored port the field keeps the value it had, "23" in a new panel.
    if (!port.empty()) txt_port_num = port;
    if (text::ucase(setting("onestudent")) == "TRUE") checkone_student = true;
    // Zero means off and leaves the tick and the minutes alone; 1800 seconds shows as 30.
    if (autosave_seconds_ != 0) {
        check_Save_configs = true;
        txt_timer_configs = text::trim_blanks(text::str_number(static_cast<double>(autosave_seconds_) / 60.0));
    }
    if (text::ucase(setting("choosetopo")) == "TRUE") check_Choose_Topo = true;
    check_Choose_Topo_Enabled = true;
    check_listen_all = text::ucase(text::trim_blanks(setting("ListenAll"))) == "TRUE";
    Fill_Session_List();
}

void Classroom_Panel::CommandButton1_Click() {
    if (ListIndex < 0 || ListIndex >= static_cast<int>(ListBox1.size())) {
        state_.Message_Boxes.show(Kill_No_Selection_Text, "", platform::MessageIcon::None,
                                  platform::MessageButtons::Ok);
        return;
    }
    const platform::MessageResult answer =
        state_.Message_Boxes.show(Kill_Confirm_Text + std::to_string(ListIndex + 1), Kill_Confirm_Title,
                                  platform::MessageIcon::None, platform::MessageButtons::YesNo);
    if (answer != platform::MessageResult::Yes) return;
    // Inactive slots have no row, so the row index is not the slot: with slots 2 and 5 active, the
    // second row must yield 5.
    std::string number;
    for (const char c : text::left(ListBox1[static_cast<std::size_t>(ListIndex)], 18)) {
        if (c != ' ') number += c;
    }
    // Text that is no 16-bit number, or a slot outside the table, closes nothing; the list is
    // still rebuilt below.
    const std::optional<int16_t> slot = text::to_i16(number);
    if (slot && *slot >= 1 && *slot <= Strovan_State::kLastTelnetSlot) {
        server_.Close_Winsock_Connection(state_.Telnet_Sessions[*slot].Socket_Index);
    }
    Fill_Session_List();
}

bool Classroom_Panel::Command5_Click() {
    // The interval is checked before anything is written, so a refused box
    // leaves every setting as it was.
    int16_t seconds = 0;
    // Left unticked, seconds stays 0, which is stored as autosave off.
    if (check_Save_configs) {
        std::optional<int> minutes;
        if (text::is_numeric(txt_timer_configs)) {
            // Rounding comes before the range test, so 546.4 passes as 546.
            const double rounded = text::round_half_even(text::val(txt_timer_configs));
            if (rounded >= 0 && rounded <= kMaxMinutes) minutes = static_cast<int>(rounded);
        }
        if (!minutes) {
            state_.Message_Boxes.show(Minutes_Refused_Text, Minutes_Refused_Title, platform::MessageIcon::Warning,
                                      platform::MessageButtons::Ok);
            return false;
        }
        // 546 * 60 = 32760 still fits int16_t; 547 would give 32820, above 32767.
        seconds = static_cast<int16_t>(*minutes * 60);
    }

    // An empty box leaves the stored port untouched.
    if (!txt_port_num.empty()) save("portnum", text::trim_blanks(txt_port_num));
    save("savetimer", std::to_string(seconds));
    // Sets the caller's own variable through the reference, beside the stored copy.
    autosave_seconds_ = seconds;
    save("OneStudent", true_false(checkone_student));
    save("ChooseTopo", true_false(check_Choose_Topo));
    save("ListenAll", true_false(check_listen_all));
    // The panel is the instructor's way to the telnet access server, in either
    // interface: one that does not listen yet (the window interface, or a port
    // that was taken or not allowed) starts with what the panel now holds; one
    // that runs keeps its port until it is started next.
    if (!server_.Listening()) server_.Enable_Telnet_Access();
    return true;
}

void Classroom_Panel::Setup_Telnet() {
    state_.Current_Telnet_Slot = 0;
    server_.Enable_Telnet_Access();
}
