// A headless run stopped from outside (Ctrl-C, SIGTERM) keeps what was typed:
// it writes the configuration set of every device and says where, and the one
// step the README gives (run.sh --resume: resume.ini copied to load.ini)
// brings every device back at the next start, stations included, and each
// router's saved configuration as it was saved: a router saved and then
// changed comes back changed, with the saved text as its startup
// configuration; a router with nothing saved still has nothing saved.

#include <gtest/gtest.h>

#include <QProcess>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/safe_path.h"
#include "platform/settings.h"
#include "platform/test_support.h"
#include "platform/window_presence.h"
#include "tests/e2e/e2e_support.h"
#include "tests/e2e/telnet_client.h"

namespace {

namespace fs = std::filesystem;

class Stop_Keeps_Work : public e2e::Telnet_Mode_Test {
protected:
    // Starts the program with its stderr kept for the test.
    void start_keeping_stderr() {
        strovan = std::make_unique<QProcess>();
        ASSERT_TRUE(e2e::start_headless(*strovan, program, folders.home()));
        ASSERT_TRUE(e2e::Wait_For_Telnet_Port(*strovan, port)) << strovan->readAllStandardError().toStdString();
    }
};

TEST_F(Stop_Keeps_Work, AStoppedRunLeavesASetThatTheResumeStepBringsBack) {
    struct Round {
        int signal;
        const char* name;
        std::string router_address;  // R1's Ethernet0, PC1's gateway
        std::string pc1_address;
        std::string pc2_gateway;
    };
    const Round rounds[] = {
        {SIGINT, "Ctrl-C", "192.168.1.1", "192.168.1.50", "10.2.2.1"},
        {SIGTERM, "SIGTERM", "192.168.5.1", "192.168.5.77", "10.7.7.1"},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        fs::remove_all(folders.home() / "autosave");
        fs::remove_all(folders.home() / "kept");
        use_topology(e2e::Two_2501s_Topology("0"));
        start_keeping_stderr();

        {
            std::unique_ptr<e2e::Telnet_Client> r1 = console_of(1);
            type_all(*r1, {"enable", "configure terminal", "hostname Saved1", "interface ethernet 0",
                           "ip address " + round.router_address + " 255.255.255.0", "no shutdown", "end"});
            ASSERT_TRUE(r1->wait_for("Saved1#"));
            EXPECT_NE(run(*r1, "copy running-config startup-config", "Saved1#").find("[OK]"), std::string::npos);
            // Changed after the save and never saved again.
            type_all(*r1, {"configure terminal", "hostname Kept1", "end"});
            ASSERT_TRUE(r1->wait_for("Kept1#"));
            std::unique_ptr<e2e::Telnet_Client> pc1 = console_of(3);
            type_all(*pc1, {"ipconfig /ip " + round.pc1_address + " 255.255.255.0",
                            "ipconfig /dg " + round.router_address});
            std::unique_ptr<e2e::Telnet_Client> pc2 = console_of(4);
            type_all(*pc2, {"ipconfig /dg " + round.pc2_gateway});
            run(*pc2, "ipconfig", "C:>");
        }

        ::kill(static_cast<pid_t>(strovan->processId()), round.signal);
        ASSERT_TRUE(strovan->waitForFinished(e2e::end_timeout_ms));
        EXPECT_EQ(strovan->exitCode(), 0);
        const std::string said = strovan->readAllStandardError().toStdString();
        const fs::path resume = folders.home() / "kept" / "resume.ini";
        ASSERT_TRUE(fs::exists(resume)) << said;
        const std::string note = platform::read_whole_file(resume).value_or("");
        const std::size_t at = note.find("LoadNWC=");
        ASSERT_NE(at, std::string::npos) << note;
        const std::string set = note.substr(at + 8, note.find("\r\n", at) - at - 8);
        EXPECT_NE(said.find("is saved in " + set), std::string::npos) << said;
        EXPECT_NE(said.find("./run.sh --resume"), std::string::npos) << said;
        EXPECT_TRUE(fs::exists(set));

        // The documented step, then a start as run.sh makes it.
        fs::copy_file(resume, folders.home() / "load.ini", fs::copy_options::overwrite_existing);
        start_keeping_stderr();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::exists(folders.home() / "load.ini"); }, e2e::start_timeout_ms));
        // The lab comes back as its devices come up: each console at its
        // user prompt.
        std::unique_ptr<e2e::Telnet_Client> r1 = e2e::Wait_For_Device_Console(port, 1, "Kept1>", e2e::start_timeout_ms);
        ASSERT_NE(r1, nullptr);
        run(*r1, "enable", "Kept1#");
        EXPECT_NE(run(*r1, "show running-config", "Kept1#").find(" ip address " + round.router_address + " 255.255.255.0"),
                  std::string::npos);
        const std::string saved = run(*r1, "show startup-config", "Kept1#");
        EXPECT_NE(saved.find("hostname Saved1"), std::string::npos) << saved;
        EXPECT_NE(saved.find(" ip address " + round.router_address + " 255.255.255.0"), std::string::npos) << saved;
        EXPECT_EQ(saved.find("Kept1\r\n"), std::string::npos) << saved;
        std::unique_ptr<e2e::Telnet_Client> r2 = e2e::Wait_For_Device_Console(port, 2, "Router>", e2e::start_timeout_ms);
        ASSERT_NE(r2, nullptr);
        run(*r2, "enable", "Router#");
        const std::string r2_saved = run(*r2, "show startup-config", "Router#");
        EXPECT_NE(r2_saved.find("Non-volatile configuration memory is not present"), std::string::npos) << r2_saved;
        std::unique_ptr<e2e::Telnet_Client> pc1 = e2e::Wait_For_Device_Console(port, 3, "C:>", e2e::start_timeout_ms);
        ASSERT_NE(pc1, nullptr);
        const std::string pc1_shown = run(*pc1, "ipconfig", "C:>");
        EXPECT_NE(pc1_shown.find("IP Address. . . . . . . . . . . . : " + round.pc1_address), std::string::npos)
            << pc1_shown;
        EXPECT_NE(pc1_shown.find("Default Gateway . . . . . . . . . : " + round.router_address), std::string::npos)
            << pc1_shown;
        std::unique_ptr<e2e::Telnet_Client> pc2 = e2e::Wait_For_Device_Console(port, 4, "C:>", e2e::start_timeout_ms);
        ASSERT_NE(pc2, nullptr);
        EXPECT_NE(run(*pc2, "ipconfig", "C:>").find("Default Gateway . . . . . . . . . : " + round.pc2_gateway),
                  std::string::npos);
        // The station answers its own commands again and reaches its gateway
        // once the link is up.
        const std::string pinged =
            e2e::Run_Until(*pc1, "ping " + round.router_address, "C:>", "Reply from " + round.router_address, 30);
        EXPECT_NE(pinged.find("Reply from " + round.router_address), std::string::npos) << pinged;

        r1.reset();
        r2.reset();
        pc1.reset();
        pc2.reset();
        ::kill(static_cast<pid_t>(strovan->processId()), SIGTERM);
        ASSERT_TRUE(strovan->waitForFinished(e2e::end_timeout_ms));
        e2e::remove_instance_socket();
    }
}

