#pragma once
// The device window: the console of one simulated device (router, switch or
// station). It owns the device's record, its screen (txtout) and input line
// (txtin), the console's window fields and its timers. It draws nothing: a
// view registers a Console_Listener and renders txtout and txtin, and hands
// every key to the txtin_Key* handlers.
//
// Device output keeps CR LF line ends and the bytes of its code page.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "simulator/console/window_tables.h"
#include "simulator/devices/device_record.h"

class Strovan_State;
struct Telnet_Client_Row;

// A text box of the window: its text and the caret position (0 = before the
// first character, length = after the last).
struct Text_Box {
    std::string Text;
    int SelStart = 0;
};

// How a view follows the window. Every call comes after the change.
class Console_Listener {
public:
    virtual ~Console_Listener() = default;
    // Text was appended to the end of txtout.
    virtual void screen_appended(std::string_view added) {}
    // txtout was replaced or cut; read it whole.
    virtual void screen_replaced() {}
    // txtin's text or caret changed.
    virtual void input_changed() {}
    // The window wants the keyboard focus (and to be maximised).
    virtual void focus_requested(bool maximise) {}
    // Colours or caption changed.
    virtual void appearance_changed() {}
    // The window is being unloaded; the listener must not touch it again.
    virtual void window_unloaded() {}
};

// A session's line at its target: the device that opened the session and
// the session's identity in its list (0 for the device's own console line).
struct Vty_Line {
    int16_t Originator = 0;
    int16_t Session = 0;

    constexpr Vty_Line(int16_t originator = 0, int16_t session = 0) : Originator(originator), Session(session) {}
    friend auto operator<=>(const Vty_Line&, const Vty_Line&) = default;
};

class frmDocument {
public:
    // Timer intervals in milliseconds.
    static constexpr int kTimer5SecondInterval = 5000;
    static constexpr int kTimerCdpInterval = 5000;
    static constexpr int kTimerLayer2Interval = 2000;
    static constexpr int kTimerLineInterval = 1000;
    // The screen is cut to its last kScreenKeep characters once it holds more
    // than kScreenLimit: by the five-second timer, and by printing itself when
    // a text would take it past the limit.
    static constexpr std::size_t kScreenLimit = 30000;
    static constexpr std::size_t kScreenKeep = 20000;
    // A text pauses at "--MORE--" after this many CR characters.
    static constexpr int kPageLines = 24;
    // Characters an input line takes; more are refused with a bell.
    static constexpr std::size_t kMaxInputLine = 1024;
    // The console state while a reload's question waits for its answer typed
    // at the console, and that question (the 1900's).
    static constexpr char kReloadQuestionState[] = "RELOAD-QUESTION";
    static constexpr char kReloadQuestion[] = "Reset system, [Y]es or [N]o?";
    // The questions of a reload typed where no message box can be answered
    // (a telnet client, a session from another device), asked at the line
    // that typed it: whether to save a configuration that differs from the
    // saved one, and the confirmation.
    static constexpr char kReloadSaveState[] = "RELOAD-SAVE";
    static constexpr char kReloadSaveQuestion[] = "System configuration has been modified. Save? [yes/no]:";
    static constexpr char kReloadConfirmState[] = "RELOAD-CONFIRM";
    static constexpr char kReloadConfirmQuestion[] = "Proceed with reload? [confirm]";
    // The 1900's "delete nvram" asks before it resets the switch; the
    // question stands in the line's prompt, never in the switch's name.
    static constexpr char kNvramQuestionState[] = "NVRAM-QUESTION";
    static constexpr char kNvramQuestion[] = "Reset system with factory defaults, [Y]es or [N]o?";
    // A bare "disconnect" asks before it closes the most recent session.
    static constexpr char kDisconnectConfirmState[] = "DISCONNECT-CONFIRM";

    explicit frmDocument(Strovan_State& state);
    ~frmDocument();
    frmDocument(const frmDocument&) = delete;
    frmDocument& operator=(const frmDocument&) = delete;

    Strovan_State& State() { return state_; }

    // ---- The device --------------------------------------------------------
    Device_Record Record;          // the window's own record
    Window_Tables Tables;          // ARP, MAC, NAT and LSA tables of the window
    std::string Caption;           // set by the shell (Set_Caption)
    bool Station_Colours = false;  // black screen, white text

