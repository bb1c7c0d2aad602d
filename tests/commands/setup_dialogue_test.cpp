// The setup dialogue after the reload of the lab's first router: the
// questions in order, refused answers, the script the answers make, the menu
// that applies it, and the files it leaves behind (none).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "simulator/commands/setup_dialogue.h"
#include "simulator/console/enable_secret.h"
#include "simulator/show/running_config.h"
#include "tests/commands/config_files_fixture.h"

namespace commands_test {
namespace {

namespace fs = std::filesystem;
using platform::MessageResult;

// Plays the setup questions through a reloaded router's console and checks what is printed, which
// prompt waits and what ends up in the router's record. The helpers here set the lab topology,
// make a router and reload it, so a test starts at the first question. From there keys go in
// through typed(), the answers build a script, and the closing menu applies it, starts over or
// drops it. Tests that run several dialogues on one router must leave the current one before
// typing enable and reload again.
class Setup_Dialogue_Test : public Config_Files_Test {
protected:
    // The lab's first router, reloaded: the dialogue's first question waits.
    frmDocument& reloaded_lab_router() {
        // The path is set before the router is made and reloaded, so it is already in the state
        // when the reload chooses between the dialogue and the plain prompt.
        state.Topology_File = "/labs/lab6.top";
        frmDocument& router = new_2501();
        reload(router);
        return router;
    }

    void reload(frmDocument& router) {
        // The answer is queued first because typed() runs the whole reload before it returns; the
        // box raised on the way must find its answer waiting.
        boxes.queue_answer(MessageResult::No);
        reload_screen = typed(router, "enable\nreload\n");
    }

    std::vector<std::string> temporary_files() const {
        std::vector<std::string> names;
        std::error_code error;
        // With the error_code form a folder that can't be opened gives an end iterator, so the
        // result is then an empty list and not an exception. Subfolders are not searched.
        for (const auto& item : fs::directory_iterator(home(), error)) {
            if (item.path().extension() == ".tmp") names.push_back(item.path().filename().string());
        }
        return names;
    }