// The step ./run.sh --resume <folder> takes: the kept folder's own files
// handed to the next start.
void hand_in_kept_folder(const fs::path& suite, const fs::path& folder) {
    QProcess hand_in;
    hand_in.start("bash", {QString::fromStdString(TESSELT_SOURCE_DIR "/scripts/resume-lab.sh"),
                           QString::fromStdString(suite.string()), QString::fromStdString(folder.string())});
    ASSERT_TRUE(hand_in.waitForFinished(e2e::end_timeout_ms));
    ASSERT_EQ(hand_in.exitCode(), 0) << hand_in.readAllStandardError().toStdString();
}

// The work a lab holds: R1 saved as Saved<tag> with its Ethernet address and
// then renamed <tag>1, R2 named <tag>2 and never saved, PC1's address and
// gateway, PC2's gateway.
struct Lab_Work {
    std::string tag;
    std::string router_address;
    std::string pc1_address;
    std::string pc2_gateway;
};

class Kept_Lab_Rows : public Stop_Keeps_Work {
protected:
    void TearDown() override {
        platform::SaveSetting("tesselttest", "Strovan", "savetimer", "");
        Stop_Keeps_Work::TearDown();
    }
    fs::path home() { return folders.home(); }
    void fresh_folders() {
        for (const char* name : {"kept", "autosave", "load.ini", "load.txt", "lab.top"}) fs::remove_all(home() / name);
    }
    // A plain start of the two-router lab, as ./run.sh hands it in.
    void start_lab() {
        use_topology(e2e::Two_2501s_Topology("0"));
        start_keeping_stderr();
    }
    // Device n's console at its prompt, user or privileged (a resumed router's).
    std::unique_ptr<e2e::Telnet_Client> prompt_of(int n) {
        auto client = std::make_unique<e2e::Telnet_Client>(port, e2e::end_timeout_ms);
        EXPECT_TRUE(client->wait_for(e2e::kDeviceMenuEnd)) << client->screen();
        client->mark();
        client->send(std::to_string(n) + "\r\n");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const std::string seen = client->since_mark();
                return seen.find('>') != std::string::npos || seen.find('#') != std::string::npos;
            },
            e2e::end_timeout_ms))
            << client->since_mark();
        client->mark();
        return client;
    }
    void type_work(const Lab_Work& w) {
        std::unique_ptr<e2e::Telnet_Client> r1 = prompt_of(1);
        type_all(*r1, {"enable", "configure terminal", "hostname Saved" + w.tag, "interface ethernet 0",
                       "ip address " + w.router_address + " 255.255.255.0", "no shutdown", "end"});
        ASSERT_TRUE(r1->wait_for("Saved" + w.tag + "#"));
        EXPECT_NE(run(*r1, "copy running-config startup-config", "Saved" + w.tag + "#").find("[OK]"), std::string::npos);
        type_all(*r1, {"configure terminal", "hostname " + w.tag + "1", "end"});
        ASSERT_TRUE(r1->wait_for(w.tag + "1#"));
        std::unique_ptr<e2e::Telnet_Client> r2 = prompt_of(2);
        type_all(*r2, {"enable", "configure terminal", "hostname " + w.tag + "2", "end"});
        ASSERT_TRUE(r2->wait_for(w.tag + "2#"));
        std::unique_ptr<e2e::Telnet_Client> pc1 = console_of(3);
        type_all(*pc1, {"ipconfig /ip " + w.pc1_address + " 255.255.255.0", "ipconfig /dg " + w.router_address});
        std::unique_ptr<e2e::Telnet_Client> pc2 = console_of(4);
        type_all(*pc2, {"ipconfig /dg " + w.pc2_gateway});
        run(*pc2, "ipconfig", "C:>");
    }
    // Stops the run with a signal; what it said.
    std::string stop(int signal) {
        ::kill(static_cast<pid_t>(strovan->processId()), signal);
        EXPECT_TRUE(strovan->waitForFinished(e2e::end_timeout_ms));
        e2e::remove_instance_socket();
        return strovan->readAllStandardError().toStdString();
    }
    // ./run.sh --resume: the kept topology in load.txt, resume.ini as load.ini.
    void resume() {
        const fs::path note = home() / "kept" / "resume.ini";
        ASSERT_TRUE(fs::exists(note));
        const std::string text = platform::read_whole_file(note).value_or("");
        const std::size_t at = text.find("Top=");
        ASSERT_NE(at, std::string::npos) << text;
        std::ofstream(home() / "load.txt", std::ios::binary) << text.substr(at + 4, text.find("\r\n", at) - at - 4) << "\n";
        fs::copy_file(note, home() / "load.ini", fs::copy_options::overwrite_existing);
        start_keeping_stderr();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::exists(home() / "load.ini"); }, e2e::start_timeout_ms));
    }
    // The set resume.ini names, device n's file.
    std::string kept_device_file(int n) {
        const std::string text = platform::read_whole_file(home() / "kept" / "resume.ini").value_or("");
        const std::size_t at = text.find("LoadNWC=");
        if (at == std::string::npos) return {};
        const fs::path set = text.substr(at + 8, text.find("\r\n", at) - at - 8);
        return platform::read_whole_file(set.parent_path() / ("r" + std::to_string(n) + ".rtr")).value_or("");
    }
    // Every device's running and saved configuration as the work left them.
    void expect_work(const Lab_Work& w) {
        // A loaded set leaves each console at its user prompt, as a restart does.
        std::unique_ptr<e2e::Telnet_Client> r1 = e2e::Wait_For_Device_Console(port, 1, w.tag + "1>", e2e::start_timeout_ms);
        ASSERT_NE(r1, nullptr) << strovan->state() << strovan->readAllStandardError().toStdString();
        run(*r1, "enable", w.tag + "1#");
        EXPECT_NE(run(*r1, "show running-config", w.tag + "1#").find(" ip address " + w.router_address + " 255.255.255.0"),
                  std::string::npos);
        const std::string saved = run(*r1, "show startup-config", w.tag + "1#");
        EXPECT_NE(saved.find("hostname Saved" + w.tag), std::string::npos) << saved;
        EXPECT_NE(saved.find(" ip address " + w.router_address + " 255.255.255.0"), std::string::npos) << saved;
        std::unique_ptr<e2e::Telnet_Client> r2 = e2e::Wait_For_Device_Console(port, 2, w.tag + "2>", e2e::start_timeout_ms);
        ASSERT_NE(r2, nullptr);
        run(*r2, "enable", w.tag + "2#");
        const std::string r2_saved = run(*r2, "show startup-config", w.tag + "2#");
        EXPECT_NE(r2_saved.find("Non-volatile configuration memory is not present"), std::string::npos) << r2_saved;
        std::unique_ptr<e2e::Telnet_Client> pc1 = e2e::Wait_For_Device_Console(port, 3, "C:>", e2e::start_timeout_ms);
        ASSERT_NE(pc1, nullptr);
        const std::string pc1_shown = run(*pc1, "ipconfig", "C:>");
        EXPECT_NE(pc1_shown.find("IP Address. . . . . . . . . . . . : " + w.pc1_address), std::string::npos) << pc1_shown;
        EXPECT_NE(pc1_shown.find("Default Gateway . . . . . . . . . : " + w.router_address), std::string::npos)
            << pc1_shown;
        std::unique_ptr<e2e::Telnet_Client> pc2 = e2e::Wait_For_Device_Console(port, 4, "C:>", e2e::start_timeout_ms);
        ASSERT_NE(pc2, nullptr);
        const std::string pc2_shown = run(*pc2, "ipconfig", "C:>");
        EXPECT_NE(pc2_shown.find("Default Gateway . . . . . . . . . : " + w.pc2_gateway), std::string::npos) << pc2_shown;
    }
    void wait_for_autosave() {
        const fs::path autosave = home() / "autosave";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                std::error_code error;
                for (const fs::directory_entry& day : fs::directory_iterator(autosave, error))
                    if (fs::exists(day.path() / "r.nwc")) return true;
                return false;
            },
            e2e::start_timeout_ms));
    }
};

