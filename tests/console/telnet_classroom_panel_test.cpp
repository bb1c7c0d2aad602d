// The Classroom Control Panel's model: what an opening shows, the session
// rows, Kill Session and what Exit writes.

#include "simulator/console/classroom_panel.h"
#include "tests/console/telnet_fixture.h"

namespace telnet_test {
namespace {

// Reads the store directly rather than through a panel, so a test sees what Exit really wrote.
std::string setting(const char* key) { return platform::GetSetting("tesselttest", "Strovan", key); }

// Adds the stored settings and a server to the Telnet_Test fixture, which supplies the session
// state, the port and the recorded message boxes. Most tests put sessions straight into the state
// and need no client.
class ClassroomPanelTest : public Telnet_Test {
protected:
    void SetUp() override {
        Telnet_Test::SetUp();
        // Settings outlive a test, so whatever an earlier one stored is removed before the port
        // for this test is written.
        platform::DeleteSetting("tesselttest", "Strovan");
        platform::SaveSetting("tesselttest", "Strovan", "portnum", std::to_string(port));
        server = std::make_unique<Telnet_Access_Server>(state);
    }

    // A bound session on slot i, as the server leaves one.
    void bound_session(int16_t i, const std::string& device, const std::string& address) {
        Telnet_Session& session = state.Telnet_Sessions[i];
        session.Bound_Device = device;
        session.Active = -1;
        session.Socket_Index = i;
        session.Remote_Address = address;
        // The count is raised when the slot lies above it and is not lowered, so sessions can be
        // added in any slot order.
        if (state.Telnet_Slot_Count < i) state.Telnet_Slot_Count = i;
    }

    // The panel works on the fixture's own state, server and autosave_seconds, so changes made by
    // its buttons can be checked there. Its boxes and list are filled by Form_Load, which has to
    // run before a test reads them.
    Classroom_Panel opened() {
        Classroom_Panel panel(state, *server, autosave_seconds);
        panel.Form_Load();
        return panel;
    }

