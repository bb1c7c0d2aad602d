// What "?" offers at a console over the real command table is what the
// device then takes, and the lines whose answers belong to the commands
// themselves reach them.

#include <gtest/gtest.h>

#include <string>

#include "tests/commands/config_files_fixture.h"

namespace commands_test {
namespace {

// help() types a line with "?" and clears it again, offered() turns the answer into a word list,
// and refused() judges a line that was really entered. The tests set the two against each other:
// what is listed should be accepted, and what is not valid should not be listed.
class Context_Help_Test : public Config_Files_Test {
protected:
    // The help for a line typed with its "?"; the line is then erased.
    static std::string help(frmDocument& window, const std::string& line) {
        const std::string shown = typed(window, line + "?");
        // The backspaces are counted from what is on the command line after the help, not from the
        // length of the argument. Anything left over would be joined to the next line a test
        // types.
        typed(window, std::string(window.Command_Line.size(), '\b'));
        EXPECT_EQ(window.Command_Line, "");
        return shown;
    }
    // The words "?" lists, one per line, in order.
    static std::vector<std::string> offered(const std::string& shown) {
        std::vector<std::string> words;
        // The first line echoes the prompt and the typed line.
        std::size_t at = shown.find("\r\n", 2);
        // Each pass steps over a line break and takes the text up to the first space or carriage
        // return, so "host" followed by a description yields just "host". Without a line break
        // after the echo the list stays empty.
        while ((at = shown.find("\r\n", at)) != std::string::npos) {
            at += 2;
            const std::size_t end = shown.find_first_of(" \r", at);
            const std::string word = shown.substr(at, end == std::string::npos ? std::string::npos : end - at);
            // A line break at the very end, or a line starting with a space, gives an empty word,
            // which is not an offer.
            if (!word.empty()) words.push_back(word);
        }
        return words;
    }
    // Whole words are compared, so "ipx" does not count as an offer of "ip".
    static bool offers(const std::string& shown, const std::string& word) {
        for (const std::string& w : offered(shown)) {
            if (w == word) return true;
        }
        return false;
    }
    // Only the marker message counts as a refusal. An incomplete-command answer does not, which
    // CommandsGiveTheirOwnAnswers relies on.
    static bool refused(const std::string& shown) { return holds(shown, "% Invalid input detected at '^' marker."); }
};

TEST_F(Context_Help_Test, AKeywordTypedInFullOffersOnlyItsOwnContinuations) {
    frmDocument& router = new_2501();
    typed(router, "enable\nconfigure terminal\n");
    // The trailing space matters: it asks what may follow "ip", while "ip" without it, further
    // down, asks how the word itself may be completed.
    const std::string ip = help(router, "ip ");
    EXPECT_TRUE(offers(ip, "host")) << ip;
    // "ip routing" is the router's own, and never "ipx routing".
    EXPECT_TRUE(offers(ip, "routing")) << ip;
    EXPECT_FALSE(refused(typed(router, "ip routing\n")));
    // Checks that the line just entered was not carried out as "ipx routing".
    EXPECT_FALSE(router.Record.Ipx_Routing == kTrue);
    EXPECT_FALSE(offers(ip, "H.H.H")) << ip;
    // Still completed while the word is being typed.
    const std::string partial = help(router, "ip");
    EXPECT_TRUE(holds(partial, "ipx")) << partial;

    typed(router, "end\n");
    const std::string show_ip = help(router, "show ip ");
    // holds() searches the whole answer, descriptions included, so an IPX entry is caught by its
    // help text too.
    EXPECT_FALSE(holds(show_ip, "IPX protocol statistics")) << show_ip;
    EXPECT_TRUE(refused(typed(router, "show ip traffic\n")) || !offers(show_ip, "traffic"));
}

TEST_F(Context_Help_Test, PlaceholdersKeepTheirCapitalsAndListsTheirOrder) {
    frmDocument& router = new_2501();
    typed(router, "enable\nconfigure terminal\n");
    const std::string route = help(router, "ip route ");
    EXPECT_TRUE(offers(route, "A.B.C.D")) << route;
    EXPECT_FALSE(offers(route, "a.b.c.d")) << route;

    typed(router, "router rip\n");
    const std::vector<std::string> protocols = offered(help(router, "redistribute "));
    // A sorted copy is compared with the list as shown, so the check is on the order of the
    // display itself.
    std::vector<std::string> sorted = protocols;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(protocols, sorted);
    // An empty list equals its sorted copy, so the order check needs this minimum to mean
    // anything.
    EXPECT_GE(protocols.size(), 8u);
}

TEST_F(Context_Help_Test, WhatIsOfferedIsTaken) {
    frmDocument& router = new_2501();
    // Dialer 1 is created first so that "show interfaces" has it to offer and display at the end.
    typed(router, "enable\nconfigure terminal\ninterface dialer 1\nexit\n");

    const std::string lists = help(router, "dialer-list ");
    ASSERT_EQ(offered(lists).size(), 1u) << lists;
    const std::string top = offered(lists)[0];  // "<1-9>"
    // Cuts the upper bound out of the placeholder. In "<1-9>" the dash is at 2 and the size is 5,
    // so one character is taken from position 3, giving "9". The top of the range is the value
    // most likely to be offered but not accepted.
    const std::string highest = top.substr(top.find('-') + 1, top.size() - top.find('-') - 2);
    EXPECT_FALSE(refused(typed(router, "dialer-list " + highest + " protocol ip permit\n")));
    EXPECT_EQ(router.Record.Dialer_List_Count, 1);

    typed(router, "interface dialer 1\n");
    const std::string groups = help(router, "dialer-group ");
    ASSERT_EQ(offered(groups).size(), 1u) << groups;  // the number only: the line needs it
    const std::string group = offered(groups)[0];
    const std::string grouped =
        typed(router, "dialer-group " + group.substr(group.find('-') + 1, group.size() - group.find('-') - 2) + "\n");
    EXPECT_FALSE(refused(grouped)) << grouped << groups;

    typed(router, "end\n");
    EXPECT_TRUE(offers(help(router, "show interfaces "), "dialer"));
    const std::string dialer = typed(router, "show interfaces dialer 1\n");
    EXPECT_FALSE(refused(dialer)) << dialer;
    EXPECT_TRUE(holds(dialer, "Dialer1")) << dialer;

    // Any fourth word selects the brief table.
    const std::string brief = typed(router, "show ipx interface x\n");
    EXPECT_FALSE(refused(brief)) << brief;
    EXPECT_TRUE(holds(brief, "IPX Network Encapsulation")) << brief;
}

TEST_F(Context_Help_Test, AWordNothingCanFollowIsNotAnsweredWithAnEmptyList) {
    frmDocument& router = new_2501();
    typed(router, "enable\n");
    // In privileged mode "clock" does have a continuation, which shows that the answer below
    // depends on the mode.
    EXPECT_TRUE(offers(help(router, "clock "), "set"));
    typed(router, "configure terminal\n");
    const std::string shown = help(router, "clock ");
    EXPECT_TRUE(holds(shown, "% Unrecognized command")) << shown;
    // The message itself passes through offered() as a line and is cut at its first space to "%".
    // A count of one therefore means that nothing else was listed.
    EXPECT_TRUE(offered(shown).size() == 1) << shown;
}

// No "enable" is typed, so the router stays in user mode. Each display must add only the echoed
// line, with neither an error nor a configuration.
TEST_F(Context_Help_Test, UserModeConfigurationDisplaysPrintNothing) {
    frmDocument& router = new_2501();
    for (const char* line : {"show running-config", "show startup-config", "show configuration"}) {
        SCOPED_TRACE(line);
        const std::string shown = typed(router, std::string(line) + "\n");
        EXPECT_EQ(shown, "\r\nRouter>" + std::string(line)) << shown;
    }
}

TEST_F(Context_Help_Test, CommandsGiveTheirOwnAnswers) {
    frmDocument& router = new_2501();
    typed(router, "enable\nconfigure terminal\ninterface ethernet 0\nip address 10.1.1.1 255.255.255.0\n");
    const std::string summary = typed(router, "ip summary-address eigrp 10 10.0.0.0 255.0.255.0\n");
    EXPECT_TRUE(holds(summary, "IP-EIGRP: Discontiguous mask is not supported")) << summary;

    frmDocument& sw = woken("1912");
    typed(sw, "enable\nconfigure terminal\n");
    // This mask has a gap too, but here the switch answers with the incomplete-command text. The
    // check after it makes sure the parser's marker is not shown as well.
    const std::string address = typed(sw, "ip address 10.1.1.5 255.255.0.255\n");
    EXPECT_TRUE(holds(address, "% Incomplete command.")) << address;
    EXPECT_FALSE(refused(address));
    typed(sw, "end\n");
    // Exact comparison: only the echo behind the bare "#" prompt is added, with no answer at all.
    EXPECT_EQ(typed(sw, "show trunk c\n"), "\r\n#show trunk c");
}

}  // namespace
}  // namespace commands_test