// Each row keeps a lab by a stop, then takes an ordinary next step, and ends
// with ./run.sh --resume: every device's running and saved configuration is
// the kept lab's.
TEST_F(Kept_Lab_Rows, TheKeptLabSurvivesTheNextSteps) {
    const Lab_Work first{"Kept", "192.168.1.1", "192.168.1.50", "10.2.2.1"};
    const Lab_Work second{"Later", "192.168.9.1", "192.168.9.77", "10.8.8.1"};
    struct Row {
        const char* name;
        std::function<void()> next_step;
    };
    const Row rows[] = {
        {"a plain start, then a stop with nothing typed",
         [&] {
             start_lab();
             QByteArray said;
             EXPECT_TRUE(e2e::wait_for_stderr(*strovan, said, "./run.sh --resume", e2e::start_timeout_ms));
             EXPECT_TRUE(said.contains("A kept lab exists")) << said.toStdString();
             const std::string stopped = stop(SIGINT);
             EXPECT_NE(stopped.find("nothing was changed in this run"), std::string::npos) << stopped;
         }},
        {"a resumed run with a 1-second autosave, then kill -9",
         [&] {
             platform::SaveSetting("tesselttest", "Strovan", "savetimer", "1");
             resume();
             expect_work(first);
             wait_for_autosave();
             stop(SIGKILL);
         }},
        {"a second lab the same day, autosaved and ended by kill -9",
         [&] {
             platform::SaveSetting("tesselttest", "Strovan", "savetimer", "1");
             e2e::hand_in_sample_topology(program, home());
             start_keeping_stderr();
             std::unique_ptr<e2e::Telnet_Client> r1 = console_of(1);
             type_all(*r1, {"enable", "configure terminal", "hostname Other1", "end"});
             ASSERT_TRUE(r1->wait_for("Other1#"));
             r1.reset();
             wait_for_autosave();
             stop(SIGKILL);
             platform::SaveSetting("tesselttest", "Strovan", "savetimer", "");
         }},
        {"SIGTERM then SIGKILL during the stop's save",
         [&] {
             resume();
             type_work(second);
             ::kill(static_cast<pid_t>(strovan->processId()), SIGTERM);
             stop(SIGKILL);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fresh_folders();
        start_lab();
        type_work(first);
        const std::string said = stop(SIGINT);
        ASSERT_NE(said.find("is saved in "), std::string::npos) << said;

        row.next_step();
        if (strovan->state() != QProcess::NotRunning) stop(SIGKILL);
        // What resume.ini names is whole: the lab the first stop kept, or the
        // whole of the one a later stop finished.
        const bool later = kept_device_file(1).find("hostname Later1") != std::string::npos;
        resume();
        expect_work(later ? second : first);
        stop(SIGTERM);
    }
}

// A kept lab that cannot be brought back whole is refused at the resume, with
// the device and the file named with its reason on the terminal and in the
// log, and nothing of it loaded: each row damages the kept folder (or a copy
// of it handed in as ./run.sh --resume <folder> hands it) as a student's
// copy or a half-written disk may. The run it leaves is not kept over it.
TEST_F(Kept_Lab_Rows, ADamagedKeptLabIsRefusedAndStaysTheKeptLab) {
    fresh_folders();
    start_lab();
    type_work({"Kept", "192.168.1.1", "192.168.1.50", "10.2.2.1"});
    stop(SIGINT);
    const std::string note = platform::read_whole_file(home() / "kept" / "resume.ini").value_or("");
    const std::size_t at = note.find("LoadNWC=");
    ASSERT_NE(at, std::string::npos);
    const fs::path kept = fs::path(note.substr(at + 8, note.find("\r\n", at) - at - 8)).parent_path();
    const std::string r1 = platform::read_whole_file(kept / "r1.rtr").value_or("");
    const std::size_t cut = r1.find("ip address");
    ASSERT_NE(cut, std::string::npos) << r1;
    ASSERT_TRUE(fs::exists(kept / "startup" / "r1.rtr"));
    const fs::path untouched = home() / "untouched";
    fs::copy(kept, untouched, fs::copy_options::recursive);

    struct Row {
        const char* name;
        std::function<void(const fs::path& folder)> damage;
        const char* named;  // the file and its reason, as said
        bool copy;          // handed in as a copy of the folder, by its own note
    };
    const auto write = [](const fs::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    };
    // Cut at the line end after the hostname line, as in the kept lab R1 came
    // back from with its hostname and host table and nothing after them.
    const std::size_t after_hostname = r1.find('\n', r1.find("hostname")) + 1;
    const std::string saved = platform::read_whole_file(kept / "startup" / "r1.rtr").value_or("");
    const std::size_t before_saved_hostname = saved.find("hostname");
    ASSERT_NE(before_saved_hostname, std::string::npos) << saved;
    const char* cut_router = "r1.rtr is cut off: it ends before its closing \"end\" line";
    const Row rows[] = {
        {"r1.rtr cut within a line", [&](const fs::path& f) { write(f / "r1.rtr", r1.substr(0, cut + 5)); }, cut_router,
         false},
        {"r1.rtr cut at the line end after its hostname line",
         [&](const fs::path& f) { write(f / "r1.rtr", r1.substr(0, after_hostname)); }, cut_router, false},
        {"r1.rtr of blank lines only", [&](const fs::path& f) { write(f / "r1.rtr", "\r\n\r\n\r\n"); }, cut_router, true},
        {"R1's saved configuration cut before its hostname line",
         [&](const fs::path& f) { write(f / "startup" / "r1.rtr", saved.substr(0, before_saved_hostname)); },
         "startup/r1.rtr is cut off: it ends before its closing \"end\" line (its saved configuration)", true},
        {"R1's saved configuration deleted", [&](const fs::path& f) { fs::remove(f / "startup" / "r1.rtr"); },
         "startup/r1.rtr is missing (its saved configuration)", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path copied = home() / "copied lab";
        fs::remove_all(copied);
        if (row.copy) {
            fs::copy(kept, copied, fs::copy_options::recursive);
            row.damage(copied);
            hand_in_kept_folder(home(), copied);
            start_keeping_stderr();
        } else {
            row.damage(kept);
            resume();
        }
        QByteArray said;
        EXPECT_TRUE(e2e::wait_for_stderr(*strovan, said, row.named, e2e::start_timeout_ms)) << said.toStdString();
        EXPECT_TRUE(said.contains(QByteArray("R1 (device 1): ") + row.named)) << said.toStdString();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return platform::read_whole_file(home() / "Strovan.log").value_or("").find(row.named) !=
                       std::string::npos;
            },
            e2e::start_timeout_ms));
        // Nothing of the lab is loaded: both routers as the topology made them.
        for (int n : {1, 2}) {
            std::unique_ptr<e2e::Telnet_Client> blank = e2e::Wait_For_Device_Console(port, n, "Router>", e2e::start_timeout_ms);
            EXPECT_NE(blank, nullptr) << n;
        }
        const std::string stopped = stop(SIGINT);
        EXPECT_NE(stopped.find("nothing was changed in this run"), std::string::npos) << stopped;
        EXPECT_EQ(platform::read_whole_file(home() / "kept" / "resume.ini").value_or(""), note);
        fs::remove(home() / "Strovan.log");
        fs::remove_all(kept);
        fs::copy(untouched, kept, fs::copy_options::recursive);
    }
}

