// The lab catalogue's lists, the bytes taken in turn as one tab's lab list (its
// LabSettings.ini), as the tab list (LabSettings.ini of the data folder) and as
// the gradable-lab list (Completed_labs/GradeMeLabs.txt).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "labcatalogue/catalogue_lists.h"
#include "labcatalogue/form1.h"
#include "labcatalogue/lab_grader.h"
#include "platform/message_box.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Boxes are answered at once and forgotten: a long run keeps no list of them.
class Quiet_Boxes : public platform::MessageBoxService {
public:
    platform::MessageResult show(const std::string&, const std::string&, platform::MessageIcon,
                                 platform::MessageButtons buttons) override {
        return platform::first_button(buttons);
    }
};

void write(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Quiet_Boxes boxes;
    platform::set_message_boxes(&boxes);
    const std::filesystem::path home = fuzz::private_folder();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    drillbook::Form1_View view;
    drillbook::Form1 form(view);

    // One tab's lab list: every lab in the tree has its row in the lab table.
    const std::filesystem::path tab = home / "MyLabs" / "fuzz tab";
    write(tab / "LabSettings.ini", bytes);
    form.CreateNewTree(tab.string());
    for (const drillbook::Tree_Node& node : form.nodes())
        if (node.tag == "Lab" && form.labkeys().KeyArraySearch(node.key) < 0) __builtin_trap();

    // The tab list.
    write(drillbook::tab_list_file(), bytes);
    form.LoadTabs();

    // The gradable-lab list: read, searched, tidied and read again.
    const std::string grademe = drillbook::grademe_file();
    write(grademe, bytes);
    const drillbook::Grade_List list = drillbook::read_grade_list(grademe);
    if (list.entries.size() > static_cast<std::size_t>(drillbook::Grading_Entries)) __builtin_trap();
    drillbook::grade_row_for(list.rows, "fuzz tab", "lab");
    drillbook::Find_GradeMe_Line(grademe, "*** fuzz tab ***");
    drillbook::Tidy_GradeMe_File(grademe);
    drillbook::read_grademe_lines(grademe);
    drillbook::Remove_GradeMe_Entries("fuzz tab");

    platform::set_message_boxes(nullptr);
    return 0;
}
