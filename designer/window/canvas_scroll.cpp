// The scroll bars move the canvas: the canvas is the window itself, so every
// visible control on it moves, except the window's fixed controls.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "designer/window/main_window.h"
#include "platform/text.h"

namespace designer {

namespace {

// Whether the scroll rule moves a control, by its type name and name.
bool scrolls(const std::string& type, const std::string& name) {
    for (const char* fixed_type : {"imagelist", "webbrowser", "hscrollbar", "vscrollbar", "menu", "treeview",
                                   "richtextbox", "commondialog"})
        if (type == fixed_type) return false;
    const std::string lower = text::lcase(name);
    // The window's separator lines.
    if (type == "line" && lower.find("sline") != std::string::npos) return false;
    return lower != "label1" && lower != "lblinfo" && lower != "picture1";
}

// Every control of the window with a place, and the coordinates that one bar moves:
// Left (Top) of a control, X1 and X2 (Y1 and Y2) of a line.
template <class Visit>
void for_each_control(frmMain& main, bool horizontal, Visit visit) {
    auto box = [&](const char* type, const char* name, Form_Box& b) {
        visit(type, name, b.Visible, {horizontal ? &b.Left : &b.Top});
    };
    auto form_line = [&](const char* name, Form_Line& l) {
        visit("line", name, l.Visible, {horizontal ? &l.X1 : &l.Y1, horizontal ? &l.X2 : &l.Y2});
    };
    auto element = [&](const char* type, const char* name, Canvas_Control& c) {
        visit(type, name, c.Visible, {horizontal ? &c.Left : &c.Top});
    };
    box("label", "Label1", main.Label1);
    box("treeview", "TreeView1", main.TreeView1);
    box("label", "lblInfo", main.lblInfo);
    box("webbrowser", "wbDeviceInfo", main.wbDeviceInfo);
    box("vscrollbar", "Vscroll", main.Vscroll);
    box("hscrollbar", "Hscroll", main.Hscroll);
    box("picturebox", "Picture1", main.Picture1);
    form_line("sline1", main.sline1);
    form_line("sLine2", main.sLine2);
    form_line("sLine3", main.sLine3);
    form_line("sline5", main.sline5);
    form_line("sline6", main.sline6);
    Canvas_Model& canvas = main.design().Canvas;
    const std::pair<const char*, Table0<Canvas_Control, 200>*> device_arrays[] = {
        {"imgRouter1", &canvas.imgRouter1}, {"imgSwitch1", &canvas.imgSwitch1}, {"imgPC1", &canvas.imgPC1},
        {"lblHostName", &canvas.lblHostName}, {"lblSwitchName", &canvas.lblSwitchName}, {"lblPC", &canvas.lblPC}};
    for (const auto& [name, array] : device_arrays) {
        const char* type = name[0] == 'i' ? "image" : "label";
        for (int i = array->first; i <= array->last; ++i) element(type, name, (*array)[i]);
    }
    for (int i = canvas.imgFrame.first; i <= canvas.imgFrame.last; ++i) {
        element("image", "imgFrame", canvas.imgFrame[i]);
        element("label", "lblframe", canvas.lblframe[i]);
    }
    for (int i = canvas.LineArray.first; i <= canvas.LineArray.last; ++i) {
        Canvas_Line& l = canvas.LineArray[i];
        visit("line", "LineArray", l.Visible, {horizontal ? &l.X1 : &l.Y1, horizontal ? &l.X2 : &l.Y2});
    }
    for (Canvas_Control& label : canvas.lblLine) element("label", "lblLine", label);
    element("image", "imgBGimage", canvas.imgBGimage);
}

}  // namespace

void frmMain::move_canvas(bool horizontal, double distance) {
    for_each_control(*this, horizontal,
                     [distance](const char* type, const char* name, bool visible, std::initializer_list<float*> at) {
                         if (!visible || !scrolls(type, name)) return;
                         for (float* coordinate : at) *coordinate = static_cast<float>(*coordinate - distance);
                     });
}

void frmMain::Scroll_Canvas(bool horizontal) {
    const int16_t now = horizontal ? Hscroll_Value : Vscroll_Value;
    int16_t& last = horizontal ? Last_Hscroll_Value : Last_Vscroll_Value;
    const auto difference = static_cast<int16_t>(now - last);
    // Stored before anything moves, so a Change event after a Scroll event at that value moves nothing.
    last = now;
    const double step =
        static_cast<double>(difference) / 100.0 * (horizontal ? Canvas_Scroll_Width : Canvas_Scroll_Height);
    if (difference != 0) move_canvas(horizontal, step);
    refresh_view();
}

void frmMain::Hscroll_Scroll() { Scroll_Canvas(true); }
void frmMain::Hscroll_Change() { Scroll_Canvas(true); }
void frmMain::Vscroll_Scroll() { Scroll_Canvas(false); }
void frmMain::Vscroll_Change() { Scroll_Canvas(false); }

}  // namespace designer