    // Seconds between automatic saves, with 0 for off. The 16-bit type holds at most 32767, which
    // is what limits the minutes box.
    int16_t autosave_seconds = 0;
};

// Slot 3 lies within the slot count and has an address but no bound device, so the single row
// proves that the binding decides what is listed. The minutes box offers 30 even though saving is
// off, and a ListIndex of -1 means no row is selected.
TEST_F(ClassroomPanelTest, AFirstOpeningShowsTheDefaultsAndTheBoundSessionsOnly) {
    bound_session(2, "3", "127.0.0.1");
    state.Telnet_Sessions[3].Remote_Address = "10.0.0.9";  // still at the menu
    state.Telnet_Slot_Count = 3;
    platform::DeleteSetting("tesselttest", "Strovan", "portnum");
    Classroom_Panel panel = opened();
    EXPECT_EQ(panel.txt_port_num, "23");
    EXPECT_EQ(panel.txt_timer_configs, "30");
    EXPECT_FALSE(panel.checkone_student);
    EXPECT_FALSE(panel.check_Save_configs);
    EXPECT_FALSE(panel.check_Choose_Topo);
    EXPECT_TRUE(panel.check_Choose_Topo_Enabled);
    EXPECT_FALSE(panel.check_listen_all);
    ASSERT_EQ(panel.ListBox1.size(), 1u);
    EXPECT_EQ(panel.ListIndex, -1);
}

// The slot number is right-aligned in five characters, behind 12 blanks below ten and 11 from ten
// on. The device is padded or cut to five characters, so "123456" shows as "12345". The address
// follows after 27 more blanks.
TEST_F(ClassroomPanelTest, SessionRows) {
    struct Row_Case {
        int slot;
        std::string device;
        std::string row;
    };
    const std::string between(23, ' '), after(27, ' ');
    const std::vector<Row_Case> cases{
        {2, "3", std::string(12, ' ') + "    2" + between + "3    " + after + "10.1.1.7"},
        {9, "03", std::string(12, ' ') + "    9" + between + "03   " + after + "10.1.1.7"},
        {10, "123456", std::string(11, ' ') + "   10" + between + "12345" + after + "10.1.1.7"},
        {150, "9999", std::string(11, ' ') + "  150" + between + "9999 " + after + "10.1.1.7"},
    };
    for (const Row_Case& c : cases) {
        Telnet_Session session;
        session.Bound_Device = c.device;
        session.Remote_Address = "10.1.1.7";
        const std::string row = Classroom_Panel::Session_Row(c.slot, session);
        EXPECT_EQ(row, c.row) << c.slot;
        // The first 18 characters hold the slot number and blanks only.
        std::string head = row.substr(0, 18);
        // With the blanks removed, the head must leave the whole slot number, whether it has one,
        // two or three digits.
        std::erase(head, ' ');
        EXPECT_EQ(head, std::to_string(c.slot));
    }
}

TEST_F(ClassroomPanelTest, OpeningReadsTheStoredSettings) {
    platform::SaveSetting("tesselttest", "Strovan", "portnum", "2323");
    platform::SaveSetting("tesselttest", "Strovan", "OneStudent", "true");
    platform::SaveSetting("tesselttest", "Strovan", "ChooseTopo", "TRUE");
    platform::SaveSetting("tesselttest", "Strovan", "ListenAll", "TRUE");
    // The checkbox and the minutes follow autosave_seconds, as no savetimer is stored in this
    // test: 90 seconds gives a checked box and "1.5". The switches are read without regard to
    // letter case, hence "true" beside "TRUE".
    for (const auto& [seconds, minutes] : std::vector<std::pair<int16_t, std::string>>{
             {1800, "30"}, {90, "1.5"}, {60, "1"}}) {
        autosave_seconds = seconds;
        Classroom_Panel panel = opened();
        EXPECT_EQ(panel.txt_port_num, "2323");
        EXPECT_TRUE(panel.checkone_student);
        EXPECT_TRUE(panel.check_Choose_Topo);
        EXPECT_TRUE(panel.check_listen_all);
        EXPECT_TRUE(panel.check_Save_configs);
        EXPECT_EQ(panel.txt_timer_configs, minutes);
    }
}

TEST_F(ClassroomPanelTest, ExitWritesEverySetting) {
    Classroom_Panel panel = opened();
    // The blanks around the number must be gone in the stored setting.
    panel.txt_port_num = " 2424 ";
    panel.checkone_student = true;
    panel.check_Save_configs = true;
    panel.txt_timer_configs = "1.5";
    panel.check_Choose_Topo = false;
    panel.check_listen_all = true;
    EXPECT_TRUE(panel.Command5_Click());
    EXPECT_EQ(setting("portnum"), "2424");
    EXPECT_EQ(setting("OneStudent"), "TRUE");
    EXPECT_EQ(setting("savetimer"), "120");  // 1.5 minutes rounds to 2
    EXPECT_EQ(autosave_seconds, 120);
    EXPECT_EQ(setting("ChooseTopo"), "FALSE");
    EXPECT_EQ(setting("ListenAll"), "TRUE");

    // Reopened: what was stored shows; unchecked and an empty port box.
    Classroom_Panel again = opened();
    EXPECT_TRUE(again.checkone_student);
    again.checkone_student = false;
    again.check_Save_configs = false;
    // An empty port box leaves the stored 2424 in place instead of erasing it.
    again.txt_port_num = "";
    EXPECT_TRUE(again.Command5_Click());
    EXPECT_EQ(setting("portnum"), "2424");
    EXPECT_EQ(setting("OneStudent"), "FALSE");
    // An unchecked box stores 0 whatever the minutes box still holds.
    EXPECT_EQ(setting("savetimer"), "0");
    EXPECT_EQ(autosave_seconds, 0);
}

TEST_F(ClassroomPanelTest, TheMinutesBoxTakesZeroTo546Minutes) {
    struct Minutes_Case {
        std::string box;
        std::optional<int> seconds;  // nothing: refused
    };
    const std::vector<Minutes_Case> cases{
        {"30", 1800}, {"0.5", 0}, {"2.5", 120}, {"546.4", 32760}, {"0", 0},
        {"546.6", std::nullopt}, {"-1", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"1e9", std::nullopt},
    };
    for (const Minutes_Case& c : cases) {
        platform::SaveSetting("tesselttest", "Strovan", "savetimer", "600");
        platform::SaveSetting("tesselttest", "Strovan", "portnum", "2525");
        // A value other than 0 makes the panel open with saving checked, so that the minutes box
        // counts when Exit is pressed.
        autosave_seconds = 600;
        boxes.clear();
        Classroom_Panel panel = opened();
        // A port different from the stored one shows whether a refused Exit wrote anything: 2525
        // must remain, so the minutes have to be checked before the first setting is saved.
        panel.txt_port_num = "2626";
        panel.txt_timer_configs = c.box;
        const bool closed = panel.Command5_Click();
        EXPECT_EQ(closed, c.seconds.has_value()) << c.box;
        if (c.seconds) {
            EXPECT_EQ(setting("savetimer"), std::to_string(*c.seconds)) << c.box;
            EXPECT_EQ(autosave_seconds, *c.seconds) << c.box;
            EXPECT_TRUE(boxes.shown().empty());
        } else {
            // Refused: nothing written, the user told.
            EXPECT_EQ(setting("savetimer"), "600") << c.box;
            EXPECT_EQ(setting("portnum"), "2525") << c.box;
            EXPECT_EQ(autosave_seconds, 600) << c.box;
            ASSERT_EQ(boxes.shown().size(), 1u) << c.box;
        }
    }
}

TEST_F(ClassroomPanelTest, KillSessionClosesTheSlotOfTheSelectedRow) {
    bound_session(2, "1", "127.0.0.1");
    bound_session(5, "2", "127.0.0.1");
    Classroom_Panel panel = opened();
    ASSERT_EQ(panel.ListBox1.size(), 2u);

    // No row selected.
    panel.CommandButton1_Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Please select a session number to close");

    // No: nothing changes.
    panel.ListIndex = 1;
    // The answer is queued before the click because the question is asked and answered inside it.
    boxes.queue_answer(platform::MessageResult::No);
    panel.CommandButton1_Click();
    ASSERT_EQ(boxes.shown().size(), 2u);
    // The question counts rows, not slots: ListIndex 1 is the second row and reads "#2", while the
    // session behind it is in slot 5.
    EXPECT_EQ(boxes.shown()[1].text, "Ok to close Session #2");
    EXPECT_EQ(boxes.shown()[1].title, "Close Student Session");
    EXPECT_EQ(boxes.shown()[1].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(state.Telnet_Sessions[5].Active, -1);

    boxes.queue_answer(platform::MessageResult::Yes);
    panel.CommandButton1_Click();
    // The slot goes back to a freshly constructed session, so no device, address or socket index
    // stays behind, and the list is rebuilt without its row.
    EXPECT_EQ(state.Telnet_Sessions[5], Telnet_Session{});
    EXPECT_EQ(state.Telnet_Sessions[2].Active, -1);
    ASSERT_EQ(panel.ListBox1.size(), 1u);
    EXPECT_EQ(panel.ListBox1[0], Classroom_Panel::Session_Row(2, state.Telnet_Sessions[2]));
}

// A three-digit slot must be found in full from its row; losing a digit would leave slot 150
// untouched.
TEST_F(ClassroomPanelTest, KillSessionOnSlot150) {
    bound_session(150, "7", "10.0.0.5");
    Classroom_Panel panel = opened();
    ASSERT_EQ(panel.ListBox1.size(), 1u);
    panel.ListIndex = 0;
    boxes.queue_answer(platform::MessageResult::Yes);
    panel.CommandButton1_Click();
    EXPECT_EQ(state.Telnet_Sessions[150], Telnet_Session{});
    EXPECT_TRUE(panel.ListBox1.empty());
}

// With real clients: Kill Session disconnects the client; OneStudent
// written by Exit governs the next connection.
TEST_F(ClassroomPanelTest, KillSessionDisconnectsAndExitSetsTheLimit) {
    // The routers and the running server come first, as the clients connect to the server and bind
    // to those devices.
    add_routers(2);
    start_server();
    auto a = bound_client(1);
    auto b = bound_client(2);
    Classroom_Panel panel = opened();
    ASSERT_EQ(panel.ListBox1.size(), 2u);
    panel.ListIndex = 0;
    boxes.queue_answer(platform::MessageResult::Yes);
    panel.CommandButton1_Click();
    EXPECT_TRUE(a->closed_by_server());
    EXPECT_EQ(server->Open_Session_Count(), 1);

    // The second client is still connected, so with the limit on the next connection is closed by
    // the server. The limit does not end sessions that are already open, and once it is lifted the
    // count rises to 2.
    panel.checkone_student = true;
    ASSERT_TRUE(panel.Command5_Click());
    Client refused(port);
    EXPECT_TRUE(refused.closed_by_server());
    Classroom_Panel unchecked = opened();
    unchecked.checkone_student = false;
    ASSERT_TRUE(unchecked.Command5_Click());
    auto c = connect_client();
    EXPECT_EQ(server->Open_Session_Count(), 2);
}

// A listener that could not open is tried again when the panel is left, on
// the port the panel now holds; one that runs keeps its port.
TEST_F(ClassroomPanelTest, ExitRetriesAListenerThatCouldNotOpen) {
    // The other listener occupies the port first, which makes the server's own attempt fail and
    // leaves it without a listener.
    state.Telnet_Mode = -1;
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, static_cast<quint16>(port)));
    EXPECT_FALSE(server->Enable_Telnet_Access());
    const int other = free_port();
    Classroom_Panel panel = opened();
    EXPECT_EQ(panel.txt_port_num, std::to_string(port));
    panel.txt_port_num = std::to_string(other);
    ASSERT_TRUE(panel.Command5_Click());
    EXPECT_TRUE(server->Listening());
    EXPECT_EQ(server->Listening_Port(), other);

    // This time the server is listening, so leaving the panel with another port number does not
    // move it.
    Classroom_Panel later = opened();
    later.txt_port_num = std::to_string(port);
    ASSERT_TRUE(later.Command5_Click());
    EXPECT_EQ(server->Listening_Port(), other);
}

}  // namespace
}  // namespace telnet_test
