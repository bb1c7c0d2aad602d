#pragma once
// frmOptions, the options window behind the hidden Tools menu: an empty tree of
// option pages and two buttons that close it. Nothing is stored. Positions and
// sizes in twips.

#include <string>

namespace designer {

class frmOptions {
public:
    std::string Caption;
    std::string lblTitle;
    std::string cmdSaveAndExit = "Save and Exit", cmdCancel = "Cancel";
    bool Unloaded = false;
    // The inner height the load fits the window to: the cancel button's bottom + 80.
    static constexpr int fitted_inner_height = 5400 + 375 + 80;

    void Form_Load();
    void cmdSaveAndExit_Click() { Unloaded = true; }
    void cmdCancel_Click() { Unloaded = true; }
};

}  // namespace designer
