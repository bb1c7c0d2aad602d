/*
 * Checks how topology text turns into the plan of devices the simulator is to create. Each test
 * builds a text with Topology_Text, or names a file, has the topology reader parse it with the
 * simulator's options, and compares the plan that shell::plan_topology returns. Bad input is
 * expected to come back as entries in the problem lists, of the whole plan or of one device, while
 * the rest is still planned. Every test makes its own plan, so they can run in any order.
 */
#include "simulator/shell/topology_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/shell/shell_topology_text.h"
#include "topology/topology_file.h"

namespace {

using shell::Device_Kind;
using shell::Interface_Call;
using shell_test::Topology_Text;

// Parses the text in memory, so no file is needed. The temporary a test passes in lives until the
// call is over, and the plan comes back by value.
shell::Topology_Plan plan_of(const Topology_Text& t) {
    return shell::plan_topology(topology::read_topology_text(t.str(), topology::ReadOptions::simulator()));
}

// The number runs on over all kinds while the index starts again at 1 for each: the switch is
// device 3 but Switch1, the station is device 4 but PC1.
TEST(ShellTopologyPlan, RoutersThenSwitchesThenStationsAreNumberedInCreationOrder) {
    shell::Topology_Plan plan = plan_of(Topology_Text()
                                            .general(2, 1, 1, 0)
                                            .router(1, "2500", "2501")
                                            .router(2, "2500", "2501")
                                            .switch_(1, "2900", "2950")
                                            .pc(1));
    EXPECT_EQ(plan.Number_Of_Routers, 2);
    EXPECT_EQ(plan.Number_Of_Switches, 1);
    EXPECT_EQ(plan.Number_Of_PCs, 1);
    ASSERT_EQ(plan.device_count(), 4);
    // One row for each planned device, in the order the devices are to be created. The caption is
    // a text number that depends on the kind, plus a number equal to the index.
    struct Expected {
        Device_Kind kind;
        int number, index;
        std::string name, device_type;
        int caption_text, caption_number;
    };
    const std::vector<Expected> expected = {
        {Device_Kind::Router, 1, 1, "Router1", "router", 176, 1},
        {Device_Kind::Router, 2, 2, "Router2", "router", 176, 2},
        {Device_Kind::Switch, 3, 1, "Switch1", "Switch2900", 177, 1},
        {Device_Kind::PC, 4, 1, "PC1", "pc", 178, 1},
    };
    // Joins the three lists in creation order. The pointers lead into plan, so plan must stay
    // unchanged while they are used.
    std::vector<const shell::Device_Plan*> all;
    for (const auto& d : plan.routers) all.push_back(&d);
    for (const auto& d : plan.switches) all.push_back(&d);
    for (const auto& d : plan.pcs) all.push_back(&d);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i]->kind, expected[i].kind);
        EXPECT_EQ(all[i]->number, expected[i].number);
        EXPECT_EQ(all[i]->index, expected[i].index);
        EXPECT_EQ(all[i]->name, expected[i].name);
        EXPECT_EQ(all[i]->device_type, expected[i].device_type);
        EXPECT_EQ(all[i]->caption_text, expected[i].caption_text);
        EXPECT_EQ(all[i]->caption_number, expected[i].caption_number);
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(all[i]->problems.empty()) << all[i]->problems.front();
    }
    EXPECT_TRUE(plan.problems.empty());
}

