#pragma once
// Device configuration files and the reload.
//
// A device's configuration is kept as the command text that rebuilds it: the
// running-configuration builder's save form, written with CR LF. Loading
// replays that text line by line through the device's own console, so every
// line is parsed and executed exactly like a typed command, with the console's
// output hidden meanwhile.
//
// Text is never taken for a path: files and texts have their own entries.
// Every write goes through a temporary file beside the target and a rename,
// so a failed save leaves the previous file as it was.

#include <filesystem>
#include <string>
#include <string_view>

#include "simulator/console/console_dialogues.h"
#include "simulator/devices/device_record.h"

class frmDocument;
class Strovan_State;

namespace config_files {

// How a replay shows itself on the console.
enum class Presentation {
    File,     // "Loading Configuration File...", a line per command, "DONE!"
    Startup,  // copy startup-config running-config: the heading only
    Tftp,     // "Loading from tftp server" and a growing row of "!"
    Quiet,    // nothing at all (the reload's return to the saved configuration)
};

// What a replay does with the interfaces' shut state.
enum class Start {
    // A merge (copy startup-config running-config, a tftp copy, the paste
    // window, a single device's merge): only what its lines say changes, so
    // an interface the student shut stays shut unless a line opens it.
    Merge,
    // A device coming up from a text (a reload, an overwrite, a set): each
    // interface the text names comes up unless the text shuts it; one it
    // never names keeps its state (after a reset, its default).
    Boot,
};

// Language text n, empty when the table has none.
std::string Language_Text_Or_Empty(Strovan_State& state, int number);

// The save form of a device's configuration, built from a copy of the record
// (the record itself is left alone).
std::string Save_Form_Text(const Device_Record& record);
// What the grading dump writes for the device (a 1912 keeps its quotes; a
// station's holds the lines of its saved file after the builder's text).
std::string Grading_Dump_Text(const Device_Record& record);

// Writes the window's configuration in its save form and one CR LF. False
// when the file could not be written; an existing file then keeps its bytes.
bool SaveRouterConfig(frmDocument& window, const std::filesystem::path& path);

// The factory state of a reload or an overwrite load, on the window's own
// record: the device as it was built, before anything was typed or loaded.
// Only what a real device keeps across a reload stays: the saved
// configuration, its identity, its cabling and the console session the reset
// runs in; keep_secret keeps the stored enable secret too (the text about to
// be replayed sets it again). Whatever the saved text holds comes back from
// its replay, so nothing is left over to be doubled or to survive unsaved.
void Initialize_Router_to_Defaults(frmDocument& window, bool keep_secret);

// True when the running configuration differs from the saved one (with
// nothing saved: from the device as it was built), so a reload would lose it.
bool Configuration_Modified(const frmDocument& window);

// True when the text holds an "enable secret" line: a reset before its
// replay keeps the stored secret.
bool Sets_Enable_Secret(std::string_view text);

// Replays a configuration text through the window's console. Each line is
// prepared as the console prepares a typed one (tabs are blanks); a line the
// console refuses is refused as typed, with its message hidden.
// Every caller says which kind of replay it is: the kind decides what
// becomes of the interfaces' shut state.
void LoadRouterConfigFromText(frmDocument& window, std::string_view text, Presentation presentation, Start start);

// Replays a file, after a reset to the defaults when overwrite is true (and
// then always as a boot, whatever start says). A missing or unreadable file
// changes nothing: the report goes to a message box, or to the console of a
// telnet client. False when it was not replayed.
bool LoadRouterConfigFromFile(frmDocument& window, const std::filesystem::path& path, bool overwrite, Start start);

// The console as a device's stands once it has come up (after a reload, or
// a lab taken up again from its saved set): in user mode and, when its line
// asks for a login with a password, waiting for Return to ask for it.
void Stand_At_Console_Login(frmDocument& window);

// The console's reload, "copy startup-config running-config" and setup
// dialogue follow-ups.
class Config_File_Dialogues : public Device_Console_Dialogues {
public:
    void Do_Reload(frmDocument& window) override;
    void LoadRouterConfig(frmDocument& window, std::string& myfile) override;
    void PArse_Setup_KeySTroke(frmDocument& window, int16_t& key) override;
    void Break_Off_Setup(frmDocument& window) override;
};

}  // namespace config_files
