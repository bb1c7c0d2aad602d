// The grader's "qdump": Drillbook grades a finished lab from one file per device
// and learns by "qtmpdone" that the files are complete.

#include <string>

#include "platform/folders.h"
#include "platform/text.h"
#include "simulator/shell/strovan_shell.h"

namespace shell {

void Strovan_Shell::MDIForm_LinkExecute(const std::string& command) {
    if (text::lcase(command) != "qdump") return;
    configuration_sets_->Write_Grading_Dump((platform::suite_data_folder() / "Completed_labs").string());
    // Sent while the grader still waits for its "qdump" to be answered.
    companions_->Execute("Tesselt Drillbook", "tessgrader", "qtmpdone");
}

}  // namespace shell