// A lab handed to a running one (as Drillbook hands it) keeps the running
// lab's work first: ./run.sh --resume brings that back afterwards.
TEST_F(Kept_Lab_Rows, AHandOffKeepsTheRunningLabsWork) {
    fresh_folders();
    start_lab();
    const Lab_Work work{"Ran", "192.168.4.1", "192.168.4.40", "10.4.4.1"};
    type_work(work);
    std::ofstream(home() / "load.ini", std::ios::binary)
        << "[General]\r\nTop=" << (program / "sample.top").string() << "\r\n";
    EXPECT_TRUE(QTest::qWaitFor([&] { return kept_device_file(1).find("hostname Ran1") != std::string::npos; },
                                e2e::start_timeout_ms));
    // The new lab runs.
    std::unique_ptr<e2e::Telnet_Client> sample = e2e::Wait_For_Device_Console(port, 1, "Router>", e2e::start_timeout_ms);
    EXPECT_NE(sample, nullptr);
    sample.reset();
    stop(SIGKILL);
    resume();
    expect_work(work);
    stop(SIGTERM);
}

}  // namespace

namespace {

// The window's own quit (File > Exit, the close box; here the close another
// program asks of the window, which is the close box's) ends a changed lab as
// a stop does: its work is kept first and the run says where, and ./run.sh
// --resume brings it back. (Load Gridplan by hand needs a file dialog, so its
// row is a window test: tests/ui/leaving_lab_test.cpp.)
TEST_F(Kept_Lab_Rows, ClosingTheWindowKeepsTheChangedLabAndSaysWhere) {
    fresh_folders();
    start_lab();
    const Lab_Work work{"Left", "192.168.6.1", "192.168.6.60", "10.6.6.1"};
    type_work(work);
    const std::vector<std::string> titles = platform::window_presence::list_titles();
    ASSERT_EQ(titles.size(), 1u);
    ASSERT_TRUE(platform::window_presence::post(titles.front(), "close"));
    ASSERT_TRUE(strovan->waitForFinished(e2e::end_timeout_ms));
    e2e::remove_instance_socket();
    EXPECT_EQ(strovan->exitCode(), 0);
    const std::string said = strovan->readAllStandardError().toStdString();
    const std::string note = platform::read_whole_file(home() / "kept" / "resume.ini").value_or("");
    const std::size_t at = note.find("LoadNWC=");
    ASSERT_NE(at, std::string::npos) << said;
    EXPECT_NE(said.find("is saved in " + note.substr(at + 8, note.find("\r\n", at) - at - 8)), std::string::npos)
        << said;
    resume();
    expect_work(work);
    stop(SIGTERM);
}

// A 5002 (device 1) beside a 2950 (device 2), 2/1 to Fa0/1, and a station on
// the 2950: the 5002's uplink hears the 2950's spanning tree.
const char kCatBesideA2950[] =
    "[General]\r\nNumberOfRouters= 0\r\nNumberOfSwitches= 2\r\nNumberOfPCs= 1\r\nNumberOfConnectors= 2\r\n"
    "[Switch1]\r\nHostname=Switch 1\r\nDevicename=SW1\r\nSeries=5000\r\nModel=5002\r\nEthernet= 0\r\n"
    "FastEthernet= 14\r\nGigabitEthernet= 0\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
    "[Switch2]\r\nHostname=Switch 2\r\nDevicename=SW2\r\nSeries=2900\r\nModel=2950\r\nEthernet= 0\r\n"
    "FastEthernet= 12\r\nGigabitEthernet= 2\r\nToken= 0\r\nSerial= 0\r\nBri= 0\r\n"
    "[PC1]\r\nName=PC 1\r\nDevicename=PC1\r\n"
    "[Connector1]\r\ndev1name=Switch 1\r\ndev2name=Switch 2\r\ndev1interface=Fa 2/1\r\n"
    "connectortype=Ethernet\r\ndev2interface=Fast Ethernet 0/1\r\ncaption=S1-S2\r\n"
    "[Connector2]\r\ndev1name=PC 1\r\ndev2name=Switch 2\r\ndev1interface=Ethernet 0\r\nconnectortype=Ethernet\r\n"
    "dev2interface=Fast Ethernet 0/2\r\ncaption=PC1-S2\r\n";

class Kept_Switch_Lab : public Kept_Lab_Rows {
protected:
    // The 5002's console taken to its privileged prompt; name: "Console", or
    // the system name typed.
    std::unique_ptr<e2e::Telnet_Client> cat_console(const std::string& name) {
        std::unique_ptr<e2e::Telnet_Client> cat = console_of(1);
        run(*cat, "", name + ">");
        run(*cat, "enable", "Enter password:");
        run(*cat, "", name + "> (enable) ");
        return cat;
    }
    // Until the 5002's uplink has heard the 2950's spanning tree (a root that
    // is the other switch), or the 2950 took the 5002 for its root (2/1
    // forwarding, nothing heard there); a cost heard is written at once.
    void wait_for_the_tree(e2e::Telnet_Client& cat, const std::string& prompt) {
        const auto settled = [&] {
            const std::string tree = run(cat, "show spantree", prompt);
            const std::size_t own = tree.find("Bridge ID MAC ADDR          ");
            const std::size_t root = tree.find("Designated Root             ");
            if (own == std::string::npos || root == std::string::npos) return false;
            return tree.substr(root + 28, 17) != tree.substr(own + 28, 17) ||
                   tree.find(" 2/1      1     forwarding") != std::string::npos;
        };
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                if (settled()) return true;
                QTest::qWait(1000);
                return false;
            },
            3 * e2e::start_timeout_ms));
    }
    // The lab as a student leaves it: the 5002 named Core with its address,
    // the 2950 named Dist, the station's address.
    void type_switch_work() {
        std::unique_ptr<e2e::Telnet_Client> cat = cat_console("Console");
        ASSERT_NE(cat, nullptr);
        run(*cat, "set system name Core", "Core> (enable) ");
        run(*cat, "set interface sc0 10.1.1.2 255.255.255.0", "Core> (enable) ");
        std::unique_ptr<e2e::Telnet_Client> dist = prompt_of(2);
        type_all(*dist, {"enable", "configure terminal", "hostname Dist", "end"});
        ASSERT_TRUE(dist->wait_for("Dist#"));
        std::unique_ptr<e2e::Telnet_Client> pc = console_of(3);
        type_all(*pc, {"ipconfig /ip 10.1.1.20 255.255.255.0"});
        run(*pc, "ipconfig", "C:>");
    }
};

}  // namespace

