#pragma once
// The update run: closing the suite's programs, downloading and verifying every
// ticked package, decoding and unpacking it into its product folder, recording it
// and starting swapin when the updater itself was replaced. Also the wizard's
// proxy and estimate rules and the updater's error routine.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "updater/http_client.h"
#include "updater/update_lists.h"

namespace platform {
class TimerService;
}

namespace updater {

// Maker's signatures: Ed25519 over the exact bytes, 64 raw bytes, checked against
// the base64 of the 32-byte public key. False for anything malformed or empty.
bool verify_signature(const std::string& public_key_base64, std::string_view data, std::string_view signature);
// [Tesselt Updates/Settings] PublicKey; empty by default, so nothing verifies.
std::string public_key_setting();

// What the run shows on the wizard's download page; the defaults show nothing.
class Run_View {
public:
    virtual ~Run_View() = default;
    virtual void file_name(const std::string&) {}
    virtual void percent(const std::string&) {}      // "p%" (or "0" when unpacking starts)
    virtual void progress(int) {}                    // 0..100
    virtual void rate(const std::string&) {}         // download rate text
    virtual void hide_rate() {}
    virtual void frame_caption(const std::string&) {}
    virtual void connecting(const std::string&) {}
    // Lets window events run.
    virtual void pump() {}
};

// Window presence as the updater sees it.
class Presence {
public:
    virtual ~Presence() = default;
    virtual std::vector<std::string> titles() = 0;
    virtual bool post(const std::string& title, const std::string& word) = 0;
};
// platform::window_presence.
Presence& default_presence();

// A title of the suite that must be closed before updating.
bool is_suite_title(const std::string& title);
// Asks about every suite window; true when none stands in the way.
bool close_running_programs(Presence& presence);

// Ends the process; tests install a hook that throws or records.
void set_exit_hook(std::function<void()> hook);
// Shows the failure, offers manual_url (opened only when it is a web address),
// then runs the exit hook. Never returns: a hook that returns is followed by
// throwing Update_Aborted.
struct Update_Aborted {};
[[noreturn]] void raise_update_error(const std::string& message, const std::string& manual_url);

// The wizard's proxy kinds: 0 "None", 1 "Normal", 2 "SOCKS4", 3 "SOCKS5".
struct Proxy_Fields {
    bool address = false, user = false, password = false;
};
// False for an unknown index (the caller keeps the fields and says "Invalid Selection").
bool proxy_fields(int index, Proxy_Fields& fields);
Proxy_Settings proxy_settings(int index, const std::string& address, const std::string& port,
                              const std::string& user, const std::string& password);

// Speeds of "56K", "Cable/DSL", "T1/LAN" in KB per second.
inline constexpr float kSpeeds[3] = {5.2f, 50.0f, 151.0f};
struct Estimate {
    std::string time, unit;  // "1.0", "Min"
};
Estimate estimate(int total_kb, float rate_kb);
// The selection page: ticks every listed product and returns the total KB, or
// toggles one (index into the list) and returns the new total. Totals are 16-bit:
// past that tick_all fails with "Error Reading INI File", toggle with
// "Error Selecting Update".
int tick_all(std::vector<Product_Entry>& listed);
int toggle(std::vector<Product_Entry>& listed, size_t index, int total);

// Download rate in bytes per second as the page shows it.
std::string rate_text(float bytes_per_second);

// "%XX" for every byte outside the unreserved set, so the name stays one segment.
std::string percent_encode(std::string_view name);

// A relative path or name ("\" or "/" separating) that cannot lead out of its
// folder: not absolute, no ":", no ".." part.
bool stays_inside(std::string_view path);

// Writes the record file's entries under folder; returns whether the updater's own
// program was written (as "updates.new"). Throws Update_Failure.
bool unpack_files(const std::string& folder, const std::string& package, Run_View& view);

struct Run_Context {
    std::string app_folder;  // ends with "/"
    std::string update_url, manual_url;
    Http_Client* client = nullptr;
    Presence* presence = nullptr;
    platform::TimerService* timers = nullptr;  // the 100-ms download clock
    Run_View* view = nullptr;
    std::string public_key;
};

// The user ended the wait for the list (closed the window): nothing to report.
struct Update_Cancelled {};

// Reads url and manualurl from the local list into the context and stores the
// verified list as "updates.temp.ini". Throws Update_Failure, or Update_Cancelled
// when the client's wait was cancelled.
void get_updates_ini(Run_Context& context);
// The whole run over lists.Listed_Products. Throws Update_Failure.
void download_updates(Run_Context& context, Product_Lists& lists);

}  // namespace updater