// The calls come out in a fixed order, whatever the order of the keys: the 2620 row lists
// FastEthernet first, yet PRI leads the calls. Serial, Ethernet, FastEthernet and BRI get a call
// with "0" when their key is absent, but PRI gets none.
TEST(ShellTopologyPlan, RouterInterfaceCallsFollowTheSectionInKindOrder) {
    struct Case {
        std::string series, model;
        shell_test::Keys keys;
        // The DCE list is expected as one unsplit string, commas included, and empty when the
        // section has no such key.
        std::string dce;
        std::vector<Interface_Call> calls;
    };
    // Two rules on values show here. A leading blank goes, so " 2" becomes "2", and a list with
    // commas gives one call for each slot: "0/2,1/4" becomes SERIAL 0/2 and then SERIAL 1/4.
    const std::vector<Case> cases = {
        {"2500", "2501", {{"Ethernet", " 1"}, {"Serial", " 2"}, {"DCE", "0/1"}}, "0/1",
         {{"SERIAL", "2"}, {"ETHERNET", "1"}, {"FASTETHERNET", "0"}, {"BRI", "0"}}},
        {"3600", "3640", {{"Serial", "0/2,1/4"}, {"DCE", "0/1,1/3"}, {"FastEthernet", "0/1"}}, "0/1,1/3",
         {{"SERIAL", "0/2"}, {"SERIAL", "1/4"}, {"ETHERNET", "0"}, {"FASTETHERNET", "0/1"}, {"BRI", "0"}}},
        {"2600", "2620", {{"FastEthernet", " 2"}, {"PRI", "1"}, {"Bri", " 1"}}, "",
         {{"PRI", "1"}, {"SERIAL", "0"}, {"ETHERNET", "0"}, {"FASTETHERNET", "2"}, {"BRI", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        shell::Topology_Plan plan = plan_of(Topology_Text().general(1, 0, 0, 0).router(1, c.series, c.model, c.keys));
        // Stops the test here if no router was planned, because the next line reads element 0.
        ASSERT_EQ(plan.routers.size(), 1u);
        const shell::Device_Plan& r = plan.routers[0];
        EXPECT_EQ(r.series, c.series);
        EXPECT_EQ(r.model, c.model);
        EXPECT_EQ(r.dce_list, c.dce);
        EXPECT_EQ(r.interfaces, c.calls);
    }
}

// Router1 carries both names, since router() writes a Hostname as well, and Devicename wins with
// its blank kept. Without it the Hostname is used with all blanks taken out, so "Edge  Router"
// becomes "EdgeRouter". A station's Name is treated the same way. With neither, the kind and index
// make the name. The sections without a Hostname are written through section(), because the device
// helpers would add one.
TEST(ShellTopologyPlan, NamesComeFromDevicenameThenHostNameWithoutBlanksThenTheKind) {
    shell::Topology_Plan plan = plan_of(Topology_Text()
                                            .general(3, 2, 2, 0)
                                            .router(1, "2500", "2501", {{"Devicename", "Core A"}})
                                            .section("Router2", {{"Series", "2500"}, {"Model", "2501"}})
                                            .section("Router3", {{"Hostname", "Edge  Router"}, {"Series", "2500"}, {"Model", "2501"}})
                                            .switch_(1, "1900", "1912", {{"Devicename", "Floor 1"}})
                                            .section("Switch2", {{"Series", "1900"}, {"Model", "1912"}})
                                            .section("PC1", {{"Name", "Lab PC 1"}})
                                            .section("PC2", {{"xpos", " 1"}}));
    ASSERT_EQ(plan.device_count(), 7);
    EXPECT_EQ(plan.routers[0].name, "Core A");
    EXPECT_EQ(plan.routers[1].name, "Router2");
    EXPECT_EQ(plan.routers[2].name, "EdgeRouter");
    EXPECT_EQ(plan.switches[0].name, "Floor 1");
    EXPECT_EQ(plan.switches[1].name, "Switch2");
    EXPECT_EQ(plan.pcs[0].name, "LabPC1");
    EXPECT_EQ(plan.pcs[1].name, "PC2");
}

// A switch gets its calls in the order Ethernet, FastEthernet, GigabitEthernet, and the last is
// passed on as GIGETHERNET. A missing key counts as "0", as the 3550 row shows.
TEST(ShellTopologyPlan, SwitchPortsFollowTheSeries) {
    struct Case {
        std::string series, model;
        shell_test::Keys keys;
        std::string device_type;
        std::vector<Interface_Call> calls;
        // How many entries the switch's own problem list must have, one for each unreadable port
        // count.
        std::size_t problems;
    };
    // The 1912 row asks for 8 Ethernet ports and still gets 12, so for that switch the count in
    // the section does not decide. In the last row "2x" is refused as a whole and not read as 2;
    // with "many" that makes two problems.
    const std::vector<Case> cases = {
        {"1900", "1912", {{"Ethernet", " 8"}, {"FastEthernet", " 2"}, {"GigabitEthernet", " 0"}}, "Switch1900",
         {{"ETHERNET", "12"}, {"FASTETHERNET", "2"}, {"GIGETHERNET", "0"}}, 0},
        {"2900", "2950", {{"Ethernet", " 0"}, {"FastEthernet", " 24"}, {"GigabitEthernet", " 2"}}, "Switch2900",
         {{"ETHERNET", "0"}, {"FASTETHERNET", "24"}, {"GIGETHERNET", "2"}}, 0},
        {"3500", "3550", {{"FastEthernet", " 12"}}, "Switch3500",
         {{"ETHERNET", "0"}, {"FASTETHERNET", "12"}, {"GIGETHERNET", "0"}}, 0},
        // A port count that is no number makes no call of that kind and is reported.
        {"2900", "2950", {{"Ethernet", "many"}, {"FastEthernet", " 12"}, {"GigabitEthernet", "2x"}}, "Switch2900",
         {{"FASTETHERNET", "12"}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series + " " + c.model);
        shell::Topology_Plan plan =
            plan_of(Topology_Text().general(0, 1, 0, 0).switch_(1, c.series, c.model, c.keys));
        ASSERT_EQ(plan.switches.size(), 1u);
        EXPECT_EQ(plan.switches[0].device_type, c.device_type);
        EXPECT_EQ(plan.switches[0].interfaces, c.calls);
        EXPECT_EQ(plan.switches[0].problems.size(), c.problems);
    }
}

// The section asks for four ports, but the plan must still hold a single call for one Ethernet
// port.
TEST(ShellTopologyPlan, StationHasOneEthernetWhateverItsSectionSays) {
    shell::Topology_Plan plan = plan_of(Topology_Text().general(0, 0, 1, 0).pc(1, {{"Ethernet", " 4"}}));
    ASSERT_EQ(plan.pcs.size(), 1u);
    EXPECT_EQ(plan.pcs[0].interfaces, (std::vector<Interface_Call>{{"ETHERNET", "1"}}));
}

// A path in either field replaces both. The router has a usable model, 2620, beside a bad series
// and still becomes a 2500/2501; the switch has a good series beside a bad model and becomes a
// 1900/1912. The device type must follow the replaced series.
TEST(ShellTopologyPlan, SeriesReadBackAsADrivePathTakesTheDefaults) {
    shell::Topology_Plan plan = plan_of(Topology_Text()
                                            .general(1, 1, 0, 0)
                                            .router(1, "C:lab.top", "2620")
                                            .switch_(1, "2900", "C:lab.top"));
    EXPECT_EQ(plan.routers[0].series, "2500");
    EXPECT_EQ(plan.routers[0].model, "2501");
    EXPECT_EQ(plan.switches[0].series, "1900");
    EXPECT_EQ(plan.switches[0].model, "1912");
    EXPECT_EQ(plan.switches[0].device_type, "Switch1900");
}

TEST(ShellTopologyPlan, MissingSectionsAndBadCountsAreReportedAndTheRestPlanned) {
    // General is written by hand because general() takes numbers and could not produce "lots". A
    // negative count and a word both end as 0, while the good router count stands.
    shell::Topology_Plan plan = plan_of(Topology_Text()
                                            .section("General", {{"NumberOfRouters", " 2"},
                                                                 {"NumberOfSwitches", " -3"},
                                                                 {"NumberOfPCs", "lots"}})
                                            .router(1, "2500", "2501", {{"Serial", "two"}}));
    EXPECT_EQ(plan.Number_Of_Routers, 2);
    EXPECT_EQ(plan.Number_Of_Switches, 0);
    EXPECT_EQ(plan.Number_Of_PCs, 0);
    // The count decides how many routers are planned, not the sections found: Router2 has no
    // section, yet it gets an entry.
    ASSERT_EQ(plan.routers.size(), 2u);
    EXPECT_TRUE(plan.switches.empty());
    EXPECT_TRUE(plan.pcs.empty());
    EXPECT_FALSE(plan.problems.empty());
    // The size is asserted before the entry is read. The text has to name the key at fault, here
    // Serial with the value "two".
    ASSERT_EQ(plan.routers[0].problems.size(), 1u);
    EXPECT_NE(plan.routers[0].problems[0].find("Serial"), std::string::npos);
    ASSERT_EQ(plan.routers[1].problems.size(), 1u);
    EXPECT_NE(plan.routers[1].problems[0].find("section missing"), std::string::npos);
    // A router without a section still gets its name from kind and index.
    EXPECT_EQ(plan.routers[1].name, "Router2");
}

// An unreadable file must give exactly one problem, so the counts that are missing as a result are
// not reported on top of it. The reader returns a result the planner can take, and file_read tells
// this case from an empty topology.
TEST(ShellTopologyPlan, MissingFileGivesNoDevicesAndOneProblem) {
    shell::Topology_Plan plan = shell::plan_topology(
        topology::read_topology_file("/nonexistent/tesselt/none.top", topology::ReadOptions::simulator()));
    EXPECT_FALSE(plan.file_read);
    EXPECT_EQ(plan.device_count(), 0);
    EXPECT_EQ(plan.problems.size(), 1u);
}

}  // namespace
