#pragma once
// The lab window frmBookLabs without a window: one lab's section, name, description
// and picture; Load Lab (load.ini and the simulator brought forward), View Lab (the
// document in the PDF viewer or the desktop's opener), Cancel, and closing itself
// when it loses the activation while not busy.

#include <string>

namespace platform {
class TimerService;
}

namespace pdfviewer {
class Pdf_Viewer;
}

namespace drillbook {

class Form1;
using pdfviewer::Pdf_Viewer;

inline constexpr char Lab_Instructions[] =
    "Please select one of the options below.  "
    "If you would like to view this lab document, click the \"View Lab\" button.  "
    "If you would like to load the lab topology and configuration in to the "
    "Simulator, click the \"Load Lab\" Button.  Click Cancel to return to the main menu.";

class Lab_Window_View {
public:
    virtual ~Lab_Window_View() = default;
    virtual bool load_picture(const std::string& /*file*/) { return false; }
    virtual void hide() {}
    virtual void show() {}
    virtual void unload() {}
    virtual void process_events() {}
    // The program's one PDF viewer, loaded and shown; nullptr when it cannot be.
    virtual Pdf_Viewer* show_pdf_viewer() { return nullptr; }
    virtual void unload_pdf_viewer() {}
    // The viewer made visible with the focus.
    virtual void focus_pdf_viewer() {}
};

// The lab name of the last View Lab; it outlives every lab window.
std::string& remembered_lab_name();

// The page a lab's page text opens: 1 unless it is a number from 1 to 32767.
std::string lab_page(const std::string& page_text);

class Lab_Window {
public:
    Lab_Window(Lab_Window_View& view, Form1& main, platform::TimerService& timers)
        : view_(view), main_(main), timers_(timers) {}

    void Form_Load();
    void Command1_Click();  // Load Lab
    void Command3_Click();  // View Lab
    void Command2_Click();  // Cancel
    void Form_Deactivate();

    const std::string& caption() const { return caption_; }
    const std::string& section() const { return section_; }
    const std::string& lab_name() const { return lab_name_; }
    const std::string& description() const { return description_; }
    const std::string& picture() const { return picture_; }
    bool busy() const { return busy_; }
    bool unloaded() const { return unloaded_; }

private:
    void unload();

    Lab_Window_View& view_;
    Form1& main_;
    platform::TimerService& timers_;
    std::string caption_, section_ = "lblSection", lab_name_ = "lblLabName", description_ = "Lab Description",
                                  picture_;
    int row_ = -1;
    bool busy_ = false, unloaded_ = false;
};

}  // namespace drillbook
