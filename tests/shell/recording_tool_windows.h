/*
 * Turns calls to the shell's tool windows into one ordered list of short texts, so a menu test can
 * compare what was opened, with which arguments and in what sequence, without any real window.
 */
#pragma once
// Tool windows that record what they were asked to show, for the menu tests.

#include <string>
#include <vector>

#include "simulator/shell/companion_menus.h"

namespace companion_test {

struct Recording_Tools : shell::Tool_Windows {
    std::vector<std::string> calls;
    void Show_Available_Commands() override { calls.push_back("commands"); }
    void Show_Telnet_Chooser() override { calls.push_back("chooser"); }
    // Joins both arguments into one entry: page "labs" with width 640 is recorded as "browser labs
    // 640".
    void Show_Lab_Browser(const std::string& page, int width) override {
        calls.push_back("browser " + page + " " + std::to_string(width));
    }
    void Show_Remote_Toolbar() override { calls.push_back("remote shown"); }
    void Unload_Remote_Toolbar() override { calls.push_back("remote unloaded"); }
    void Show_Setup_Wizard() override { calls.push_back("setup wizard"); }
    void Show_Tutorial_Wizard(const std::string& mode) override { calls.push_back("tutorial " + mode); }
};

}  // namespace companion_test
