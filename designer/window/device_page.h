#pragma once
// The model information panel under the palette: a small HTML page about the
// palette item the user selected (a router or switch model with its interface
// counts and module options, the PC, or a link kind with its line speeds), with
// a picture from the program folder's images/. The page is written to
// "device.htm" in the suite data folder (the program folder is read-only once
// installed) and the panel is pointed at it.
//
// The main window makes one Device_Page and installs it; LoadDeviceWeb below
// reaches the installed one from wherever a palette item is selected.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace designer {

class Design;

// Page kinds of the callers.
inline constexpr int16_t Page_None = 0;
inline constexpr int16_t Page_Router = 1;
inline constexpr int16_t Page_Switch = 2;
inline constexpr int16_t Page_PC = 3;
inline constexpr int16_t Page_Ethernet = 10;
inline constexpr int16_t Page_Serial = 11;
inline constexpr int16_t Page_Isdn = 12;
inline constexpr int16_t Page_FrameRelay = 15;

inline constexpr char Device_Page_File[] = "device.htm";

// A catalogue option list prepared for a table cell: lower case, trimmed, one
// final comma dropped, HTML-escaped, then a line break after every comma.
std::string Html_Break_Commas(const std::string& text);

// &, <, > and the double quote as markup entities, so texts never become markup.
std::string html_escape(const std::string& text);

// The address of a local file as the panel and the page's pictures take it.
std::string file_address(const std::filesystem::path& path);

class Device_Page {
public:
    // show: points the panel at the address of the page just written.
    Device_Page(const Design& design, std::filesystem::path program_folder, std::filesystem::path data_folder,
                std::function<void(const std::string& address)> show);

    // Shows the page of a palette item (the key is trimmed in place). Nothing is
    // written when the page shown already has that key.
    void LoadDeviceWeb(std::string& key, int16_t kind);

    // One piece of the page: 1 the head with the title, 2 the tail with the
    // picture of that picture key, 3 one table row; any other number gives "".
    // Both texts are trimmed in place.
    std::string Build_Device_Html(int32_t piece, std::string& first, std::string& second) const;

    // The key of the page last written and shown; empty at start.
    std::string Shown_Page_Key;

    std::filesystem::path page_path() const { return data_folder_ / Device_Page_File; }

private:
    const Design& design_;
    std::filesystem::path program_folder_, data_folder_;
    std::function<void(const std::string&)> show_;
};

// The page of a palette item in the main window's panel; nothing while no main
// window is there.
void LoadDeviceWeb(std::string& key, int16_t kind);

// The main window's panel, or nullptr. The catalogue's page service goes to it too.
void install_device_page(Device_Page* page);
Device_Page* installed_device_page();

}  // namespace designer