    // ---- Console fields outside the record ---------------------------------
    std::string Command_Line;  // the typed command while one key is handled
    int16_t Cursor_Offset = 0;  // characters between the caret and the line's end
    int16_t Last_Key = 0;
    // A text printed while this is set goes to the window's screen only (a
    // dialogue that gave the client the same text in another form); it is
    // cleared by that text.
    bool Mirror_Held = false;
    int16_t Telnet_Escape_Armed = 0;  // flag: -1 after Ctrl-^ until the next key
    // The target's host name, which the prompt shows while the console is
    // telnetted into another device. The record keeps the device's own
    // name throughout: every saved form, announcement and file names it.
    std::string Session_Hostname;
    std::string Banner_Line;
    std::string Typed_Text;
    int16_t Reload_Busy = 0;           // flag
    // A reload question answered at the console itself (a telnet client has
    // no message box to answer): 'Y' or 'N' once answered, 0 before.
    char Reload_Answer = 0;
    // The client slot whose key asked the question standing in the line
    // (Question_Open): whoever types next answers it, but it goes unanswered
    // when that client leaves. 0: asked by the window itself or program
    // code, and left for whoever comes next.
    int16_t Question_Asker = 0;
    int16_t Config_Replay_Active = 0;  // flag
    int16_t MyrouterNum = 0;
    int16_t Output_Suppressed = 0;     // flag: -1 prints nothing at all
    // Progress of the 5000-style password change and the extended ping.
    int16_t Cat_Password_Step = 0;
    std::string Cat_New_Password;
    int16_t Ping_Question = 0;  // index of the question being answered, 0..12
    std::string Ping_Answer, Ping_Target, Ping_Parameters;
    // Progress of the setup dialogue (a reload's question-and-answer set-up).
    struct Setup_Dialogue_State {
        int16_t Step = 0;
        bool Started = false;
        std::string Answers_File;
        int16_t Interface_Base = 0;
        std::string Answer_Buffer;
        int16_t Prompt_Length = 0;
        std::vector<std::string> Step_Texts, Answers;
        int16_t Answer_Index = 0;
    } Setup;
    // Access-list number that the last line preparation replaced.
    std::string Saved_Acl_Number;

    // ---- Screen and input line ---------------------------------------------
    const Text_Box& txtout() const { return txtout_; }
    const Text_Box& txtin() const { return txtin_; }
    // The input line's text with the caret at its end.
    void Set_Input_Line(std::string text);
    void Set_Input_Caret(int position);  // clamped to the text
    void Append_Screen(std::string_view text);  // caret to the end
    void Set_Screen(std::string text);          // caret to the end
    void set_listener(Console_Listener* listener) { listener_ = listener; }
    void Set_Caption(std::string caption);
    // The device's model and its topology interfaces counted by kind
    // ("2501:1E 2S"; "PC 1E" for a station); also kept in Device_Summary.
    std::string Return_My_model_and_componenets();

    // ---- Lifecycle and identity ---------------------------------------------
    // A fresh record with the window-load values; starts the timers.
    void Form_Load();
    void Form_GotFocus();
    void Form_Resize();
    void Add_Router_Series_Model(std::string Series1, std::string Model1);
    void set_the_router_number(int16_t& n);
    void set_device_type(std::string& the_type);
    // type1: "SERIAL", "ETHERNET", "FASTETHERNET", "GIGETHERNET", "BRI" or
    // "PRI"; number_int: a count ("2") or a slot prefix and a count ("0/2").
    // Serial ports named in State().Pending_Action_Text (comma-separated)
    // become DCE ends.
    void createinterface(std::string type1, std::string number_int);
    // The record as the device was built (its kind, model, interfaces and
    // their start values), before anything was typed or loaded into it: the
    // state a reload and an overwrite load start from. Kept by the build
    // steps themselves (the window load, set_the_router_number and
    // set_device_type); whichever of them runs last keeps the finished device.
    const Device_Record& Factory_Record() const { return factory_record_; }
    void Keep_Factory_State() { factory_record_ = Record; }
    // Working copy := this window's record, and back.
    void Make_Active_Router();
    void Make_Router_Active();

