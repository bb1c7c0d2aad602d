/*
 * Writes a small HTML page about a device or a link type to a file and hands the file's address to
 * a callback that shows it. LoadDeviceWeb chooses the title, table rows and picture by kind, joins
 * the parts made by Build_Device_Html, and replaces the page file. Shown_Page_Key remembers the
 * page on display, so asking for it again writes nothing. Callers without a Device_Page go through
 * the free LoadDeviceWeb or the page service, which both reach the one page registered by
 * install_device_page.
 */
#include "designer/window/device_page.h"

#include <QString>
#include <QUrl>
#include <system_error>
#include <utility>
#include <vector>

#include "designer/core/design.h"
#include "designer/services/catalogue.h"
#include "platform/error_maintenance.h"
#include "platform/safe_path.h"
#include "platform/text.h"

namespace designer {

namespace {

constexpr char crlf[] = "\r\n";
constexpr int path_file_access_error = 75;

// Holds the one registered page as a plain pointer that nothing here deletes. Its owner must
// install nullptr, or another page, before destroying it.
Device_Page*& installed() {
    static Device_Page* page = nullptr;
    return page;
}

// The picture of a picture key; nullptr for a key that has none.
const char* picture_file(const std::string& key) {
    static const std::pair<const char*, const char*> pictures[] = {
        {"rr", "router_wmf.wmf"}, {"sw", "switch_wmf.wmf"}, {"pc", "pc_wmf.wmf"},  {"en", "ethernet.bmp"},
        {"sr", "ethernet.bmp"},   {"ib", "ethernet.bmp"},   {"ip", "ethernet.bmp"}, {"fr", "framerelay.bmp"},
    };
    for (const auto& [picture_key, file] : pictures)
        if (key == picture_key) return file;
    return nullptr;
}

using Rows = std::vector<std::pair<std::string, std::string>>;

struct Link_Page {
    int16_t kind;
    const char* picture_key;
    Rows rows;
};

// Must stay above link_pages, which copies it: objects in one source file are initialised in the
// order of their definitions.
const Rows serial_rows = {{"Class", "Speed"}, {"T1", "1.544 Mbps"}, {"E1", "2.048 Mbps"}, {"DS3", "44.736 Mbps"}};

const Link_Page link_pages[] = {
    {Page_Ethernet,
     "en",
     {{"Class", "Speed"}, {"Ethernet", "10 Mbps"}, {"Fast Ethernet", "100 Mbps"}, {"Gigabit Ethernet", "1000 Mbps"}}},
    {Page_Serial, "sr", serial_rows},
    {Page_Isdn, "ib", {{"Class", "Speed"}, {"ISDN B", "64 Kbps"}, {"ISDN 2B + D", "144 Kbps"}}},
    {Page_FrameRelay, "fr", serial_rows},
};

// Counts of zero or less get no row. Slot options take precedence over WAN options: with
// Slot_Count 2 and Wan_Slot_Count 1 only "Slot Options" is listed.
Rows template_rows(const Router_Template_Record& t) {
    Rows rows;
    auto count = [&](const char* name, int16_t value) {
        if (value > 0) rows.emplace_back(name, std::to_string(value));
    };
    count("Ethernet", t.Ethernet_Count);
    count("Fast Ethernet", t.FastEthernet_Count);
    count("Gigabit Ethernet", t.GigabitEthernet_Count);
    count("Serial", t.Serial_Count);
    count("Bri", t.Bri_Count);
    if (t.Slot_Count != 0) rows.emplace_back("Slot Options", Html_Break_Commas(t.Slot_Options));
    else if (t.Wan_Slot_Count != 0) rows.emplace_back("Wan Options", Html_Break_Commas(t.Wan_Options));
    return rows;
}

}  // namespace

// Works byte by byte; the four replaced characters are ASCII, so multi-byte UTF-8 text passes
// through unchanged. Apostrophes are kept as they are.
std::string html_escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// Puts a line break after each comma of an options list, in lower case. "NM-1E,NM-4T," loses its
// last comma and becomes "nm-1e,", a break and "nm-4t".
std::string Html_Break_Commas(const std::string& text) {
    std::string s = text::trim_blanks(text::lcase(text));
    if (!s.empty() && s.back() == ',') s.pop_back();
    // Escaping comes before the breaks are added; the other way round the break tags themselves
    // would be escaped and shown as text.
    s = html_escape(s);
    std::string out;
    for (char c : s) {
        out += c;
        if (c == ',') out += "<br>";
    }
    return text::trim_blanks(out);
}

// Full encoding turns a blank in the path into %20, which the unquoted image address in the page
// relies on.
std::string file_address(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string())).toString(QUrl::FullyEncoded).toStdString();
}

Device_Page::Device_Page(const Design& design, std::filesystem::path program_folder,
                         std::filesystem::path data_folder, std::function<void(const std::string&)> show)
    : design_(design),
      program_folder_(std::move(program_folder)),
      data_folder_(std::move(data_folder)),
      show_(std::move(show)) {}

