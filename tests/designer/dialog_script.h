#pragma once
// Steps a user takes in the designer's modal dialogs, for the window tests that
// open them through the program: each step runs when its dialog is the active
// modal window; and the clicks those steps are made of.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace dialog_steps {

// Steps a user takes in the modal dialogs, each run when its dialog is the
// active modal window.
class Dialog_Script {
public:
    struct Step {
        std::string dialog;
        std::function<void(QWidget*)> act;
    };
    void add(std::string dialog, std::function<void(QWidget*)> act) { steps_.push_back({std::move(dialog), std::move(act)}); }
    // Starts the action and runs events until every step ran and no dialog is left.
    // A dialog the steps do not expect is ended after 30 seconds, so the
    // test fails instead of waiting for ever in its modal loop.
    bool run(const std::function<void()>& start) {
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        poll();
        start();
        while ((!steps_.empty() || QApplication::activeModalWidget()) && std::chrono::steady_clock::now() < deadline_)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        QApplication::processEvents();
        const bool done = steps_.empty();
        steps_.clear();
        return done;
    }

private:
    void poll() {
        if (steps_.empty() && !QApplication::activeModalWidget()) return;
        QTimer::singleShot(20, &context_, [this] {
            // The next look is booked first: a step may open a nested dialog.
            poll();
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && std::chrono::steady_clock::now() > deadline_) {
                ADD_FAILURE() << modal->objectName().toStdString() << " is shown while the steps wait for "
                              << (steps_.empty() ? std::string("none") : steps_.front().dialog);
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(QDialog::Rejected);
                return;
            }
            if (!modal || steps_.empty() || modal->objectName().toStdString() != steps_.front().dialog) return;
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step.act(modal);
        });
    }
    std::deque<Step> steps_;
    std::chrono::steady_clock::time_point deadline_;
    // Ends the looks still booked when the script goes.
    QObject context_;
};

template <class T>
T* child(QWidget* dialog, const char* name) {
    T* found = dialog->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

inline void click_line(QWidget* dialog, const char* list_name, const std::string& text) {
    QListWidget* list = child<QListWidget>(dialog, list_name);
    if (!list) return;
    const auto items = list->findItems(QString::fromStdString(text), Qt::MatchExactly);
    if (items.empty()) {
        std::string all;
        for (int i = 0; i < list->count(); ++i) all += "|" + list->item(i)->text().toStdString();
        FAIL() << list_name << ": " << text << " not in " << all;
    }
    list->scrollToItem(items[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
}

inline std::vector<std::string> lines(QWidget* dialog, const char* list_name) {
    std::vector<std::string> found;
    if (QListWidget* list = child<QListWidget>(dialog, list_name))
        for (int i = 0; i < list->count(); ++i) found.push_back(list->item(i)->text().toStdString());
    return found;
}

// A click on an option's circle.
inline void choose(QWidget* dialog, const char* option) {
    if (QRadioButton* b = child<QRadioButton>(dialog, option))
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

inline void press(QWidget* dialog, const char* button) {
    if (QPushButton* b = child<QPushButton>(dialog, button)) QTest::mouseClick(b, Qt::LeftButton);
}

// One end picked on the dialog's page and Next (or Finish) pressed.
inline void pick_end(QWidget* dialog, const std::string& device, const std::string& port) {
    click_line(dialog, "lstAvailableDevices", device);
    click_line(dialog, "lstInterfaces", port);
    press(dialog, "cmdNext");
}

}  // namespace dialog_steps
