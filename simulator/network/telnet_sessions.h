#pragma once
// Telnet between simulated devices: the answer to a connection attempt opens
// the password step, an accepted password joins the two consoles (keys go to
// the target, its output comes back), Ctrl-^ x suspends, "resume" takes a
// session up again and "exit" at the target closes it. The vty password is
// read from the target's own record and never travels.

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "simulator/console/console_hooks.h"

class frmDocument;

namespace network {

class Telnet_Session_Links : public Telnet_Links {
public:
    void Finish_Telnet(frmDocument& originator) override;
    void Check_Telnet_Password(frmDocument& originator) override;
    void Abandon_Telnet_Login(frmDocument& originator) override;
    void Suspend_Telnet_Session(frmDocument& originator) override;
    void Return_To_Telnet_Session(frmDocument& originator, std::string& session_number) override;
    void End_Sessions_For_Reload(frmDocument& device) override;

    // The originator's side of "exit" at the target: its entry of the
    // session leaves, its own name and mode come back.
    static void Close_Originator_Session(frmDocument& originator);

private:
    void save_mode(frmDocument& originator);
    void restore_own_console(frmDocument& originator);
    // Mode and prompt suffix of each originator while its session lasts.
    std::map<int16_t, std::pair<int16_t, std::string>> saved_modes_;
};

}  // namespace network
