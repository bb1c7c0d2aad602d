#pragma once
// Kitwright's start order and the small services of its start and end: the
// wizard setting and the deletion of the working folder.
#include <cstdint>
#include <string>

namespace kitwright {

// KitwrightWiz of [Tesselt Strovan/Settings]: 1 when nothing is stored; -1 (no
// wizard) when the stored value is not a whole number.
int32_t Get_Wizard_Setting();
bool Save_Wizard_Setting(int16_t state);

// Deletes folder with everything in it when it lies inside the suite data folder;
// a failure shows "Could not delete " + folder and is logged.
void Delete_Lab_Folder(const std::string& folder);

// What the start asks of the windows.
class Startup_View {
public:
    virtual ~Startup_View() = default;
    virtual void load_editor() = 0;
    virtual void load_wizard() = 0;
    virtual void load_progress() {}
    virtual void show_editor() = 0;
    virtual void show_wizard() = 0;
};

// Error log, wizard setting, editor, wizard (when wanted), progress window, then
// the windows are shown. Returns the wizard value.
int32_t Start_Kitwright(Startup_View& view);

}  // namespace kitwright
