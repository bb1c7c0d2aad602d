// The short dialogues of a device console: the login banner typed line by
// line after "banner motd", the "[confirm]" of erasing the startup
// configuration, and the questions of the extended ping. Each keeps its
// progress in the window and ends in an ordinary command-line state.

#include <array>
#include <string>

#include "platform/text.h"
#include "simulator/console/console_dialogues.h"
#include "simulator/console/device_window.h"
#include "simulator/console/strovan_state.h"
#include "simulator/devices/modes.h"

namespace {

const std::string kCrLf = "\r\n";
constexpr int16_t kCtrlC = 3, kBackspace = 8, kEnter = 13, kCtrlZ = 26;

constexpr int kLastPingQuestion = 12;
constexpr int kSourceQuestion = 6;
constexpr int kSweepQuestion = 12;

constexpr std::array<std::string_view, kLastPingQuestion + 1> kPingQuestions = {
    "Protocol [ip]:",
    "Target IP address: ",
    "Repeat count [5]: ",
    "Datagram size [100]: ",
    "Timeout in seconds [2]:",
    "Extended commands [n]:",
    "Source address or interface:",
    "Type of service [0]:",
    "Set DF bit in IP header? [no]:",
    "Validate reply data? [no]:",
    "Data pattern [0xABCD]:",
    "Loose, Strict, Record, Timestamp, Verbose[none]:",
    "Sweep range of sizes [n]:",
};

bool telnet_attached(frmDocument& window) {
    return window.State().Current_Telnet_Slot > 0 || window.Record.Telnet_Originator != 0;
}

void caret_to_end(frmDocument& window) { window.Set_Input_Caret(static_cast<int>(window.txtin().Text.size())); }

// The pending line lives in slot 0 of the current command context, and while
// telnet clients are connected in the session's saved context as well; a
// dialogue that ends without the console's redraw empties both.
void clear_pending_line(frmDocument& window) {
    Strovan_State& state = window.State();
    state.Current_Command_Context.Saved_Input_Lines[0].clear();
    if (state.Telnet_Slot_Count > 0) {
        state.Telnet_Session_Context(state.Current_Telnet_Slot).Saved_Input_Lines[0].clear();
    }
}

void reset_extended_ping(frmDocument& window) {
    window.Ping_Question = 0;
    window.Ping_Answer.clear();
    window.Ping_Target.clear();
    window.Ping_Parameters.clear();
}

// Hands the collected answers to the ping builder and sends the ping.
void run_extended_ping(frmDocument& window) {
    Strovan_State& state = window.State();
    Device_Record& record = window.Record;

    window.Make_Active_Router();
    std::string target = window.Ping_Target;
    std::string parameters = window.Ping_Parameters;
    state.executors().Do_Ping(state, target, parameters);
    window.Make_Router_Active();

    // A builder that empties the state has refused the target and left its
    // message; there is no packet to send then.
    const bool refused = record.Console_State.empty();
    if (!refused) {
        record.Console_State = "PINGING";
        state.Current_Device_Record().Console_State = "PINGING";
    }
    if (telnet_attached(window)) window.Update_Telnet_Line("");
    window.Set_Input_Line(window.Prompt());

    if (!refused) {
        const std::string& model = state.Current_Device_Record().Model;
        if (model == "1912" || model == "2950" || model == "5002") {
            state.network().switch_ip_ping_execute(window);
        } else {
            state.network().ip_ping_execute(window);
        }
    }
    reset_extended_ping(window);
    if (record.Output_Ready == kTrue) {
        const std::string result = record.Output_Text;
        window.output_text(result);
        record.Output_Ready = kFalse;
    }
    if (telnet_attached(window)) window.Update_Telnet_Line(kCrLf + window.txtin().Text);
}

}  // namespace

namespace console_dialogues {

std::string_view Ping_Question_Text(int index) {
    if (index < 0 || index > kLastPingQuestion) return {};
    return kPingQuestions[static_cast<std::size_t>(index)];
}

}  // namespace console_dialogues

void Device_Console_Dialogues::Do_Banner(frmDocument& window, std::string& banner_line) {
    Device_Record& record = window.Record;
    // A replayed banner (its output hidden) shows nothing at a client either.
    const bool attached = telnet_attached(window) && window.Output_Suppressed != -1;
    window.Set_Input_Line("");

    const std::size_t at =
        record.Banner_Delimiter.empty() ? std::string::npos : banner_line.find(record.Banner_Delimiter[0]);
    if (at == std::string::npos) {
        if (attached) window.Update_Telnet_Individual_Line(kCrLf);
        window.Banner_Line.clear();
        return;
    }

    // The delimiter, the rest of its line and the line end just appended go;
    // what was typed before the delimiter on that line stays.
    const std::size_t cut = banner_line.size() - at + 2;
    const std::size_t keep = window.Typed_Text.size() > cut ? window.Typed_Text.size() - cut : 0;
    record.Banner_Motd = window.Typed_Text.substr(0, keep);

    record.Cli_Mode = 4;
    record.Prompt_Suffix = global::prompt_suffix_for(4);
    window.Set_Input_Line(window.Prompt());
    // The client's next line shows the prompt once.
    if (attached) window.Update_Telnet_Individual_Line(kCrLf + window.txtin().Text);

    record.Console_State.clear();
    record.Output_Text.clear();
    window.Typed_Text.clear();
    window.Banner_Line.clear();
    window.Command_Line.clear();
    clear_pending_line(window);
}

