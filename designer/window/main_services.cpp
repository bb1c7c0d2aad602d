/*
 * Supplies the main window's default hooks: neutral-edition texts, the recent files menu, the
 * canvas background reset, opening documents and the model information panel. The window calls
 * these through its hooks, and the results go back into its menus, its design and its view. Recent
 * files travel from the settings into a list, back to the settings, and then into the File menu
 * entries. The neutral edition changes the shared language table, so that table has to be loaded
 * first and the captions taken from it afterwards.
 */
#include "designer/window/main_services.h"

#include <vector>

#include "designer/services/language_table.h"
#include "platform/desktop_opener.h"
#include "platform/error_maintenance.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace designer {

namespace {

// Numbers of the two texts that Strip_Maker_Word passes over; the first is also the one
// Apply_Program_Mode rewrites.
constexpr int caption_text = 35;
constexpr int kept_text = 37;
constexpr char maker_word[] = "tesselt";

std::string recent_key(int k) { return "mru" + std::to_string(k); }

}  // namespace

bool Is_Neutral_Edition(const std::string& word) { return text::lcase(word) == "default"; }

// Any word but "default" gives the full title. Otherwise the first occurrence of the maker's word,
// found in any letter case, is cut out and the blanks left at the ends are trimmed.
std::string Edition_Program_Name(const std::string& word) {
    if (!Is_Neutral_Edition(word)) return Program_Title;
    std::string name = Program_Title;
    const auto found = text::lcase(name).find(maker_word);
    if (found != std::string::npos) name.erase(found, sizeof maker_word - 1);
    return text::trim_blanks(name);
}

void Apply_Program_Mode(const std::string& word, Designer_Version version) {
    if (!Is_Neutral_Edition(word)) return;
    // Without its caption the table is not the designer's: leave it as loaded.
    if (!Language_Texts.in_bounds(caption_text)) return;
    // Minor and revision are joined without a dot: major 3, minor 1, revision 4 gives "v3.14".
    Language_Texts.texts()[caption_text] = "Company Name Here v" + std::to_string(version.major) + "." +
                                           std::to_string(version.minor) + std::to_string(version.revision);
    Strip_Maker_Word();
}

void Strip_Maker_Word() {
    std::vector<std::string>& texts = Language_Texts.texts();
    const std::string word = maker_word;
    for (int i = 1; i <= Language_Texts.upper_bound(); ++i) {
        if (i == caption_text || i == kept_text) continue;
        std::string& t = texts[static_cast<std::size_t>(i)];
        // A number without a text is only a gap in the table: the texts after it are
        // neutralised too, or the maker's name would stay in every later caption.
        if (t.empty()) continue;
        // ASCII folding only, so the position found is a byte position of the text itself.
        const auto found = text::lcase(t).find(word);
        if (found == std::string::npos) continue;
        // The spelling found first decides what is removed. From "Tesselt and TESSELT" this takes
        // "Tesselt" and leaves "and TESSELT". Blanks inside the text stay, so a word cut from the
        // middle leaves two in a row.
        const std::string as_written = t.substr(found, word.size());
        std::string kept;
        for (std::size_t p = 0; p < t.size();) {
            if (t.compare(p, as_written.size(), as_written) == 0) {
                p += as_written.size();
            } else {
                kept += t[p];
                ++p;
            }
        }
        t = text::trim_blanks(kept);
    }
}

// ---------------------------------------------------------------------------

void show_recent_files(frmMain& main, const std::vector<Recent_File>& files) {
    for (int i = 0; i < Recent_Files_Shown; ++i) {
        Menu_Item* item = main.menu("mnu_MRU" + std::to_string(i));
        if (!item) continue;
        if (static_cast<std::size_t>(i) < files.size()) {
            item->Caption = files[static_cast<std::size_t>(i)].Caption;
            item->Tag = files[static_cast<std::size_t>(i)].Path;
            item->Visible = true;
        } else {
            item->Caption.clear();
            item->Tag.clear();
            item->Visible = false;
        }
    }
    // The separator follows the list, so an empty list leaves no stray line above the exit entry.
    if (Menu_Item* separator = main.menu("mnu_Line_postmru")) separator->Visible = !files.empty();
}

Main_Window_Services::Main_Window_Services(frmMain& main)
    : main_(main),
      page_(main.design(), main.services_.Program_Folder, main.services_.Data_Folder,
            [&main](const std::string& address) {
                main.wbDeviceInfo_Address = address;
                ++main.wbDeviceInfo_Pages;
                main.refresh_view();
            }) {
    // The page is installed under its own address, which is why the class cannot be copied.
    install_device_page(&page_);
}

Main_Window_Services::~Main_Window_Services() {
    // Another window may have installed its own page since; that one must stay.
    if (installed_device_page() == &page_) install_device_page(nullptr);
}

void Main_Window_Services::Apply_Program_Mode(const std::string& word) { designer::Apply_Program_Mode(word); }

// The new path goes first and its older entry is dropped, so reopening C in A, B, C, D, E gives C,
// A, B, D, E. A path not yet listed pushes the last of five entries out.
void Main_Window_Services::Update_MRU_List(std::string& path) {
    auto log = [](int32_t number, const std::string& description) {
        ErrorMaintenance::Log_Error("Save", "MRU", number, description);
    };
    // 1.
    path = text::trim_blanks(path);
    if (path.empty()) return;
    // 2.-3. Paths are compared as given: on this file system two letter cases are two files.
    std::vector<std::string> list{path};
    for (int k = 0; k < Recent_Files_Shown; ++k) {
        const std::string stored =
            text::trim_blanks(platform::GetSetting(Recent_Files_App, Recent_Files_Section, recent_key(k)));
        if (!stored.empty() && stored != path) list.push_back(stored);
    }
    if (list.size() > static_cast<std::size_t>(Recent_Files_Shown)) list.resize(Recent_Files_Shown);
    // 4.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!platform::SaveSetting(Recent_Files_App, Recent_Files_Section, recent_key(static_cast<int>(i)), list[i]))
            log(75, "Path/File access error");
    // 5.-6.
    show_recent_files(main_, recent_files_of(list));
    main_.refresh_view();
}

void Main_Window_Services::Reset_Background() {
    Canvas_Control& background = main_.design().Canvas.imgBGimage;
    background.Visible = false;
    background.Picture.clear();
    // The window and the design each hold the canvas colour, and both must change together.
    main_.BackColor = default_canvas_color;
    main_.design().Canvas.Canvas_Color = default_canvas_color;
    main_.refresh_view();
}

void Main_Window_Services::Shell_Open_Document(const std::string& path) {
    platform::desktop_opener().open_file(path);
}

}  // namespace designer
