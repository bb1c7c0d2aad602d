/*
 * Drives the updater's About box and its wizard window without a network or a user. Clients with
 * prepared answers stand in for the web, a manual timer service for the clock, and scripted
 * message boxes record what would have been shown. The tests call the window's own steps, such as
 * choose_proxy() and start_next(), and then read its public controls. The scripted boxes are local
 * to a test but installed globally, so they are uninstalled before the test ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/message_box.h"
#include "platform/test_support.h"
#include "platform/timer_service.h"
#include "platform/settings.h"
#include "updater/ui/updater_windows.h"
#include "../updater_support.h"

namespace {

// Never destroyed: Qt's own globals may be gone by the time statics are.
void application() {
    if (QApplication::instance()) return;
    // QApplication keeps references to argc and argv, so these are static and live as long as the
    // application does.
    static int argc = 1;
    static char name[] = "updater_ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// A client for which no request succeeds, enough for a test that never starts an update.
struct Idle_Client : updater::Http_Client {
    void set_proxy(const updater::Proxy_Settings&) override {}
    std::optional<std::string> open_url(const std::string&) override { return std::nullopt; }
    bool execute_get(const std::string&) override { return false; }
    bool still_executing() override { return false; }
    void wait() override {}
    std::optional<std::string> get_header(const std::string&) override { return std::nullopt; }
    std::string get_chunk(size_t) override { return {}; }
};

TEST(UpdaterAbout, CaptionVersionAndKeys) {
    application();
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    updater_ui::frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About Tesselt Updates");
    EXPECT_EQ(about.lblTitle->text(), "Tesselt Updates");
    EXPECT_EQ(about.lblVersion->text(), "Version 0.1 Build 0");
    EXPECT_TRUE(about.lblVersion->text().contains(" Build "));
    about.cmdSysInfo->click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "System Information Is Unavailable At This Time");
    // Either key must close the box. It is shown again in each pass because the key before it hid
    // it.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        about.show();
        QTest::keyClick(&about, key);
        EXPECT_FALSE(about.isVisible());
    }
    platform::set_message_boxes(nullptr);
}

TEST(UpdateWizard, ProxyBoxesFollowTheKind) {
    application();
    platform::testing::ScopedSuiteFolders folders;
    Idle_Client client;
    platform::ManualTimerService timers;
    updater_ui::frm_available window(folders.home().string() + "/", client, timers);
    EXPECT_EQ(window.windowTitle(), "Tesselt Updates");
    EXPECT_FALSE(window.txt_proxyip->isEnabled());
    // The kinds differ in what they ask for: 3 opens the user name and password, 1 opens the
    // address but shuts those two again.
    window.choose_proxy(3);
    EXPECT_TRUE(window.txt_username->isEnabled() && window.txt_password->isEnabled());
    window.choose_proxy(1);
    EXPECT_TRUE(window.txt_proxyip->isEnabled());
    EXPECT_FALSE(window.txt_username->isEnabled() || window.txt_password->isEnabled());
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    // No such kind: a message appears and the choice made before it, kind 1, stays in force, so
    // the address box is still enabled.
    window.choose_proxy(7);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Invalid Selection");
    EXPECT_TRUE(window.txt_proxyip->isEnabled());
    platform::set_message_boxes(nullptr);
}

TEST(UpdateWizard, NothingOfferedLeavesOnlyExit) {
    application();
    platform::testing::ScopedSuiteFolders folders;
    platform::ScriptedMessageBoxes boxes;
    platform::set_message_boxes(&boxes);
    updater_test::Test_Key key;
    // The list is accepted by its signature, so the public half of the key that signs it below is
    // stored before the update starts.
    ASSERT_TRUE(platform::SaveSetting("Tesselt Updates", "Settings", "PublicKey", key.public_base64()));
    updater_test::write_text(folders.home() / "updates.ini",
                             "[general]\r\nurl=http://127.0.0.1:1/\r\nnumberofproducts=1\r\n"
                             "[product1]\r\nname=Demo\r\nversion=2.1\r\npath=\r\n");
    updater_test::Scripted_Client client;
    const std::string list = "[general]\nnumberofproducts=0\n";
    // The addresses are the url of the local updates.ini plus the file name, with the signature
    // beside it under .sig.
    client.bodies["http://127.0.0.1:1/updates.ini"] = list;
    client.bodies["http://127.0.0.1:1/updates.ini.sig"] = key.sign(list);
    platform::ManualTimerService timers;
    updater_ui::frm_available window(folders.home().string() + "/", client, timers);
    // The whole fetch runs inside this call, so the results can be read right after it. The signed
    // list is valid but offers no products, which is reported as information, not as a failure.
    window.start_next();
    EXPECT_EQ(window.lbl_selectupdates->text(),
              "There are currently no updates to select.  Click Exit to close the program.");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "There are currently no updates available");
    EXPECT_EQ(boxes.shown()[0].icon, platform::MessageIcon::Information);
    // With nothing to choose, the way forward is shut and the exit is open; the total download
    // time of no products is 0.0.
    EXPECT_TRUE(window.cmd_finish->isEnabled());
    EXPECT_FALSE(window.cmd_availableNext->isEnabled());
    EXPECT_EQ(window.lbl_totdltime->text(), "0.0");
    platform::set_message_boxes(nullptr);
}

}  // namespace
