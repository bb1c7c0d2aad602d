#pragma once
// Rigcheck's two windows as Qt draws them: frmSystemCheck, the main window with
// one row per component, and frmDialog, the search window with its bar. Both only
// draw what checker::System_Check decides.

#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "checker/system_check.h"

class QLabel;
class QPushButton;

namespace checker_ui {

class Rigcheck_Windows;

// Twips as pixels, 15 to one.
int pixels(int twips);

class frmDialog : public QWidget {
    Q_OBJECT
public:
    frmDialog();
    void draw_bar(const checker::Bar_Layout& bar);
    QLabel* lblBlue() const { return blue_; }
    QLabel* lblWhite() const { return white_; }

protected:
    bool event(QEvent* event) override;

private:
    QLabel* text_ = nullptr;
    QLabel* blue_ = nullptr;
    QLabel* white_ = nullptr;
};

class frmSystemCheck : public QWidget {
    Q_OBJECT
public:
    explicit frmSystemCheck(Rigcheck_Windows& windows);
    void lay_out(const checker::Main_Layout& layout);

    QLabel* lblNote() const { return note_; }
    QPushButton* cmdPerform() const { return perform_; }
    // Row i's controls; rows are made when a layout needs them.
    int row_count() const { return static_cast<int>(names_.size()); }
    QLabel* lblDisplayName(int i) const { return names_.at(i); }
    QLabel* imgCheck(int i) const { return checks_.at(i); }
    QPushButton* cmdAcquire(int i) const { return acquires_.at(i); }
    // The mark a row shows: true for the found mark.
    bool shows_found_mark(int i) const { return marks_found_.at(i); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void make_row();
    QWidget* rule(int top, bool light);

    Rigcheck_Windows& windows_;
    QLabel* note_ = nullptr;
    QPushButton* perform_ = nullptr;
    QWidget* line3_ = nullptr;
    QWidget* line4_ = nullptr;
    std::vector<QLabel*> names_, checks_;
    std::vector<QPushButton*> acquires_;
    std::vector<bool> marks_found_;
};

class Rigcheck_Windows : public QObject, public checker::Rigcheck_View {
    Q_OBJECT
public:
    explicit Rigcheck_Windows(checker::Rigcheck_Services services);
    ~Rigcheck_Windows() override;

    // Loads the search window (hidden), then the main window, which runs the check.
    void Start_Rigcheck();

    checker::System_Check& check() { return check_; }
    frmSystemCheck& main_window() { return *main_; }
    frmDialog& dialog() { return *dialog_; }
    bool unloaded() const { return unloaded_; }
    // Called after the bar is drawn, with its percentage (for pictures of a check).
    void on_bar_drawn(std::function<void(int)> handler) { bar_drawn_ = std::move(handler); }

    // Rigcheck_View
    void show_main() override;
    void hide_main() override;
    void lay_out(const checker::Main_Layout& layout) override;
    void center_main() override;
    void show_dialog() override;
    void unload_dialog() override;
    void draw_bar(const checker::Bar_Layout& bar) override;
    void pump_events() override;
    void unload_all() override;

signals:
    // Every window is gone: the program ends.
    void all_unloaded();

private:
    std::unique_ptr<frmDialog> dialog_;
    std::unique_ptr<frmSystemCheck> main_;
    checker::System_Check check_;
    std::function<void(int)> bar_drawn_;
    bool unloaded_ = false;
};

}  // namespace checker_ui
