#pragma once
// The end-to-end catalogue tests' ground: a simulator in telnet mode on its own
// folders, the shipped tab list and gradable list in the suite data folder, the
// catalogue's log, scripted message boxes and no simulator window remembered.

#include "labcatalogue/globals.h"
#include "platform/error_maintenance.h"
#include "platform/message_box.h"
#include "tests/e2e/telnet_client.h"
#include "tests/labcatalogue/drillbook_fixture.h"

namespace drillbook_test {

class Drillbook_Telnet_Test : public e2e::Telnet_Mode_Test {
protected:
    void SetUp() override {
        e2e::Telnet_Mode_Test::SetUp();
        platform::set_message_boxes(&boxes);
        ErrorMaintenance::Init_Error_Log(ErrorMaintenance::drillbook_names);
        write_file(home() / "LabSettings.ini", "[General]\r\nNumOfTabs=0\r\n");
        write_file(home() / "Completed_labs" / "GradeMeLabs.txt", "");
        drillbook::globals::reset_simulator_window();
    }
    void TearDown() override {
        platform::set_message_boxes(nullptr);
        drillbook::globals::reset_simulator_window();
        e2e::Telnet_Mode_Test::TearDown();
    }
    fs::path home() const { return folders.home(); }

    platform::ScriptedMessageBoxes boxes;
};

}  // namespace drillbook_test
