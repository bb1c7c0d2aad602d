// Leaving a lab by hand: a topology chosen in place of the running one, and
// the quit. Both end the running lab as a stop does, so its work is kept
// first (kept_lab.cpp) and the user is told where.

#include <cstdio>
#include <string>

#include "platform/message_box.h"
#include "platform/shell_ini.h"
#include "simulator/shell/shell_routines.h"
#include "simulator/shell/strovan_shell.h"

namespace shell {

void Shell_View::Show_Status(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

bool Strovan_Shell::Load_Topology_By_Hand(const std::string& path) {
    if (!Accept_Topology(path)) return false;
    const Kept_Lab kept = Save_At_Stop();
    if (kept.outcome == Keep_Outcome::Failed) {
        accepted_.reset();
        refuse_handoff(path, "the work of the running lab could not be kept first: " + kept.failure,
                       Topology_Refused_Text, Topology_Refused_Title, "Load Gridplan");
        return false;
    }
    Various_Functions::Reload_Accepted_Topology(*this, path);
    Tell_Where_Kept(kept);
    return true;
}

void Strovan_Shell::Tell_Where_Kept(const Kept_Lab& kept) {
    // An unchanged lab with no kept lab before it left nothing to tell of.
    if (kept.folder.empty()) return;
    const std::string folder = kept.folder.string();
    if (kept.outcome == Keep_Outcome::Kept)
        view_->Show_Status("The lab that ran before is kept in " + folder + ": ./run.sh --resume " + folder +
                           " brings it back.");
    else if (kept.outcome == Keep_Outcome::Unchanged)
        view_->Show_Status("Nothing was changed in the lab that ran before; the lab kept before stays in " + folder +
                           ".");
}

bool Strovan_Shell::keep_lab_before_quitting() {
    const Kept_Lab kept = Save_At_Stop();
    const std::string title = global::Language_Text(Quit_Title_Text);
    switch (kept.outcome) {
        case Keep_Outcome::Kept:
            state_.Message_Boxes.show(Kept_Lab_Report(kept), title, platform::MessageIcon::Information,
                                      platform::MessageButtons::Ok);
            return true;
        case Keep_Outcome::Failed:
            return state_.Message_Boxes.show(
                       "The configuration of the devices could not be saved: " + kept.failure +
                           ".\r\n\r\nExit anyway? The work of this run is then lost.",
                       title, platform::MessageIcon::Warning,
                       platform::MessageButtons::YesNo) != platform::MessageResult::No;
        case Keep_Outcome::Unchanged:
            view_->Show_Status(Kept_Lab_Report(kept));
            return true;
        case Keep_Outcome::Nothing_Runs:
            return true;
    }
    return true;
}

}  // namespace shell