void Device_Console_Dialogues::Handle_Yes_No_Prompts(frmDocument& window, int16_t key) {
    Device_Record& record = window.Record;
    Strovan_State& state = window.State();
    if (state.Pending_Action_Text != console_dialogues::kEraseQuestion) {
        // The question is not this console's any more (the text is shared by
        // every console): nothing is erased, and the console goes back to
        // its command line instead of showing someone else's text for ever.
        record.Console_State.clear();
        return;
    }
    window.output_text(kCrLf + state.Pending_Action_Text);
    if (key == kEnter) {
        window.output_text(kCrLf + "[OK]" + kCrLf + "Erase of nvram: complete" + kCrLf);
        record.Startup_Config.clear();
    }
    window.Set_Input_Line(window.Prompt());
    record.Console_State.clear();
    state.Pending_Action_Text.clear();
}

void Device_Console_Dialogues::Continue_Extended_Ping(frmDocument& window, int16_t& key) {
    Device_Record& record = window.Record;
    const bool attached = telnet_attached(window);
    if (window.Ping_Question < 0 || window.Ping_Question > kLastPingQuestion) window.Ping_Question = 0;

    if (key == kCtrlC || key == kCtrlZ) {
        // Breaks off the questions; nothing is sent.
        window.output_text(kCrLf + window.txtin().Text);
        reset_extended_ping(window);
        record.Console_State.clear();
        window.Set_Input_Line(window.Prompt());
        if (attached) window.Update_Telnet_Line(kCrLf + window.txtin().Text);
        key = 0;
        return;
    }

    if (key != kEnter) {
        if (key == kBackspace) {
            // The question itself is not edited.
            if (!window.Ping_Answer.empty()) window.Ping_Answer.pop_back();
        } else if (key >= 32 && key <= 255 && key != 127 && window.Ping_Answer.size() < frmDocument::kMaxInputLine) {
            window.Ping_Answer += static_cast<char>(static_cast<unsigned char>(key));
        }
        // A control key or one too many leaves no text. The line is the
        // question and the answer, wherever the key came from, and a client
        // (or the originator's screen) sees it as it is typed.
        key = 0;
        window.Set_Input_Line(std::string(console_dialogues::Ping_Question_Text(window.Ping_Question)) +
                              window.Ping_Answer);
        if (attached) window.Update_Telnet_Line(kCrLf + window.txtin().Text);
        return;
    }

    const std::string input =
        std::string(console_dialogues::Ping_Question_Text(window.Ping_Question)) + window.Ping_Answer;
    window.output_text(kCrLf + input);

    const std::string& answer = window.Ping_Answer;
    int next = window.Ping_Question + 1;
    switch (window.Ping_Question) {
        case 0:
            window.Ping_Parameters = "IP,";
            break;
        case 1:
            window.Ping_Target = answer;
            window.Ping_Parameters += answer + ",";
            break;
        case 2:
            window.Ping_Parameters += (answer.empty() ? std::string("5") : answer) + ",";
            break;
        case 3:
            window.Ping_Parameters += (answer.empty() ? std::string("100") : answer) + ",";
            break;
        case 4:
            window.Ping_Parameters += answer.empty() ? std::string("2") : answer;
            break;
        case 5:
            if (text::lcase(text::trim_blanks(answer)) != "y") next = kSweepQuestion;
            break;
        case kSourceQuestion:
            window.Ping_Parameters += "," + answer;
            break;
        default:
            break;
    }
    if (next <= kLastPingQuestion) window.Set_Input_Line(std::string(console_dialogues::Ping_Question_Text(next)));

    caret_to_end(window);
    window.Ping_Answer.clear();
    window.Ping_Question = static_cast<int16_t>(next);
    // The answered question stays on the row above; the next one is the
    // client's new input row (the last question's Enter leaves it for the
    // ping's own lines).
    if (attached && window.Ping_Question <= kLastPingQuestion) window.Update_Telnet_Line(kCrLf + window.txtin().Text);
    if (window.Ping_Question > kLastPingQuestion) run_extended_ping(window);
}
