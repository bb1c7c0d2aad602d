/*
 * Fills the two connection submenus of the device popup and acts on clicks in them. Filling
 * replaces a submenu's items in the window's menu list and packs what a click needs into each
 * item's tag; a click unpacks the tag and hands the entry to the dialogs. The dialog calls made
 * here are followed by the refresh callback, filling is not.
 */
#include "designer/canvas/link_commands.h"

#include <algorithm>
#include <utility>

#include "designer/window/main_window.h"

namespace designer {

namespace {

constexpr char tag_separator = '\n';

// The opening parenthesis belongs to the prefix, so "mnu_device1(0)" matches while
// "mnu_device10(0)" does not. A matching prefix also proves the name is not empty, which back()
// needs.
bool entry_of(const std::string& name, const char* array) {
    const std::string prefix = std::string(array) + "(";
    return name.rfind(prefix, 0) == 0 && name.back() == ')';
}

}  // namespace

Link_Commands::Link_Commands(frmMain& main, Link_Dialogs& dialogs, std::function<void()> refresh)
    : main_(main), dialogs_(dialogs), refresh_(std::move(refresh)) {}

void Link_Commands::refresh() {
    if (refresh_) refresh_();
}

std::string Link_Commands::to_tag(const Popup_Link_Entry& entry) {
    return entry.Kind + tag_separator + entry.Device + tag_separator + entry.Interface;
}

Popup_Link_Entry Link_Commands::from_tag(const std::string& caption, const std::string& tag) {
    Popup_Link_Entry entry;
    entry.Caption = caption;
    const auto first = tag.find(tag_separator);
    const auto second = first == std::string::npos ? std::string::npos : tag.find(tag_separator, first + 1);
    // A tag with fewer than two separators gives an entry with just its caption set.
    if (second == std::string::npos) return entry;
    entry.Kind = tag.substr(0, first);
    entry.Device = tag.substr(first + 1, second - first - 1);
    entry.Interface = tag.substr(second + 1);
    return entry;
}

void Link_Commands::fill(const char* submenu, const char* array, const std::vector<Popup_Link_Entry>& entries) {
    std::vector<Menu_Item>& menus = main_.Menus;
    // The old entries go before the submenu is looked up, since erasing would invalidate the
    // iterator found. Without the submenu's item the list ends up with no entries for it.
    menus.erase(std::remove_if(menus.begin(), menus.end(), [&](const Menu_Item& m) { return m.Parent == submenu; }),
                menus.end());
    // The entries follow their submenu's item, in order.
    auto at = std::find_if(menus.begin(), menus.end(), [&](const Menu_Item& m) { return m.Name == submenu; });
    if (at == menus.end()) return;
    std::vector<Menu_Item> items;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Menu_Item item;
        item.Name = std::string(array) + "(" + std::to_string(i) + ")";
        item.Parent = submenu;
        item.Caption = entries[i].Caption;
        item.Enabled = entries[i].Enabled;
        item.Separator = entries[i].Separator;
        item.Tag = to_tag(entries[i]);
        items.push_back(std::move(item));
    }
    menus.insert(at + 1, items.begin(), items.end());
}

void Link_Commands::Adjust_Popup_Menu(const std::string& kind, int16_t& index) {
    const auto entries = Remove_Connection_Entries(dialogs_.design(), kind, index, link_text(254));
    fill(Remove_Menu, Remove_Entry, entries);
    if (Menu_Item* submenu = main_.menu(Remove_Menu)) submenu->Enabled = !entries.empty();
}

void Link_Commands::Fill_Free_Interface_Menu(const std::string& kind, int16_t& index) {
    fill(Add_Menu, Add_Entry, Free_Interface_Entries(dialogs_.design(), kind, index));
}

void Link_Commands::Show_Link_Dialog(const std::string& link_kind) {
    dialogs_.Show_Link_Dialog(link_kind);
    refresh();
}

void Link_Commands::Show_Connection_Wizard() {
    dialogs_.Show_Connection_Wizard();
    refresh();
}

bool Link_Commands::run_popup_command(const std::string& name) {
    const bool add = entry_of(name, Add_Entry), remove = entry_of(name, Remove_Entry);
    if (!add && !remove) return false;
    const Menu_Item* item = main_.menu(name);
    // True means that the name belongs here, not that something was done: an item that is gone,
    // disabled or a separator is claimed and ignored.
    if (!item || !item->Enabled || item->Separator) return true;
    const Popup_Link_Entry entry = from_tag(item->Caption, item->Tag);
    if (add) dialogs_.Add_Connection(entry);
    else dialogs_.Remove_Connection(entry);
    refresh();
    return true;
}

}  // namespace designer
