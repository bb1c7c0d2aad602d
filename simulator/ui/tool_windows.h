/*
 * Declares thin Qt widgets whose answers come from shell models, plus the one object that opens
 * them. Three of the views hold their model by value, the remote toolbar and the tutorial only
 * refer to models that Tool_Windows_Part owns, and the paste window takes its model over through a
 * unique_ptr. Tool_Windows_Part implements four interfaces: requests from the shell and the main
 * window come in through the public two, while the models call back through the private two. It
 * keeps the open windows in QPointers, which turn null by themselves once a window is destroyed.
 */
#pragma once
// The simulator's tool windows on Qt: Available Commands, the lab page
// browser, the remote control toolbar, the telnet program chooser, the telnet
// setup and tutorial wizards and the paste configuration window. Each is a
// thin view over its model in simulator/shell/; Tool_Windows_Part opens them
// for the main window's menus and takes the load's telnet-program and
// remote-toolbar steps.

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/codepage.h"
#include "simulator/shell/available_commands.h"
#include "simulator/shell/companion_menus.h"
#include "simulator/shell/paste_config.h"
#include "simulator/shell/remote_toolbar.h"
#include "simulator/shell/telnet_program.h"
#include "simulator/shell/telnet_wizards.h"
#include "simulator/ui/main_window.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;