    // Output of the latest reload() call, kept here because reloaded_lab_router() returns the
    // router instead of the text. The next reload() overwrites it.
    std::string reload_screen;
};

TEST_F(Setup_Dialogue_Test, ReloadOfTheLabsFirstRouterOpensTheDialogue) {
    frmDocument& router = reloaded_lab_router();
    EXPECT_TRUE(holds(reload_screen, "Press Enter to Start\r\n\r\n" + std::string(22, ' ') +
                                         "--- System Configuration Dialog ---"));
    EXPECT_EQ(router.Record.Console_State, "SETUP-WIZARD");
    EXPECT_EQ(router.txtin().Text, "Would you like to enter the initial configuration dialog? [yes/no]: ");
    // Every other router reloads to its prompt.
    frmDocument& second = new_2501();
    // The second router shares the topology with the first, so being in the lab is not enough to
    // open the dialogue.
    boxes.queue_answer(MessageResult::No);
    typed(second, "enable\nreload\n");
    EXPECT_EQ(second.txtin().Text, "Router>");
}

TEST_F(Setup_Dialogue_Test, WholeDialogueAppliesAndSavesTheScript) {
    frmDocument& router = reloaded_lab_router();
    std::string shown = typed(router, "yes\nno\nno\nR1\nsesame\nplain\nvtypass\nno\n\n\n\n\n\n"
                                      "\n\n10.1.1.1\n255.255.255.0\nno\nno\n");
    for (const char* part : {"Basic management setup configures only enough connectivity",
                             "Configuring global parameters: ", "  Enter host name [Router]: R1",
                             "    Subnet mask for this interface [255.0.0.0] : 255.255.255.0"}) {
        EXPECT_TRUE(holds(shown, part)) << part;
    }
    EXPECT_TRUE(holds(shown, "    Class A network is 10.0.0.0, 24 subnet bits; mask is /24"));
    EXPECT_TRUE(holds(shown, "Do you want to configure Serial1  interface? [yes]: no"));
    // The secret is shown in its kept one-way form.
    const std::string script = "hostname R1\r\nenable secret 5 " + enable_secret::Kept_Text("sesame") +
                               "\r\n"
                               "enable password plain\r\nline vty 0 4\r\nlogin\r\npassword vtypass\r\n"
                               "no snmp - server\r\n!\r\nno ip routing\r\n!\r\nInterface Ethernet0\r\n"
                               "no shutdown\r\nip address 10.1.1.1 255.255.255.0\r\n!\r\nInterface Serial0\r\n"
                               "shutdown\r\n"
                               "no ip address\r\n!\r\nInterface Serial1\r\nshutdown\r\nno ip address\r\n!\r\nEnd\r\n";
    // The script is compared as one piece, so the order of its lines counts as well. Kept_Text
    // must give the same text for the same secret each time, or this match would fail.
    EXPECT_TRUE(holds(shown, script)) << shown;
    EXPECT_EQ(router.txtin().Text, "Enter your selection [2]: ");
    // The temporary file exists while the menu waits for a choice; the last check of this test
    // sees it gone once the script has been applied.
    EXPECT_TRUE(fs::exists(home() / "Router1conf.tmp"));

    // An empty line takes the 2 shown in brackets, which applies the script and saves it.
    shown = typed(router, "\n");
    EXPECT_TRUE(holds(shown, "Building configuration...\r\n[OK]\r\n"
                             "Use the enabled mode 'configure' command to modify this configuration."));
    EXPECT_EQ(router.txtin().Text, "Press Return to get started!");
    typed(router, "\n");
    EXPECT_EQ(router.txtin().Text, "R1>");
    EXPECT_EQ(router.Record.Console_State, "");
    EXPECT_TRUE(holds(router.Record.Startup_Config, "hostname R1"));
    // The interface it addressed is open, and saved open; those it was
    // told not to configure stay shut.
    const std::string running = global::Build_Running_Config(router.Record);
    // The expected text runs straight from the directed-broadcast line to the closing mark, so a
    // shutdown line in between would break the match. That is how an open interface is recognised.
    EXPECT_TRUE(holds(running, "interface Ethernet0\r\n ip address 10.1.1.1 255.255.255.0\r\n no ip "
                               "directed-broadcast\r\n!\r\n"))
        << running;
    EXPECT_TRUE(holds(running, "interface Serial0\r\n no ip address\r\n no ip directed-broadcast\r\n shutdown\r\n"))
        << running;
    EXPECT_EQ(router.Record.Startup_Config, running);
    // The secret guards privileged mode.
    typed(router, "enable\n");
    EXPECT_EQ(router.txtin().Text, "Password:");
    // Both an enable secret and an enable password were set; the secret, sesame, is the one typed
    // here.
    typed(router, "sesame\n");
    EXPECT_EQ(router.txtin().Text, "R1#");
    EXPECT_TRUE(temporary_files().empty());
}

TEST_F(Setup_Dialogue_Test, RefusedAnswersAskAgain) {
    struct Case {
        std::string keys;     // typed after the dialogue has opened
        std::string message;  // printed
        std::string prompt;   // asked again
    };
    // Keys run from the first question up to the refused answer, so a question added to or removed
    // from the dialogue shifts these strings. The fourth case fails on 300, which is above the 255
    // an address part can hold.
    const std::vector<Case> cases = {
        {"\n", "% Please answer 'yes' or 'no'.", "Would you like to enter the initial configuration dialog? [yes/no]: "},
        {"maybe\n", "% Please answer 'yes' or 'no'.",
         "Would you like to enter the initial configuration dialog? [yes/no]: "},
        {"y\nn\nn\nR1\n\n", "% No Defaulting allowed.", "  Enter enable secret: "},
        {"y\nn\nn\nR1\na\nb\nc\nn\nn\nn\nn\nn\ny\ny\ny\n10.1.1.300\n", "% The IP address or Subnet Mask is not valid.",
         "    IP address for this interface: "},
        {"y\nn\nn\nR1\na\nb\nc\nn\nn\nn\nn\nn\nn\nx\n", "% Selection must be 0, 1, or 2.", "Enter your selection [2]: "},
    };
    frmDocument& router = reloaded_lab_router();
    for (const Case& c : cases) {
        const std::string shown = typed(router, c.keys);
        EXPECT_TRUE(holds(shown, c.message)) << c.keys;
        EXPECT_EQ(router.txtin().Text, c.prompt) << c.keys;
        // Ctrl-C must bring the router back to its prompt first, since reload() types enable and
        // reload as commands and a waiting question would take them as answers.
        typed(router, "\x03");
        EXPECT_EQ(router.Record.Console_State, "") << c.keys;
        reload(router);
    }
    // The loop ends with a reload, so one more dialogue is open here and has to be ended before
    // the files are counted.
    typed(router, "\x03");
    EXPECT_TRUE(temporary_files().empty());
}

TEST_F(Setup_Dialogue_Test, NoLeavesAtOnceAndCtrlCEndsAnyQuestion) {
    frmDocument& router = reloaded_lab_router();
    typed(router, "no\n");
    EXPECT_EQ(router.txtin().Text, "Router>");
    EXPECT_EQ(router.Record.Console_State, "");
    EXPECT_TRUE(temporary_files().empty());
    // A later reload starts afresh; Backspace never eats into the prompt.
    boxes.queue_answer(MessageResult::No);
    typed(router, "enable\nreload\n");
    // Nothing has been typed yet, so the three Backspaces have no input to remove and the question
    // must stay whole.
    typed(router, "\b\b\b");
    EXPECT_EQ(router.txtin().Text, "Would you like to enter the initial configuration dialog? [yes/no]: ");
    // These three answers lead to the host name question, so Ctrl-C is tried here in the middle of
    // the dialogue.
    typed(router, "yes\nno\nno\n\x03");
    EXPECT_EQ(router.txtin().Text, "Router>");
}

TEST_F(Setup_Dialogue_Test, SelectionsOneZeroAndTwoRoundedHalvesToEven) {
    // Thirteen answers that lead from the first question to the selection menu, with R1 as the
    // host name. The tests below add the selection itself.
    const std::string answers = "y\nn\nn\nR1\na\nb\nc\nn\nn\nn\nn\nn\nn\n";
    frmDocument& router = reloaded_lab_router();
    typed(router, answers + "1\n");
    // Selection 1 asks from the first question again without a reload, which is why the next step
    // can type the same answers at once. The temporary file of the first round is still there.
    EXPECT_EQ(router.txtin().Text, "Would you like to enter the initial configuration dialog? [yes/no]: ");
    EXPECT_EQ(temporary_files().size(), 1u);
    // 0.4 is 0: back to the prompt, nothing applied.
    typed(router, answers + "0.4\n");
    EXPECT_EQ(router.txtin().Text, "Router>");
    // R1 was answered in both rounds, yet the name is unchanged, since neither selection applied
    // the script.
    EXPECT_EQ(router.Record.Hostname, "Router");
    EXPECT_TRUE(temporary_files().empty());
    // 1.5 is 2: applied.
    boxes.queue_answer(MessageResult::No);
    // 1.5 lies halfway between 1 and 2 and goes to the even one, 2. The dialogue was left above,
    // so a reload has to open it again.
    typed(router, "enable\nreload\n" + answers + "1.5\n");
    EXPECT_EQ(router.txtin().Text, "Press Return to get started!");
    EXPECT_EQ(router.Record.Hostname, "R1");
}

TEST(Setup_Class_Mask, FollowsTheZeroPartsOfTheNetwork) {
    struct Case {
        const char* network;
        const char* letter;
        const char* mask;
    };
    for (const Case& c : {Case{"10.0.0.0", "A", "255.0.0.0"}, Case{"128.0.0.0", "A", "255.0.0.0"},
                          Case{"172.16.0.0", "B", "255.255.0.0"}, Case{"192.168.0.0", "B", "255.255.0.0"},
                          Case{"192.168.1.0", "C", "255.255.255.0"}}) {
        EXPECT_EQ(setup_dialogue::Return_Class_Mask(c.network, true), c.letter) << c.network;
        EXPECT_EQ(setup_dialogue::Return_Class_Mask(c.network, false), c.mask) << c.network;
    }
}

}  // namespace
}  // namespace commands_test
