#pragma once
// The main window's services: the neutral edition's texts, the recently used
// topology files in the File menu, the canvas background reset, opening the
// help page and the manual, and the model information panel. Every main window
// has them; a test may install other hooks in their place.

#include <memory>
#include <string>
#include <vector>

#include "designer/window/device_page.h"
#include "designer/window/main_window.h"
#include "designer/window/routines.h"

namespace designer {

// The word "default" makes text 35 "Company Name Here v<major>.<minor><revision>"
// and takes the maker's word out of the other texts; any other word changes
// nothing. A table without text 35 is left as loaded.
void Apply_Program_Mode(const std::string& word, Designer_Version version = Topocraft_Version);
// The program-mode word of a neutral edition ("default", any letter case).
bool Is_Neutral_Edition(const std::string& word);
// The name the edition's own windows (its About box) show: without the maker's
// word in a neutral edition.
std::string Edition_Program_Name(const std::string& word);

// Removes the maker's word, in the letter case in which each text first writes
// it, from every text before the first empty one, texts 35 and 37 excepted.
void Strip_Maker_Word();

// The recently used files as settings keep them: [tesselt/qdesigner] mru0 to mru4.
inline constexpr char Recent_Files_App[] = "tesselt";
inline constexpr char Recent_Files_Section[] = "qdesigner";
inline constexpr int Recent_Files_Shown = 5;

// Shows these entries in the File menu between the print entry and the exit
// entry, with the separator below them when there is one; the others hidden.
void show_recent_files(frmMain& main, const std::vector<Recent_File>& files);

class Main_Window_Services : public Window_Hooks {
public:
    explicit Main_Window_Services(frmMain& main);
    ~Main_Window_Services() override;
    Main_Window_Services(const Main_Window_Services&) = delete;
    Main_Window_Services& operator=(const Main_Window_Services&) = delete;

    void Apply_Program_Mode(const std::string& word) override;
    // Puts the file (trimmed in place) at the head of the list, keeps the list in
    // the settings and shows it in the File menu. A blank name changes nothing.
    void Update_MRU_List(std::string& path) override;
    void Reset_Background() override;
    // Silent when the document is missing or nothing opens it.
    void Shell_Open_Document(const std::string& path) override;

    Device_Page& page() { return page_; }

private:
    frmMain& main_;
    Device_Page page_;
};

}  // namespace designer