// Returns one part of the page: 1 is the head, the model line and the opening of the table, 3 is a
// table row, 2 closes the table and the page; any other number gives an empty string. A page
// therefore needs the order 1, 3 for each row, 2. Both strings are trimmed in the caller's
// variables and inserted without escaping, so the caller escapes them first, and a cell may hold
// line breaks.
std::string Device_Page::Build_Device_Html(int32_t piece, std::string& first, std::string& second) const {
    first = text::trim_blanks(first);
    second = text::trim_blanks(second);
    std::string html;
    switch (piece) {
        case 1:
            html = std::string("<html>") + crlf + "  <head>" + crlf + "    <title>Stats</title>" + crlf + "  </head>" +
                   crlf + "  <body>" + crlf + "    <p align=\"center\">Model: " + first + "</p>" + crlf +
                   "    <table border=\"1\" width=\"100%\" bordercolorlight=\"#C0C0C0\" bordercolordark=\"#808080\" "
                   "bordercolor=\"#C0C0C0\" style=\"border-collapse: collapse\" id=\"table1\">";
            break;
        case 2: {
            html = std::string("</table>") + crlf;
            // For this part first is a picture key, not text; a key that is too long or not in the
            // table gives a page without a picture.
            const char* file = first.size() <= 2 ? picture_file(first) : nullptr;
            if (file) {
                const std::filesystem::path picture = program_folder_ / "images" / file;
                std::error_code error;
                // A folder of that name gives false without an error, so the picture is left out
                // and nothing is logged.
                const bool exists = std::filesystem::is_regular_file(picture, error);
                // A missing picture only leaves the paragraph out; anything else is worth a line.
                if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
                    ErrorMaintenance::Log_Error("Action", "Web Display", path_file_access_error, error.message());
                // The encoded address has no blank that could end the unquoted src.
                if (exists)
                    html += "    <p align=\"center\"><img border=\"0\" src=" + file_address(picture) + "></p>" + crlf;
            }
            html += std::string("  </body>") + crlf + "</html>";
            break;
        }
        case 3:
            html = std::string("<tr>") + crlf + "            <td>" + first + "</td>" + crlf + "            <td>" + second +
                   "</td>" + crlf + "        </tr>";
            break;
        default:
            return {};
    }
    return text::trim_blanks(html);
}

// Trims key in the caller's variable. Returns without touching the file when the page is already
// on display or when the kind has no page.
void Device_Page::LoadDeviceWeb(std::string& key, int16_t kind) {
    key = text::trim_blanks(key);
    if (key == Shown_Page_Key) return;
    std::string page, page_key, title, picture_key;
    Rows rows;
    const Router_Template_Record& t = design_.Router_Template;
    // page_key stays empty here, so the blank page is written only if Shown_Page_Key is not empty.
    if (kind == Page_None) {
        page = "<html></html>";
    } else {
        // The title and rows come from design_.Router_Template, not from key, so that record must
        // describe the wanted device before the call.
        if (kind == Page_Router || kind == Page_Switch) {
            page_key = title = t.Model;
            rows = template_rows(t);
            picture_key = kind == Page_Router ? "rr" : "sw";
        } else if (kind == Page_PC) {
            title = key;
            page_key = "PC";
            rows = {{"Ethernet", "1"}};
            picture_key = "pc";
        } else {
            const Link_Page* link = nullptr;
            for (const Link_Page& candidate : link_pages)
                if (candidate.kind == kind) link = &candidate;
            // Unused and unknown kinds show nothing new.
            if (!link) return;
            page_key = title = key;
            rows = link->rows;
            picture_key = link->picture_key;
        }
        // Build_Device_Html takes its strings by non-const reference, so even the unused second
        // argument needs a variable.
        std::string escaped = html_escape(title), none;
        page = Build_Device_Html(1, escaped, none) + crlf;
        // The trimming changes the strings in rows; rows is a copy, so the shared link_pages table
        // stays as it is.
        for (auto& [first, second] : rows) page += Build_Device_Html(3, first, second) + crlf;
        page += Build_Device_Html(2, picture_key, none);
        page = text::trim_blanks(page);
    }
    // The check at the top compares the item's key, this one the key of the finished page: two
    // routers with different names but the same model share a page, and the second one stops here.
    if (page_key == Shown_Page_Key) return;
    const std::filesystem::path path = page_path();
    if (!platform::write_file_replacing(path, page + crlf)) {
        // The panel keeps the page it shows, and the same item tried again writes anew.
        ErrorMaintenance::Log_Error("TreeClick", "DEVICESHOWWEB", path_file_access_error, "Path/File access error");
        return;
    }
    // Stored only after a successful write, and before show_, so a request for the same page made
    // from within the callback returns early.
    Shown_Page_Key = page_key;
    if (show_) show_(file_address(path));
}

// Does nothing while no page is installed, so callers need not check for one.
void LoadDeviceWeb(std::string& key, int16_t kind) {
    if (Device_Page* page = installed()) page->LoadDeviceWeb(key, kind);
}

// Registers the page and connects the page service to it; nullptr takes both away. The service's
// handler looks the page up at each call and does not capture it, so installing another page
// redirects later calls.
void install_device_page(Device_Page* page) {
    installed() = page;
    if (page) {
        set_page_service([](const std::string& name, int kind) {
            // LoadDeviceWeb trims its key in place, so the const name is copied first.
            std::string key = name;
            LoadDeviceWeb(key, static_cast<int16_t>(kind));
        });
    } else {
        set_page_service(nullptr);
    }
}

Device_Page* installed_device_page() { return installed(); }

}  // namespace designer