    // ---- Output --------------------------------------------------------------
    void output_text(std::string_view text);
    void continue_pause(int16_t key);
    void Update_Telnet_Line(std::string line);
    void Update_Telnet_Individual_Line(std::string text);
    void Update_Txtin_for_TElnet(std::string text);
    // The same with how the target's line stands: how much of the text is
    // its prompt and where its caret is, so that this console's clients
    // see the line drawn as the target's own clients would.
    void Update_Txtin_for_TElnet(std::string text, std::size_t prompt_length, int16_t caret_from_end);

    // ---- Keys ------------------------------------------------------------------
    // One key of this console, from the window, a telnet client or program
    // code; a handled key comes back as 0.
    void PArse_KeySTroke(int16_t& KeyAscii);
    void Handle_Delete_Char();
    // The input line's events. KeyPress: character codes (Ctrl-letters 1..26,
    // Ctrl-^ 30, Enter 13, Backspace 8, TAB 9). KeyDown: F1..F12 (112..123),
    // Delete (46). KeyUp: the arrows 37..40.
    void txtin_KeyPress(int16_t& KeyAscii);
    void txtin_KeyDown(int16_t KeyCode, int16_t Shift);
    void txtin_KeyUp(int16_t KeyCode, int16_t Shift);
    void txtin_GotFocus();
    void txtout_GotFocus();
    // A telnet client has just been bound to this console (Current_Telnet_Slot
    // names it): a console waiting for Return, or not yet showing anything,
    // is woken with Enter; any other shows the client its input line as it
    // stands (the prompt and a line typed before), so that joining neither
    // runs that line nor prints another prompt.
    void Client_Joined();
    // Draws, on every client bound to this console, its input line as it
    // stands (after work done outside the clients' own keys).
    void Show_Input_Line_To_Clients();
    // Draws, on every client of this console but the one whose key runs,
    // the line as that client sees it, where its terminal shows otherwise (a
    // question one client typed to, or its answer, reaches them all).
    void Show_Line_To_Other_Clients();
    // Telnet clients are bound to this console.
    bool Clients_Bound() const { return !client_slots().empty(); }
    // Types a whole text into the console key by key, as program code does.
    void Type_Text(std::string_view text);

    // Normalises the line (returned through the argument), fills the current
    // command context and runs the parser on it.
    void Prepare_to_Parse(std::string& line);

    // ---- Lines ------------------------------------------------------------------
    // The device's own console and each session another device opened into
    // it are separate lines: each has its own mode, dialogue, pause and
    // typed line, while the configuration is the device's. The record and
    // the console fields hold the line whose key is being handled; the
    // other lines wait in Line_State.
    struct Line_State {
        // Of the record.
        int16_t Cli_Mode = 2;
        std::string Prompt_Suffix = ">";
        std::string Console_State;
        int16_t Password_State = 0;
        int16_t Password_Attempts = 0;
        int16_t Paused = 0;
        std::string Pending_Output;
        int16_t Current_Interface = 0;
        std::string Current_Interface_Name;
        std::string Current_Interface_Kind;
        int16_t Current_Interface_Number = 0;
        int16_t Interface_Range_Count = 0;
        int16_t Current_Dhcp_Pool = 0;
        int16_t Current_Route_Map = 0;
        int16_t Current_Route_Map_Entry = 0;
        int16_t Acl_Mode_List = 0;
        std::string Banner_Delimiter;
        std::string Help_Marker;
        std::string Output_Text;
        int16_t Output_Ready = 0;
        int16_t Telnet_Target = 0;
        int16_t Telnet_Originator = 0;
        // Of the window.
        std::string Command_Line;
        int16_t Cursor_Offset = 0;
        int16_t Last_Key = 0;
        bool Mirror_Held = false;
        int16_t Telnet_Escape_Armed = 0;
        std::string Session_Hostname;
        // Each line recalls and shows the commands typed at it.
        History_Record History;
        std::string Banner_Line;
        std::string Typed_Text;
        char Reload_Answer = 0;
        int16_t Question_Asker = 0;
        int16_t Cat_Password_Step = 0;
        std::string Cat_New_Password;
        int16_t Ping_Question = 0;
        std::string Ping_Answer, Ping_Target, Ping_Parameters;
        Text_Box Input;
        std::vector<std::string> Typed_Lines;
        std::vector<int16_t> Typed_Carets;
    };
    // A key (or Delete) for the device's own console, such as a telnet
    // client's: it may arrive while a session's key waits (a ping), and
    // must not land in that session's line.
    void Console_KeySTroke(int16_t& KeyAscii);
    void Console_Delete_Char();
    // A key typed at the console of the originator, for the session it
    // opened into this device.
    void Vty_KeySTroke(Vty_Line line, int16_t& KeyAscii);
    // The session starts (or starts again) on a fresh line in user mode;
    // Close_Vty_Line ends it.
    void Open_Vty_Line(Vty_Line line);
    void Close_Vty_Line(Vty_Line line);
    // The originators whose sessions have a line here, once per line.
    std::vector<int16_t> Vty_Originators() const;
    // The sessions that have a line here.
    std::vector<Vty_Line> Vty_Lines() const;
    // The prompt and typed line a session's line shows; empty when it has none.
    std::string Vty_Input_Line(Vty_Line line) const;
    // Work that belongs to the device's own console, wherever the key that
    // leads to it came from (a reload typed in a session restarts the
    // device at its console).
    void On_Console_Line(const std::function<void()>& work);
    // Work that types into the console as program code does (a replay of a
    // configuration): it runs on a line of its own, which starts in user
    // mode with nothing typed and goes when the work ends, so it never types
    // through the state of a user's line (a question, a pause, a mode, a
    // session into another device) nor changes it. It is no client's.
    void On_Replay_Line(const std::function<void()>& work);
    // Work on the line of that session, with its mode, prompt and typed
    // line in place; false (and nothing done) when it has none.
    bool On_Vty_Line(Vty_Line line, const std::function<void()>& work);
    // The session whose line is handled now; {0, 0}: the console.
    Vty_Line Active_Line() const { return active_line_; }
    // Command lines this console has run, on any of its lines.
    long Lines_Run() const { return lines_run_; }

