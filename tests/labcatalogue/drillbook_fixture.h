/*
 * Gives catalogue tests a fixture with its own folders, message boxes and process starter, plus
 * helpers that put files and a small lab package on disk. SetUp installs the scripted services
 * first and then writes an empty tab list and gradable list; the fixture's query methods read the
 * files again on each call, so they show what the code under test has left there.
 */
#pragma once
// What the catalogue tests share: a fresh suite data folder holding the shipped
// tab list and gradable list, scripted message boxes, and the demo package.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "labcatalogue/catalogue_lists.h"
#include "package/lab_ini.h"
#include "package/lab_package.h"
#include "platform/error_maintenance.h"
#include "platform/message_box.h"
#include "platform/process.h"
#include "platform/test_support.h"

namespace drillbook_test {

namespace fs = std::filesystem;

// Creates missing parent folders and replaces an existing file. Binary mode keeps the \r\n in the
// texts as written.
inline void write_file(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Entry {
    std::string name, content;
};

// A name and its content are matched by position, so both lists must grow together.
inline void write_package(const fs::path& path, const std::vector<Entry>& entries) {
    labpackage::Lab_Package record;
    for (const auto& entry : entries) {
        record.File_Names.push_back(entry.name);
        record.File_Contents.push_back(entry.content);
    }
    labpackage::write_package_file(record, path.string(), nullptr);
}

// Sections and labs count from 0: Section0 has no entries, and Section1 has one lab whose keys all
// end in 0. The lab name holds a slash, which cannot be part of a file name.
inline std::string demo_ini(const std::string& title = "Demo Labs") {
    return "[General]\r\nTabTitle=" + title +
           "\r\nNumOfSections=2\r\n[Section0]\r\nSectionName=Empty\r\nNumberOfEntries=0\r\n"
           "[Section1]\r\nSectionName=Routing\r\nNumberOfEntries=1\r\nLab0=Lab 1/2\r\nLink0=guide.pdf\r\n"
           "TopFile0=net.top\r\nNWCFile0=lab1.nwc\r\nLoadNWCFile0=start.nwc\r\nOptFiles0=2\r\n";
}

// The INI refers to guide.pdf, net.top and lab1.nwc by name, so renaming one of these entries
// means changing demo_ini too. The .rtr names are a stem plus a device number, as in lab1 and 2
// giving lab12.rtr.
inline std::vector<Entry> demo_entries(const std::string& title = "Demo Labs") {
    return {{"Kitwright.ini", demo_ini(title)},
            {"guide.pdf", "%PDF-1.4 guide"},
            {"net.top", "[Router 1]\r\nModel=2501\r\n"},
            {"lab1.nwc", "Number of Devices =2\r\n"},
            {"lab11.rtr", "hostname R1\r\n"},
            {"lab12.rtr", "hostname R2\r\n"},
            {"start.nwcl", "Number of Devices =2\r\n"},
            {"start1.rtr", "hostname Start1\r\n"},
            {"start2.rtr", "hostname Start2\r\n"}};
}

class DrillbookTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The services are installed as pointers to members of this fixture, so TearDown has to
        // clear them before the fixture is destroyed.
        platform::set_message_boxes(&boxes);
        // Nothing a test does starts a real program (Load Lab offers to start Strovan).
        platform::set_process_starter(&starter);
        ErrorMaintenance::Init_Error_Log(ErrorMaintenance::drillbook_names);
        write_file(home() / "LabSettings.ini", "[General]\r\nNumOfTabs=0\r\n");
        write_file(home() / "Completed_labs" / "GradeMeLabs.txt", "");
    }
    void TearDown() override {
        platform::set_message_boxes(nullptr);
        platform::set_process_starter(nullptr);
    }

    fs::path home() const { return folders.home(); }
    std::string log_text() const { return read_file(ErrorMaintenance::Error_Log_File()); }
    // The tab list's titles, Tab1 up to its NumOfTabs.
    std::vector<std::string> tab_titles() const {
        labpackage::classINI list;
        list.Filename(drillbook::tab_list_file());
        std::vector<std::string> titles;
        // The leading 0 lets an empty value read as 0 where std::stoi would throw; 12 becomes 012,
        // which is still 12 in base ten.
        const int count = std::stoi("0" + list.Read_INI("General", "NumOfTabs"));
        for (int k = 1; k <= count; ++k) titles.push_back(list.Read_INI("Tab" + std::to_string(k), "Title"));
        return titles;
    }
    std::vector<std::string> grademe_lines() const {
        std::vector<std::string> lines;
        for (const auto& line : drillbook::read_grademe_lines(drillbook::grademe_file())) {
            // Blank lines are dropped, so an index in the result is not a line number in the file.
            if (!line.empty()) lines.push_back(line);
        }
        return lines;
    }

    // Built before SetUp runs, which needs home(), and destroyed after the two members below.
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedProcessStarter starter;
};

}  // namespace drillbook_test