// With a 5002 beside another switch, a run in which nothing is typed but
// Enter and show commands changes nothing, however long the switches' trees
// run: its stop leaves kept/resume.ini naming the student's lab, whether the
// run was a plain start or a resume of a damaged kept folder that was
// refused. No device's configuration gains a line it was not given.
TEST_F(Kept_Switch_Lab, AnUntouchedRunBesideA5002LeavesTheStudentsLabKept) {
    fresh_folders();
    use_topology(kCatBesideA2950);
    start_keeping_stderr();
    type_switch_work();
    ASSERT_NE(stop(SIGINT).find("is saved in "), std::string::npos);
    const std::string note = platform::read_whole_file(home() / "kept" / "resume.ini").value_or("");
    const std::string kept_cat = kept_device_file(1);
    EXPECT_NE(kept_cat.find("set system name Core"), std::string::npos) << kept_cat;
    EXPECT_EQ(kept_cat.find("set spantree portcost"), std::string::npos) << kept_cat;
    const std::size_t at = note.find("LoadNWC=");
    ASSERT_NE(at, std::string::npos) << note;
    const fs::path student = fs::path(note.substr(at + 8, note.find("\r\n", at) - at - 8)).parent_path();

    // A damaged kept folder beside it: a copy whose 2950 file is cut off.
    const fs::path damaged = home() / "kept" / "2020-01-01_00-00-00";
    fs::copy(student, damaged, fs::copy_options::recursive);
    const std::string dist_file = platform::read_whole_file(damaged / "r2.rtr").value_or("");
    std::ofstream(damaged / "r2.rtr", std::ios::binary | std::ios::trunc)
        << dist_file.substr(0, dist_file.find("hostname") + 6);

    struct Row {
        const char* name;
        std::function<void()> start_run;
    };
    const Row rows[] = {
        {"a plain start",
         [&] {
             use_topology(kCatBesideA2950);
             start_keeping_stderr();
         }},
        {"a resume of the damaged folder, refused",
         [&] {
             hand_in_kept_folder(home(), damaged);
             start_keeping_stderr();
             QByteArray said;
             EXPECT_TRUE(e2e::wait_for_stderr(*strovan, said, "r2.rtr is cut off", e2e::start_timeout_ms))
                 << said.toStdString();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.start_run();
        {
            std::unique_ptr<e2e::Telnet_Client> cat = cat_console("Console");
            ASSERT_NE(cat, nullptr);
            const std::string enabled = "Console> (enable) ";
            const std::string before = run(*cat, "show config", enabled);
            wait_for_the_tree(*cat, enabled);
            run(*cat, "", enabled);
            const std::string after = run(*cat, "show config", enabled);
            EXPECT_EQ(after.substr(after.find("show config")), before.substr(before.find("show config")));
            EXPECT_EQ(after.find("set spantree portcost 2/1"), std::string::npos) << after;
            std::unique_ptr<e2e::Telnet_Client> dist = prompt_of(2);
            type_all(*dist, {"", "enable"});
            run(*dist, "show running-config", "Switch#");
        }
        const std::string stopped = stop(SIGINT);
        EXPECT_NE(stopped.find("nothing was changed in this run"), std::string::npos) << stopped;
        EXPECT_EQ(platform::read_whole_file(home() / "kept" / "resume.ini").value_or(""), note);
    }

    // The student's lab comes back.
    resume();
    std::unique_ptr<e2e::Telnet_Client> cat = cat_console("Core");
    ASSERT_NE(cat, nullptr) << strovan->readAllStandardError().toStdString();
    const std::string config = run(*cat, "show config", "Core> (enable) ");
    EXPECT_NE(config.find("10.1.1.2"), std::string::npos) << config;
    std::unique_ptr<e2e::Telnet_Client> dist = e2e::Wait_For_Device_Console(port, 2, "Dist>", e2e::start_timeout_ms);
    EXPECT_NE(dist, nullptr);
    cat.reset();
    dist.reset();
    stop(SIGTERM);
}

// A kept folder is found where it is: renamed under kept/, or copied to
// another place (another machine) with the original gone, it brings back its
// own devices through the step ./run.sh --resume <folder> takes. A name that
// is no kept lab is refused by ./run.sh before anything starts.
TEST_F(Kept_Lab_Rows, AKeptFolderResumesWhereItIsAndAWrongNameIsRefused) {
    fresh_folders();
    start_lab();
    const Lab_Work work{"Moved", "192.168.3.1", "192.168.3.30", "10.3.3.1"};
    type_work(work);
    ASSERT_NE(stop(SIGINT).find("is saved in "), std::string::npos);
    const std::optional<std::string> note = platform::read_whole_file(home() / "kept" / "resume.ini");
    ASSERT_TRUE(note);
    const std::size_t at = note->find("LoadNWC=");
    const fs::path kept = fs::path(note->substr(at + 8, note->find("\r\n", at) - at - 8)).parent_path();
    const fs::path renamed = home() / "kept" / "my lab";
    const fs::path carried = home() / "carried" / "lab";
    fs::create_directories(carried.parent_path());
    fs::copy(kept, carried, fs::copy_options::recursive);
    // kept/ itself copied whole: its note names the newest lab in a folder of its own.
    fs::copy(home() / "kept", home() / "kept backup", fs::copy_options::recursive);
    fs::rename(kept, renamed);

    const auto resume_from = [&](const fs::path& folder) {
        hand_in_kept_folder(home(), folder);
        start_keeping_stderr();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fs::exists(home() / "load.ini"); }, e2e::start_timeout_ms));
    };
    resume_from(renamed);
    expect_work(work);
    stop(SIGTERM);
    // The original is gone, as on another machine.
    fs::remove_all(renamed);
    resume_from(carried);
    expect_work(work);
    stop(SIGTERM);

    // Names that are no kept lab, typed from where the user stands.
    struct Wrong {
        const char* typed;
        const char* why;
    };
    const char* holds_kept_labs =
        "it is the folder that holds the kept labs, not one of them; ./run.sh --resume alone starts again from the "
        "newest";
    const Wrong wrong[] = {{"my-lab", "there is no such folder"},
                           {"carried", "it holds no resume.ini"},
                           {"kept", holds_kept_labs},
                           {"kept backup", holds_kept_labs}};
    for (const Wrong& w : wrong) {
        SCOPED_TRACE(w.typed);
        QProcess run_sh;
        run_sh.setWorkingDirectory(QString::fromStdString(home().string()));
        run_sh.start("bash", {QString::fromStdString(TESSELT_SOURCE_DIR "/run.sh"), "--resume", w.typed});
        ASSERT_TRUE(run_sh.waitForFinished(e2e::end_timeout_ms));
        EXPECT_EQ(run_sh.exitCode(), 1);
        const std::string said = run_sh.readAllStandardError().toStdString();
        EXPECT_NE(said.find(std::string("Not resumed: ") + w.typed + " is no kept lab (" + w.why + ")"),
                  std::string::npos)
            << said;
        EXPECT_FALSE(fs::exists(home() / "load.ini"));
    }
}

