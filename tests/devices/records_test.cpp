/*
 * Checks the record that holds a simulated device's whole state: its starting values, deep
 * copying, table limits and out-of-range indexes. Two builders feed the tests, fresh_record for a
 * default record and configured_record for one with data in many nested tables. Copies are judged
 * by comparing whole records with a second configured_record, which shares nothing with the first.
 * The counted tables start at 1, so a stored count is also the index of the last entry. The fault
 * tests swap a shared hook and must put it back. The last tests cover the telnet block conversions
 * and the packet held by Simulation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/fixed_table.h"
#include "simulator/devices/records.h"
#include "simulator/devices/simulation.h"

namespace {

// Records every table fault while a test runs, and restores the hook after.
class TableFaults : public ::testing::Test {
protected:
    // One reported access: the index asked for and the first and last valid indexes of the table.
    // Interfaces[25] gives 25, 1 and 24.
    struct Fault {
        int index, first, last;
    };
    // Saves the current hook before replacing it. The new one holds a pointer to this fixture, so
    // it must not outlive the test.
    void SetUp() override {
        saved_ = platform::table_fault_hook();
        platform::table_fault_hook() = [this](int index, int first, int last) {
            faults_.push_back({index, first, last});
        };
    }
    void TearDown() override { platform::table_fault_hook() = saved_; }

    std::vector<Fault> faults_;

private:
    platform::TableFaultHook saved_;
};

std::unique_ptr<Device_Record> fresh_record() { return std::make_unique<Device_Record>(); }

// A record with something in most kinds of field, so that a copy has
// something to share if copying were shallow.
std::unique_ptr<Device_Record> configured_record() {
    auto record = fresh_record();
    record->Hostname = "R1";
    // Writing to a slot does not move the table's count, so the count is set by hand to cover
    // slots 1 and 2.
    record->Interface_Count = 2;
    record->Interfaces[1].Interface_Name = "Ethernet0";
    record->Interfaces[1].Ip_Address = "10.1.1.1";
    record->Interfaces[2].Interface_Name = "Serial0";
    // Summary_Addresses, Covered_Routes and Ospf_Area_Ranges have no slots until push_back adds
    // one; that first entry then sits at index 1.
    record->Interfaces[1].Summary_Addresses.push_back(Summary_Address_Record{});
    record->Interfaces[1].Summary_Addresses[1].Address = "10.0.0.0";
    record->Interfaces[1].Summary_Addresses[1].Covered_Routes.push_back(Route_Entry{});
    record->Routing_Table_Count = 1;
    record->Routing_Table[1].NET_PORTION = "10.1.1.0";
    record->Candidate_Route_Count = 1;
    record->Candidate_Routes[1].NET_PORTION = "10.1.1.0";
    record->Bgp_Table_Count = 1;
    record->Bgp_Table[1].ASPath = "65000,";
    record->Ospf_Area_Ranges.push_back(OSPF_Area_Range_Record{});
    record->Ospf_Area_Ranges[1].Range_Routes.push_back(Route_Entry{});
    record->Routing.Rip_Network_Count = 1;
    record->Routing.Rip_Networks[1] = "10.0.0.0";
    record->Routing.Ospf_Database[1].Link_ID = "1.1.1.1";
    record->Access_List_Count = 1;
    record->Access_Lists[1].Entry_Text[1] = "permit any";
    record->History.Exec_History[1] = "show version";
    record->Switch_Settings.Vlan_Table[1].Vlan_Name = "sales";
    record->Cdp_Neighbors[1].CDP_Block.CDP_Device_ID = "R2";
    // Route_Maps and Match_Clauses do have a usable slot 0, unlike Access_Lists, where index 0 is
    // a fault. A copy must carry it too.
    record->Route_Maps[0].Match_Clauses[0].Text_1 = "spare";
    return record;
}

TEST(DeviceRecord, FreshRouterHasPromptModeAndEmptyInterfaceSlots) {
    auto record = fresh_record();
    EXPECT_EQ(record->prompt(), "Router>");
    EXPECT_EQ(record->Hostname + record->Prompt_Suffix, "Router>");
    EXPECT_EQ(record->Cli_Mode, 2);
    EXPECT_EQ(record->Interfaces.last(), 24);
    EXPECT_EQ(record->Interface_Count, 0);
    EXPECT_EQ(record->Logical_Interface_Count, 0);
    EXPECT_TRUE(record->Interfaces[24] == Interface_Record{});
}

TEST(DeviceRecord, FreshRecordAllocatesRouteTablesAndLeavesTheRestEmpty) {
    auto record = fresh_record();
    EXPECT_EQ(record->Routing_Table.last(), 50);
    EXPECT_EQ(record->Candidate_Routes.last(), 80);
    EXPECT_EQ(record->Bgp_Table.last(), 50);
    EXPECT_FALSE(record->Ospf_Area_Ranges.allocated());
    EXPECT_EQ(record->Routing_Table_Count + record->Candidate_Route_Count + record->Bgp_Table_Count, 0);
    // Window-load values are the window's to set, not the fresh record's.
    EXPECT_EQ(record->Cdp_Settings.Cdp_Run, kFalse);
    EXPECT_EQ(record->History.History_Size, 0);
    EXPECT_EQ(record->Clock.Month, "");
    EXPECT_EQ(record->Console_State, "");
    EXPECT_EQ(record->Password_State, 0);
    EXPECT_EQ(record->Device_Type, "");
}

TEST(DeviceRecord, FreshRoutingBlockRunsNoProcess) {
    const auto record = fresh_record();
    const Routing_Record& routing = record->Routing;
    for (int16_t flag : {routing.Eigrp_Enabled, routing.Igrp_Enabled, routing.Isis_Enabled,
                         routing.Ospf_Enabled, routing.Rip_Enabled, routing.Bgp_Enabled}) {
        EXPECT_EQ(flag, kFalse);
    }
    for (int16_t count : {routing.Eigrp_Network_Count, routing.Eigrp_Neighbor_Count,
                          routing.Igrp_Network_Count, routing.Isis_Net_Count, routing.Isis_Neighbor_Count,
                          routing.Ospf_Neighbor_Count, routing.Ospf_Network_Count, routing.Ospf_Lsa_Count,
                          routing.Rip_Network_Count, routing.Bgp_Neighbor_Count, routing.Bgp_Network_Count}) {
        EXPECT_EQ(count, 0);
    }
    EXPECT_EQ(routing.Isis_Is_Type, 0);
}

TEST(DeviceRecord, IsisLevelCodes) {
    EXPECT_EQ(Routing_Record::kIsisLevel1, 1);
    EXPECT_EQ(Routing_Record::kIsisLevel2Only, 2);
    // The code for both levels is 12, not 3, so the levels cannot be combined or tested as bits: 1
    // | 2 gives 3, which is none of these codes.
    EXPECT_EQ(Routing_Record::kIsisLevel1And2, 12);
}

TEST(DeviceRecord, InitializeReplacesEveryFieldAndRestoresTableBounds) {
    auto record = configured_record();
    // Moves both bounds away from their starting values, so Initialize_Device_Record must restore
    // 24 and 50 slots as well as the contents.
    record->Interfaces.redim(30);
    record->Routing_Table.clear();
    global::Initialize_Device_Record(*record);
    EXPECT_TRUE(*record == *fresh_record());
    EXPECT_EQ(record->Interfaces.last(), 24);
    EXPECT_EQ(record->Routing_Table.last(), 50);
}

// Each case changes one part of the working copy; the window's record must
// not see it (and the reverse direction, for the copy-back).
struct CopyCase {
    const char* name;
    std::function<void(Device_Record&)> change;
};

// Built once on first use and shared by both copy tests. The cases reach into entries that
// configured_record fills, such as Interfaces[1].Summary_Addresses[1], so the two must be changed
// together.
const std::vector<CopyCase>& copy_cases() {
    static const std::vector<CopyCase> cases = {
        {"hostname cleared", [](Device_Record& r) { r.Hostname.clear(); }},
        {"interface field", [](Device_Record& r) { r.Interfaces[1].Ip_Address = "192.168.1.1"; }},
        {"interface summary route", [](Device_Record& r) {
             // Goes three tables deep: interface, summary address, covered route. The route was
             // added with its default metric of 0, so 7 is a real change.
             r.Interfaces[1].Summary_Addresses[1].Covered_Routes[1].metric = 7;
         }},
        {"routing-table entry", [](Device_Record& r) { r.Routing_Table[1].NET_PORTION = "172.16.0.0"; }},
        {"candidate route", [](Device_Record& r) { r.Candidate_Routes[1].Age = 100; }},
        {"bgp table entry", [](Device_Record& r) { r.Bgp_Table[1].ASPath.clear(); }},
        {"interface table redimensioned", [](Device_Record& r) { r.Interfaces.redim(26); }},
        {"area range added", [](Device_Record& r) { r.Ospf_Area_Ranges.push_back({}); }},
        {"area range route", [](Device_Record& r) { r.Ospf_Area_Ranges[1].Range_Routes[1].next_hop = "1.1.1.1"; }},
        {"routing block network", [](Device_Record& r) { r.Routing.Rip_Networks[1] = "192.168.0.0"; }},
        {"link-state entry", [](Device_Record& r) { r.Routing.Ospf_Database[1].Link_ID.clear(); }},
        {"access-list line", [](Device_Record& r) { r.Access_Lists[1].Entry_Text[1] = "deny any"; }},
        {"history line", [](Device_Record& r) { r.History.Exec_History[1] = "enable"; }},
        {"vlan name", [](Device_Record& r) { r.Switch_Settings.Vlan_Table[1].Vlan_Name = "eng"; }},
        {"cdp neighbour", [](Device_Record& r) { r.Cdp_Neighbors[1].CDP_Block.CDP_Device_ID = "R3"; }},
        {"route-map spare slot", [](Device_Record& r) { r.Route_Maps[0].Match_Clauses[0].Text_1.clear(); }},
    };
    return cases;
}

TEST(DeviceRecord, ChangingTheWorkingCopyLeavesTheWindowRecordIntact) {
    for (const auto& c : copy_cases()) {
        SCOPED_TRACE(c.name);
        auto window = configured_record();
        // Built separately rather than copied from window, so it stays right even if copying were
        // to share data.
        const auto snapshot = configured_record();
        auto working = fresh_record();
        *working = *window;  // copy-in
        // Stops here if the copy is not equal, since the inequality below would then hold without
        // any change.
        ASSERT_TRUE(*working == *window);
        c.change(*working);
        // Proves the change took effect; a case that altered nothing would otherwise pass the next
        // check for the wrong reason.
        EXPECT_FALSE(*working == *window);
        EXPECT_TRUE(*window == *snapshot);
    }
}

TEST(DeviceRecord, ChangingTheWindowRecordAfterCopyBackLeavesTheWorkingCopyIntact) {
    for (const auto& c : copy_cases()) {
        SCOPED_TRACE(c.name);
        auto working = configured_record();
        const auto snapshot = configured_record();
        auto window = fresh_record();
        *window = *working;  // copy-back
        c.change(*window);
        EXPECT_TRUE(*working == *snapshot);
    }
}

TEST(DeviceRecord, CopyConstructionIsDeepToo) {
    auto original = configured_record();
    // Uses the copy constructor, which the two tests above do not reach, as they assign to an
    // existing record.
    auto copy = std::make_unique<Device_Record>(*original);
    copy->Interfaces[2].Interface_Name = "Serial1";
    copy->Routing_Table[1].metric = 99;
    EXPECT_EQ(original->Interfaces[2].Interface_Name, "Serial0");
    // configured_record sets only NET_PORTION in this entry, so its metric is still the default 0
    // and the copy's 99 must not show here.
    EXPECT_EQ(original->Routing_Table[1].metric, 0);
}

TEST(InterfaceRecord, FreshEntryIsEmptyAndCountsAsAuthenticated) {
    const Interface_Record entry;
    EXPECT_EQ(entry.Interface_Name, "");
    EXPECT_EQ(entry.Status, "");
    EXPECT_EQ(entry.Shutdown, kFalse);
    EXPECT_EQ(entry.Dlci_Count + entry.Frame_Map_Count + entry.Dialer_Map_Count, 0);
    EXPECT_FALSE(entry.Summary_Addresses.allocated());
    // Starts as kTrue while Shutdown starts as kFalse. An entry nobody has configured already
    // counts as authenticated, so zeroing every field would not give the same state as a new
    // entry.
    EXPECT_EQ(entry.Ppp_Authenticated, kTrue);
}

// Each table's last slot, as stored counts 1..limit can reach it. Filling
// one past the limit must store nothing and keep what is there.
struct LimitCase {
    const char* name;
    int expected;
    std::function<int(Device_Record&)> fill;  // adds until refused; returns the number stored
};

// Adds the same entry until add_table_entry refuses it. The count must start at 0, or it would not
// match the number stored. With a limit of 5, five calls succeed, the sixth returns false and
// count stays 5. The checks here do not end the test; they report under the caller's trace.
template <class Table, class Entry>
int fill(Table& table, int16_t& count, const Entry& entry) {
    int stored = 0;
    while (add_table_entry(table, count, entry)) ++stored;
    EXPECT_EQ(count, stored);
    EXPECT_TRUE(table[count] == entry);
    return stored;
}

TEST(DeviceRecord, FullTablesRefuseOneMoreEntry) {
    const std::vector<LimitCase> cases = {
        {"access lists", 10, [](Device_Record& r) { return fill(r.Access_Lists, r.Access_List_Count, Access_List_Record{}); }},
        {"cdp neighbours", 15, [](Device_Record& r) { return fill(r.Cdp_Neighbors, r.Cdp_Neighbor_Count, Cdp_Neighbor{}); }},
        {"dialer lists", 10, [](Device_Record& r) { return fill(r.Dialer_Lists, r.Dialer_List_Count, Dialer_List_Record{}); }},
        {"dhcp pools", 5, [](Device_Record& r) { return fill(r.Dhcp_Pools, r.Dhcp_Pool_Count, Dhcp_Pool_Record{"p", "", "", ":::"}); }},
        {"ip hosts", 15, [](Device_Record& r) { return fill(r.Ip_Hosts, r.Ip_Host_Count, Ip_Host_Record{"h", "1.1.1.1"}); }},
        {"static routes", 20, [](Device_Record& r) { return fill(r.Static_Routes, r.Static_Route_Count, Static_Route_Entry{"10.0.0.0", "255.0.0.0", "1.1.1.1", "1"}); }},
        {"tftp files", 10, [](Device_Record& r) { return fill(r.Tftp_Files, r.Tftp_File_Count, Tftp_File_Record{"f", "t"}); }},
        {"telnet sessions", 5, [](Device_Record& r) { return fill(r.Open_Telnet_Sessions, r.Open_Telnet_Count, Telnet_Session_Entry{}); }},
        {"users", 5, [](Device_Record& r) { return fill(r.User_Names, r.User_Count, std::string("u")); }},
        {"ipx routes", 10, [](Device_Record& r) { return fill(r.Ipx_Routes, r.Ipx_Route_Count, Ipx_Route_Record{}); }},
        {"ipx learned routes", 15, [](Device_Record& r) { return fill(r.Ipx_Learned_Routes, r.Ipx_Learned_Route_Count, Ipx_Route_Record{}); }},
        {"routing table", 50, [](Device_Record& r) { return fill(r.Routing_Table, r.Routing_Table_Count, Route_Entry{}); }},
        {"candidate routes", 80, [](Device_Record& r) { return fill(r.Candidate_Routes, r.Candidate_Route_Count, Route_Entry{}); }},
        {"dlcis", 9, [](Device_Record& r) { return fill(r.Interfaces[1].Dlcis, r.Interfaces[1].Dlci_Count, std::string("100")); }},
        {"frame-relay maps", 10, [](Device_Record& r) { return fill(r.Interfaces[1].Frame_Relay_Maps, r.Interfaces[1].Frame_Map_Count, Frame_Map_Record{}); }},
        {"dialer maps", 5, [](Device_Record& r) { return fill(r.Interfaces[1].Dialer_Maps, r.Interfaces[1].Dialer_Map_Count, Dialer_Map_Record{}); }},
        {"rip networks", 10, [](Device_Record& r) { return fill(r.Routing.Rip_Networks, r.Routing.Rip_Network_Count, std::string("10.0.0.0")); }},
        {"igrp networks", 10, [](Device_Record& r) { return fill(r.Routing.Igrp_Networks, r.Routing.Igrp_Network_Count, std::string("10.0.0.0")); }},
        {"eigrp networks", 10, [](Device_Record& r) { return fill(r.Routing.Eigrp_Networks, r.Routing.Eigrp_Network_Count, std::string("10.0.0.0")); }},
        {"ospf networks", 10, [](Device_Record& r) { return fill(r.Routing.Ospf_Networks, r.Routing.Ospf_Network_Count, Ospf_Network_Entry{"10.0.0.0", "0.255.255.255", "0", ""}); }},
        {"bgp networks", 10, [](Device_Record& r) { return fill(r.Routing.Bgp_Networks, r.Routing.Bgp_Network_Count, Bgp_Network_Record{"10.0.0.0", "255.0.0.0"}); }},
        {"isis nets", 4, [](Device_Record& r) { return fill(r.Routing.Isis_Nets, r.Routing.Isis_Net_Count, std::string("49.0001.0000.0000.0001.00")); }},
        {"ospf neighbours", 20, [](Device_Record& r) { return fill(r.Routing.Ospf_Neighbors, r.Routing.Ospf_Neighbor_Count, Ospf_Neighbor_Record{}); }},
        {"eigrp neighbours", 20, [](Device_Record& r) { return fill(r.Routing.Eigrp_Neighbors, r.Routing.Eigrp_Neighbor_Count, Eigrp_Neighbor_Record{}); }},
        {"isis neighbours", 6, [](Device_Record& r) { return fill(r.Routing.Isis_Neighbors, r.Routing.Isis_Neighbor_Count, Isis_Neighbor_Record{}); }},
        {"link-state entries", 30, [](Device_Record& r) { return fill(r.Routing.Ospf_Database, r.Routing.Ospf_Lsa_Count, Ospf_Lsa_Record{}); }},
        {"bgp neighbours", 10, [](Device_Record& r) { return fill(r.Routing.Bgp_Neighbors, r.Routing.Bgp_Neighbor_Count, Bgp_Neighbor_Record{}); }},
        {"vlans", 15, [](Device_Record& r) { return fill(r.Switch_Settings.Vlan_Table, r.Switch_Settings.Vlan_Count, Vlan_Entry{10, "v"}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = fresh_record();
        EXPECT_EQ(c.fill(*record), c.expected);
    }
}

TEST(DeviceRecord, AddingToACorruptCountStoresNothing) {
    auto record = fresh_record();
    // One more than -1 is slot 0, which the counted tables do not use, so a check against the
    // upper limit alone would not be enough.
    record->Routing.Rip_Network_Count = -1;
    EXPECT_FALSE(add_table_entry(record->Routing.Rip_Networks, record->Routing.Rip_Network_Count, std::string("x")));
    // The table holds 10, so 11 is past full. The add must be refused and the count left at 11,
    // not quietly set back to the limit.
    record->Routing.Rip_Network_Count = 11;
    EXPECT_FALSE(add_table_entry(record->Routing.Rip_Networks, record->Routing.Rip_Network_Count, std::string("x")));
    EXPECT_EQ(record->Routing.Rip_Network_Count, 11);
}

TEST(DeviceRecord, RemovingAnEntryClosesTheGap) {
    auto record = fresh_record();
    for (const char* network : {"10.0.0.0", "172.16.0.0", "192.168.1.0"}) {
        ASSERT_TRUE(add_table_entry(record->Routing.Rip_Networks, record->Routing.Rip_Network_Count, std::string(network)));
    }
    // Entries 2 and 3 move down to 1 and 2, the freed slot 3 reads empty and the count drops from
    // 3 to 2.
    EXPECT_TRUE(remove_table_entry(record->Routing.Rip_Networks, record->Routing.Rip_Network_Count, 1));
    EXPECT_EQ(record->Routing.Rip_Network_Count, 2);
    EXPECT_EQ(record->Routing.Rip_Networks[1], "172.16.0.0");
    EXPECT_EQ(record->Routing.Rip_Networks[2], "192.168.1.0");
    EXPECT_EQ(record->Routing.Rip_Networks[3], "");
    // After the removal 3 is one past the count, so it is refused although the table can hold 10
    // entries; 0 and -1 lie below the first entry.
    for (int bad : {0, 3, -1}) {
        EXPECT_FALSE(remove_table_entry(record->Routing.Rip_Networks, record->Routing.Rip_Network_Count, bad));
    }
    EXPECT_EQ(record->Routing.Rip_Network_Count, 2);
}

TEST_F(TableFaults, OutOfRangeIndexesOnRecordTablesAreReportedAndHarmless) {
    auto record = configured_record();
    const auto snapshot = configured_record();

    // Each of these ten statements makes exactly one bad access, which the hook records in order.
    // The writes land in a scratch entry, not in the table.
    record->Access_Lists[11].Name = "stray";
    record->Access_Lists[0].Name = "stray";     // slot 0 is not used
    record->Routing.Rip_Networks[-3] = "stray";
    record->Interfaces[25].Ip_Address = "stray";
    record->Interfaces[0].Ip_Address = "stray";
    record->Routing_Table[51].NET_PORTION = "stray";
    record->Ospf_Area_Ranges[2].Area = "stray";  // one range allocated
    // Only the last index is out of range: interface 1 and summary address 1 exist, and their one
    // covered route is at index 1.
    record->Interfaces[1].Summary_Addresses[1].Covered_Routes[9].metric = 1;
    record->History.Exec_History[101] = "stray";
    record->Route_Maps[0].Set_Clauses[5].Text_1 = "stray";  // entry 5 has no set clause

    // An ASSERT, since the lines below read faults_[0] and faults_[3], which must exist.
    ASSERT_EQ(faults_.size(), 10U);
    EXPECT_EQ(faults_[0].index, 11);
    EXPECT_EQ(faults_[0].last, 10);
    EXPECT_EQ(faults_[3].index, 25);
    EXPECT_EQ(faults_[3].first, 1);
    EXPECT_EQ(faults_[3].last, 24);
    EXPECT_TRUE(*record == *snapshot);

    // Reads through a const reference use the const indexing, which must report as well: two more
    // faults make 12, and each read gives an empty value.
    const Device_Record& view = *record;
    EXPECT_EQ(view.Interfaces[99].Ip_Address, "");
    EXPECT_EQ(view.Routing.Ospf_Database[0].Link_ID, "");
    EXPECT_EQ(faults_.size(), 12U);
}

TEST_F(TableFaults, ScratchEntryStartsEmptyOnEveryBadIndex) {
    auto record = fresh_record();
    // Leaves text in the scratch entry. The next bad index must get it emptied, or the value would
    // seem to belong to slot 31.
    record->Interfaces[30].Ip_Address = "stray";
    EXPECT_EQ(record->Interfaces[31].Ip_Address, "");
    // find gives a null pointer for a bad index where the brackets give a scratch entry, so a
    // caller can tell that the slot is missing.
    EXPECT_EQ(record->Interfaces.find(30), nullptr);
    EXPECT_NE(record->Interfaces.find(24), nullptr);
}

TEST(DynTable, RedimKeepsEntriesAndEraseShiftsDown) {
    DynTable<std::string> table(3);
    table[1] = "a";
    table[2] = "b";
    table[3] = "c";
    // Growing keeps entries 1 to 3 and adds empty ones at 4 and 5; shrinking to 2 later keeps only
    // the first two.
    table.redim(5);
    EXPECT_EQ(table.last(), 5);
    EXPECT_EQ(table[3], "c");
    EXPECT_EQ(table[5], "");
    table.redim(2);
    EXPECT_EQ(table.last(), 2);
    EXPECT_EQ(table[2], "b");
    // Erasing moves "b" to index 1 and takes a slot away, so last() falls from 2 to 1 and index 2
    // is then out of range. This differs from remove_table_entry, which lowers a separate count.
    EXPECT_TRUE(table.erase(1));
    EXPECT_FALSE(table.erase(2));
    EXPECT_EQ(table.last(), 1);
    EXPECT_EQ(table[1], "b");
    // A negative size empties the table instead of failing, so allocated() turns false as for a
    // table never sized.
    table.redim(-4);
    EXPECT_FALSE(table.allocated());
}

TEST(TelnetBlock, PacketAndRecordLayoutsCopyPositionally) {
    // The fields are filled by position and three of them are strings, so a swapped pair would
    // compile. Giving each string its own value makes a swap show.
    Telnet_Info_Record block{"Welcome", kTrue, "cisco", 3, "R3"};
    Telnet_Login_Record login = to_telnet_login(block);
    EXPECT_EQ(login.Banner, "Welcome");
    EXPECT_EQ(login.Telnet_Flag, kTrue);
    EXPECT_EQ(login.Target_Password, "cisco");
    EXPECT_EQ(login.Target_Device, 3);
    EXPECT_EQ(login.Target_Hostname, "R3");
    EXPECT_TRUE(to_telnet_info(login) == block);
}

TEST(Simulation, FreshSimulationHoldsAFreshRecordAndAnEmptyPacket) {
    auto sim = std::make_unique<Simulation>();
    EXPECT_EQ(sim->Current_Device_Record.prompt(), "Router>");
    const Packet_Record& packet = sim->Current_Packet;
    EXPECT_EQ(packet.Dial_Kind, "");
    EXPECT_EQ(packet.NAT_Address, "");
    EXPECT_EQ(packet.Keepalive_Flag, 0);
    EXPECT_EQ(packet.Route_Count, 0);
    EXPECT_EQ(packet.OSPF_Hello[Packet_Record::kHelloSubtype], "");
}

TEST(Simulation, PacketHandOverIsACopy) {
    auto sim = std::make_unique<Simulation>();
    auto sent = std::make_unique<Packet_Record>();
    sent->Packet_Kind = "PING-REQUEST";
    sent->Routes[1].NET_PORTION = "10.0.0.0";
    sent->VTP_Info.Port_Vlans[0] = 5;
    // The first hand-over is an assignment, the second a copy construction. Both must be deep, as
    // the shared packet is overwritten while received is still in use.
    sim->Current_Packet = *sent;
    auto received = std::make_unique<Packet_Record>(sim->Current_Packet);
    sim->Current_Packet.Routes[1].NET_PORTION = "overwritten";
    sim->Current_Packet.VTP_Info.Port_Vlans[0] = 1;
    EXPECT_TRUE(*received == *sent);
}

}  // namespace