    // ---- Timers ----------------------------------------------------------------
    void Timer5Second_Timer();
    void TimerCDP_Timer();
    void TimerLayer2_Timer();
    // The one-second line check: an interface shut by a command goes down.
    void TimerLine_Timer();

    // The five-second timer's own counters (its routing schedule), 0 when
    // the window is created.
    int16_t Ten_Second_Counter = 0;
    int16_t Thirty_Second_Counter = 0;
    int16_t IGRP_Counter = 0;

    // The line typed at this console by the client of a slot (0: the
    // keyboard while no client is bound) and not yet entered.
    std::string Pending_Line(int16_t slot) const;
    // The client of the slot has gone: its lines go with it.
    void Forget_Pending_Line(int16_t slot);
    // The line stands at a question a command or dialogue asked and its
    // next keys answer: a reload's, erase's or copy's questions, a
    // disconnect's confirmation, the setup and extended ping dialogues, a
    // banner being typed, the enable password, a telnet login's password,
    // the 5000-style password change. The console's own login is no
    // question of this kind: it stays for whoever comes next.
    bool Question_Open() const;
    // The client of the slot has left this console (closed, or gone back to
    // its menu): each question it was asked, on any line here, goes
    // unanswered, as a session's line goes with its question when the
    // session ends, and the line is back at its prompt for the others.
    void Drop_Questions_Of(int16_t slot);