namespace {

// Every file and folder under a folder, with its bytes.
std::map<std::string, std::string> tree_of(const fs::path& folder) {
    std::map<std::string, std::string> tree;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        tree[fs::relative(entry.path(), folder).string()] =
            entry.is_directory() ? "<folder>" : platform::read_whole_file(entry.path()).value_or("<unreadable>");
    return tree;
}

// ./run.sh --help says what it takes, and a start it refuses says why; both
// end at once, before anything is installed, built or started, and leave the
// suite data folder as it was: no hand-in is left for the next start to load
// in place of saying that a kept lab exists.
TEST(Run_Script, HelpAndAnOptionItDoesNotTakeLeaveTheDataFolderAsItWas) {
    ensure_qt_app();
    platform::testing::ScopedSuiteFolders folders;
    const fs::path home = folders.home();
    const fs::path lab = home / "kept" / "2026-12-17_10-30-05";
    fs::create_directories(lab);
    std::ofstream(lab / "resume.ini", std::ios::binary) << "[General]\r\nTop=lab.top\r\nLoadNWC=r.nwc\r\n";
    std::ofstream(lab / "r.nwc", std::ios::binary) << "Number of Devices =0\r\n";
    std::ofstream(lab / "lab.top", std::ios::binary) << "[General]\r\n";
    std::ofstream(home / "kept" / "resume.ini", std::ios::binary)
        << "[General]\r\nTop=" << (lab / "lab.top").string() << "\r\nLoadNWC=" << (lab / "r.nwc").string() << "\r\n";
    const std::map<std::string, std::string> before = tree_of(home);

    struct Row {
        QStringList arguments;
        int status;
        const char* said;  // the start of stdout (help) or of stderr (refused)
    };
    const QString folder = QString::fromStdString(lab.string());
    const Row rows[] = {
        {{"--help"}, 0, "Usage: ./run.sh [--resume [<kept folder>]] [DEFAULT | /J | /K]"},
        {{"-h"}, 0, "Usage: ./run.sh"},
        {{"--resume", "--help"}, 0, "Usage: ./run.sh"},
        {{"--bogus"}, 2, "run.sh: it does not take '--bogus'. Usage: ./run.sh"},
        {{"--resume", "--bogus"}, 2, "run.sh: it does not take '--bogus'."},
        {{"--resume", folder, "--bogus"}, 2, "run.sh: it does not take '--bogus'."},
        {{"--resume", "DEFAULT", "/J"}, 2, "run.sh: it does not take 'DEFAULT /J'."},
        {{"--version"}, 2, "run.sh: it does not take '--version'."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString());
        QProcess run_sh;
        run_sh.setWorkingDirectory(QString::fromStdString(home.string()));
        run_sh.start("bash", QStringList{QString::fromStdString(TESSELT_SOURCE_DIR "/run.sh")} + row.arguments);
        ASSERT_TRUE(run_sh.waitForFinished(e2e::end_timeout_ms));
        EXPECT_EQ(run_sh.exitCode(), row.status);
        const std::string out = run_sh.readAllStandardOutput().toStdString();
        const std::string err = run_sh.readAllStandardError().toStdString();
        EXPECT_EQ((row.status == 0 ? out : err).rfind(row.said, 0), 0u) << out << err;
        if (row.status == 0) EXPECT_NE(out.find("--resume <kept folder>"), std::string::npos) << out;
        else EXPECT_NE(err.find("nothing was started"), std::string::npos) << err;
        EXPECT_EQ(tree_of(home), before);
    }
}

}  // namespace