namespace ui {

// These stay incomplete here, although Tool_Windows_Part holds a unique_ptr to one of them. Its
// destructor must therefore be defined in a source file that sees the full type.
class Pdf_Manual_Viewer;
class Telnet_Access_Part;

// Shows a lab page in a pane: scripts and form controls left out, links
// handed to on_link as absolute addresses.
void show_lab_page(QTextBrowser& pane, const std::string& path);
// The browser pane every page window uses: links are not followed by Qt.
QTextBrowser* make_page_pane(QWidget* parent);

// frmCommands: modal.
class frmCommands_View : public QDialog {
    Q_OBJECT
public:
    frmCommands_View(const shell::Startup_Result& startup, QWidget* owner = nullptr);
    shell::frmCommands& Model() { return model_; }
    QListWidget* List() const { return list_; }
    QGroupBox* Mode_Frame() const { return mode_frame_; }
    // The number indexes the array without a check, so n must be 0 to 3 here and 0 to 4 for
    // Mode_Option.
    QRadioButton* Device_Option(int n) const { return devices_[n]; }
    QRadioButton* Mode_Option(int n) const { return modes_[n]; }
    QPushButton* Show_Button() const { return show_; }

private:
    void refresh();
    shell::frmCommands model_;
    QListWidget* list_ = nullptr;
    QGroupBox* mode_frame_ = nullptr;
    QRadioButton* devices_[4] = {};
    QRadioButton* modes_[5] = {};
    QPushButton* show_ = nullptr;
};

// frmBrowser1: one window, not modal.
class frmBrowser1 : public QWidget {
    Q_OBJECT
public:
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make one pixel: 7260 twips are 484
    // pixels.
    static constexpr int Layout_Width_Twips = 7260;
    // The startup result is copied into the window, but the opener is kept as a reference and has
    // to outlive it.
    frmBrowser1(const shell::Startup_Result& startup, platform::DesktopOpener& opener);
    // The page that stands in for the lab catalogue (Drillbook) in Japanese.
    static std::string Lab_Catalogue_Page(const shell::Startup_Result& startup);
    void Navigate(const std::string& address);
    const std::string& Current_Page() const { return current_; }
    QTextBrowser* Pane() const { return pane_; }

protected:
    // Qt calls this after every change of size, the first showing included, so it must not rely on
    // the page having been loaded.
    void resizeEvent(QResizeEvent* event) override;

private:
    shell::Startup_Result startup_;
    platform::DesktopOpener& opener_;
    QTextBrowser* pane_ = nullptr;
    QPushButton* close_ = nullptr;
    std::string current_;
};

class frmremote_View : public QWidget {
    Q_OBJECT
public:
    // The model is kept by reference and must live as long as the window; in this header its owner
    // is Tool_Windows_Part::remote_model_. The callback is stored in the view, so whatever it
    // captures must live that long too.
    frmremote_View(shell::frmremote& model, codepage::Codepage codepage, std::function<bool()> program_ending);
    void refresh();
    QPushButton* Button(int n) const { return buttons_[n]; }  // 1..7, 8 the topology chooser
    QCheckBox* On_Top() const { return on_top_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    shell::frmremote& model_;
    codepage::Codepage codepage_;
    std::function<bool()> program_ending_;
    QLabel* heading_ = nullptr;
    // Nine slots let the numbers 1 to 8 serve as indexes directly, with slot 0 left over. The
    // initialiser makes each slot null until the constructor fills it.
    QPushButton* buttons_[9] = {};
    QCheckBox* on_top_ = nullptr;
    QPushButton* close_ = nullptr;
};

class frmChangeTelnet_View : public QDialog {
    Q_OBJECT
public:
    // The command comes by non-const reference, so the caller has to pass a string of its own and
    // not a temporary. The services are taken by value.
    frmChangeTelnet_View(std::string& telnet_command, shell::frmChangeTelnet::Services services,
                         codepage::Codepage codepage, QWidget* owner = nullptr);
    shell::frmChangeTelnet& Model() { return model_; }
    QPushButton* Button(int n) const { return buttons_[n]; }  // 1 cancel, 2 apply, 3 default, 4 browse
    QLineEdit* Parameters() const { return parameters_; }
    QCheckBox* Parameters_Check() const { return check_; }
    QLabel* Program() const { return program_; }

private:
    void refresh();
    shell::frmChangeTelnet model_;
    codepage::Codepage codepage_;
    QLabel* program_ = nullptr;
    QLineEdit* parameters_ = nullptr;
    QCheckBox* check_ = nullptr;
    // Five slots for the numbers 1 to 4, so that no caller has to subtract one; slot 0 has no
    // button.
    QPushButton* buttons_[5] = {};
};

class frmsetupwiz_View : public QWidget {
    Q_OBJECT
public:
    frmsetupwiz_View(shell::frmsetupwiz::Services services, const shell::Startup_Result& startup);
    ~frmsetupwiz_View() override;
    shell::frmsetupwiz& Model() { return model_; }
    void refresh();
    QPushButton* Next() const { return next_; }
    QPushButton* Close_Button() const { return close_; }
    QRadioButton* Yes() const { return yes_; }
    QRadioButton* No() const { return no_; }
    QTextBrowser* Pane() const { return pane_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    shell::frmsetupwiz model_;
    codepage::Codepage codepage_;
    std::string shown_;
    QTextBrowser* pane_ = nullptr;
    QRadioButton* yes_ = nullptr;
    QRadioButton* no_ = nullptr;
    QCheckBox* check_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* close_ = nullptr;
};

// The window is also the model's Tutorial_View: the model reaches it through Refresh, Set_On_Top
// and Take_Focus, while the window holds a plain reference to the model. The model belongs to
// Tool_Windows_Part and can outlive the window, for instance when the user closes it.
class frmtutorialwizard_View : public QWidget, public shell::Tutorial_View {
    Q_OBJECT
public:
    frmtutorialwizard_View(shell::frmtutorialwizard& model, const shell::Startup_Result& startup);
    ~frmtutorialwizard_View() override;
    void Refresh() override;
    void Set_On_Top(bool on_top) override;
    void Take_Focus() override;
    QPushButton* Next() const { return next_; }
    QTextBrowser* Pane() const { return pane_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    shell::frmtutorialwizard& model_;
    codepage::Codepage codepage_;
    std::string shown_;
    QLabel* heading_ = nullptr;
    QTextBrowser* pane_ = nullptr;
    QCheckBox* on_top_ = nullptr;
    QCheckBox* check_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* close_ = nullptr;
};

class frmpasteconfigs_View : public QWidget {
    Q_OBJECT
public:
    // Takes the model over. It must not be null, because Model() dereferences the pointer without
    // a test.
    explicit frmpasteconfigs_View(std::unique_ptr<shell::frmpasteconfigs> model);
    shell::frmpasteconfigs& Model() { return *model_; }
    QPlainTextEdit* Text() const { return text_; }
    QPushButton* Ok() const { return ok_; }

private:
    std::unique_ptr<shell::frmpasteconfigs> model_;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The tool windows of one main window. It is the main window's parts for the
// load's telnet-program and remote-toolbar steps and hands every other step
// to others.
class Tool_Windows_Part : public shell::Tool_Windows,
                          public Main_Window_Parts,
                          private shell::Wizard_Telnet,
                          private shell::Remote_Toolbar_Host {
public:
    // Neither the main window nor the other parts are owned here; both have to outlive this
    // object.
    Tool_Windows_Part(frmMain& main, Main_Window_Parts* others);
    ~Tool_Windows_Part() override;
    // The telnet part whose server the wizards use; null leaves them without.
    void set_telnet(Telnet_Access_Part* telnet) { telnet_ = telnet; }

    // ---- shell::Tool_Windows ----------------------------------------------------------
    void Show_Available_Commands() override;
    void Show_Telnet_Chooser() override;
    void Show_Lab_Browser(const std::string& page, int width_twips) override;
    void Show_Remote_Toolbar() override;
    void Unload_Remote_Toolbar() override;
    void Show_Setup_Wizard() override;
    void Show_Tutorial_Wizard(const std::string& mode_text) override;
    void Show_Paste_Window();

    // ---- Main_Window_Parts -------------------------------------------------------------
    void Initialize_STP_Interfaces_To_Defaults(frmDocument& window) override;
    void Find_Ports_That_Are_Connected(frmDocument& window) override;
    std::string Return_My_model_and_componenets(frmDocument& window) override;
    void Load_Patch_Panel() override;
    void Find_Telnet_Program(Strovan_State& state) override;
    void Enable_Telnet_Access(Strovan_State& state) override;
    // The overload with the state serves the main window; the private one with only a label serves
    // the wizards through Wizard_Telnet.
    void Open_Telnet_Session(Strovan_State& state, std::string& label) override;
    // This overload comes from Main_Window_Parts and takes a position in pixels, while the one
    // without arguments comes from shell::Tool_Windows. A change to either signature breaks its
    // override.
    void Show_Remote_Toolbar(int left_px, int top_px) override;
    // Leads to the same routine as the shell's request, so the toolbar is taken down in one way
    // whoever asks.
    void Unload_Remote_Toolbar_Window() override { Unload_Remote_Toolbar(); }
    void Main_Window_Reloading(Strovan_State& state) override;

    // ---- The windows (null when not open) ------------------------------------------------
    frmBrowser1* Browser() const { return browser_; }
    frmremote_View* Remote() const { return remote_; }
    frmChangeTelnet_View* Chooser() const { return chooser_; }
    frmsetupwiz_View* Setup_Wizard() const { return setup_; }
    frmtutorialwizard_View* Tutorial() const { return tutorial_view_; }
    // Returns a reference, so unlike the window accessors around it this has no null answer to
    // test for.
    shell::frmtutorialwizard& Tutorial_Model();
    frmpasteconfigs_View* Paste() const { return paste_; }

private:
    // shell::Wizard_Telnet
    void Open_Telnet_Session(std::string& label) override;
    void Close_Session(int16_t slot) override;
    void Standard_Interface() override;
    // shell::Remote_Toolbar_Host
    bool Main_Window_Visible() override;
    void Show_Main_Window() override;
    void Hide_Main_Window() override;
    void Popup_Device_Menu(int kind, int button) override;
    void Telnet_Interface() override;
    // The toolbar names no page and asks for a fixed width: 10000 twips are about 666 pixels at 96
    // dots per inch. The two-argument overload does the work.
    void Show_Lab_Browser() override { Show_Lab_Browser({}, 10000); }
    void Set_Remote_Mark(bool ticked) override;
    void Set_On_Top(bool on_top) override;

    // The gap is in twips, whereas Qt places windows in pixels, so it has to be converted before
    // use.
    void place_under_main(QWidget& window, int gap_twips);
    codepage::Codepage codepage() const;

    frmMain& main_;
    Main_Window_Parts* others_;
    Telnet_Access_Part* telnet_ = nullptr;
    std::unique_ptr<Pdf_Manual_Viewer> manual_;
    // The toolbar and tutorial windows refer to these two models. Those windows must be gone
    // before the models are destroyed or replaced.
    std::unique_ptr<shell::frmremote> remote_model_;
    std::unique_ptr<shell::frmtutorialwizard> tutorial_;
    // A QPointer does not own its widget: destroying or clearing it leaves the window alive. It
    // only guarantees that a window deleted elsewhere reads as null here, which the accessors
    // above pass on.
    QPointer<frmBrowser1> browser_;
    QPointer<frmremote_View> remote_;
    QPointer<frmChangeTelnet_View> chooser_;
    QPointer<frmsetupwiz_View> setup_;
    QPointer<frmtutorialwizard_View> tutorial_view_;
    QPointer<frmpasteconfigs_View> paste_;
};

}  // namespace ui