    // The prompt: Hostname & Prompt_Suffix (the target's name while the
    // console is telnetted into another device).
    std::string Prompt() const {
        return (Record.Telnet_Target != 0 ? Session_Hostname : Record.Hostname) + Record.Prompt_Suffix;
    }

private:
    struct Factory_Keeper;
    Device_Record factory_record_;
    void start_timers();
    void stop_timers();
    void notify_input();
    void bind_telnet_slot();
    // Steps of one key.
    void dispatch_key(int16_t& KeyAscii);
    void insert_at_caret(int16_t KeyAscii);
    void backspace();
    void leave_configuration(bool vlan_database_apart);
    void redraw(int16_t& KeyAscii);
    // key: the key whose end runs it.
    void run_follow_up(int16_t key);
    // Enter. Returns false when the key ended early (no redraw).
    bool enter_key(int16_t& KeyAscii);
    void execute_line(const std::string& echo_prompt, bool echo);
    void run_the_command();
    void print_caret_message();
    bool copy_dialogue_answer();
    // "Closing connection to <address> [confirm]" for the most recent session.
    std::string disconnect_question() const;
    void answer_disconnect_question(int16_t& KeyAscii);
    // The question of the line handled now goes unanswered (Drop_Questions_Of).
    void drop_question();
    // The slots of the clients bound to this console, which all see its
    // output and its input line: the current one first when it is bound here.
    std::vector<int16_t> client_slots() const;
    bool client_bound_here(int16_t slot) const;
    // Line ends a page of output holds before "--MORE--": the window's own
    // page, or less when a client's terminal (or the originator's, for a
    // telnet target) could not show that page whole.
    int page_lines() const;
    // The screen that shows this line's display (the originator's for a
    // session's line) has text after the display's last line end.
    bool display_screen_mid_line();
    // The screen text just appended (screen_tail: the screen's last line
    // before it) on the client of the slot, after the input row.
    void send_screen_text(int16_t slot, const std::string& text, const std::string& screen_tail);
    void send_to_slot(int16_t slot, std::string_view text);
    // Draws the input line on the slot's client: in place when its input
    // row stands below the screen text, else on a new row.
    void draw_client_row(int16_t slot, const std::string& shown, std::size_t prompt_length);
    void draw_client_row(int16_t slot, const std::string& shown, std::size_t prompt_length, int caret_from_end);
    std::size_t prompt_length_of(const std::string& shown) const;
    // The slot's client's own view of the input line, and drawing it.
    struct Own_Row {
        std::string shown;
        std::size_t prompt_length = 0;
        int16_t caret = 0;
    };
    Own_Row own_row(int16_t slot) const;
    // Where the slot's caret stands in its typed line (which is that line).
    int16_t typed_caret(int16_t slot, const std::string& line) const;
    // Draws on the client whose key this is its own typed line after the
    // prompt (its key answered a question typed in another line).
    void show_own_line_to_current_client();
    void draw_own_row(int16_t slot);
    // The input row stands drawn on the slot's client, and nothing else was
    // sent to it since.
    bool client_row_drawn(int16_t slot) const;
    // A caret move within the slot's drawn input row.
    void move_client_caret(int16_t slot, const std::string& sequence);
    // The input line as the client of the current slot (and the window of an
    // originator) shows it after a key: only what changed when the key added
    // or erased one character at the end, else the whole line, scrolled to
    // the client's terminal width.
    void mirror_input_line(int16_t key, int16_t slot);
    void mirror_input_line(int16_t key, int16_t slot, std::size_t prompt_length, int caret_from_end);
    void redraw_client_line(const std::string& shown, std::size_t prompt_length);
    void remember_client_line(int16_t slot, const std::string& shown);
    // A line typed and not yet entered belongs to the console it was typed
    // at: each client (and slot 0, the keyboard while no client is bound)
    // keeps its own line and caret here, so nothing typed at one console
    // runs at another, and a client that comes back finds its line again.
    // Loaded into the current command context when a key starts and kept
    // when it ends (not while a configuration is replayed into the console,
    // which types its own lines).
    void load_pending_line();
    void store_pending_line();
    int16_t line_slot() const;
    // The typed line a key at this console edits: the current client's own,
    // or, while a question stands, the one its answer is typed in.
    int16_t answer_slot() const;
    // The typed line of the key being handled (chosen as it starts).
    int16_t pending_slot_ = 0;
    // line_slot() as an index of typed_lines_, which then has room for it.
    std::size_t typed_line_index();
    Telnet_Client_Row& client_row(int16_t slot);

    // Makes the line of that originator (0: the console) the one the record
    // and the console fields hold.
    void select_line(Vty_Line line);
    void swap_line(Line_State& line);
    void drop_closed_lines();
    std::map<Vty_Line, Line_State> vty_lines_;
    Vty_Line active_line_;
    long lines_run_ = 0;

    Strovan_State& state_;
    Text_Box txtout_;
    Text_Box txtin_;
    Console_Listener* listener_ = nullptr;
    int timer_5second_ = 0;
    int timer_cdp_ = 0;
    int timer_layer2_ = 0;
    int timer_line_ = 0;
    bool in_timer_5second_ = false;
    bool in_timer_cdp_ = false;
    bool in_timer_layer2_ = false;
    bool in_timer_line_ = false;
    // Keys of this console being handled (one may wait inside another).
    int keys_running_ = 0;
    std::vector<std::string> typed_lines_;  // by slot, 0..200
    std::vector<int16_t> typed_carets_;
    bool key_refused_ = false;  // the key would have made the line too long
    // How the line of the session this console is telnetted into stands, as
    // its target last handed it over.
    std::size_t session_prompt_length_ = 0;
    int16_t session_caret_ = 0;
};
