// WAN cards and slot modules: option lists to display texts, choices to counts.

#include "designer/services/slot_stuff.h"
#include "tests/designer/topocraft_services_fixture.h"

namespace {

// Describe_Wan_Router works in place, turning the short codes in Wan_Options into display text.
// The result has four positions joined by three commas, so a shorter list ends in empty positions:
// "2f" becomes "2 Fast Ethernet,,,".
TEST_F(TopocraftServices, WanListsBecomeFourDisplayPositions) {
    // Codes are matched by case: "1S" passes through unchanged while "1g" is expanded. A space
    // after a comma is dropped, and an empty list still counts as a success.
    const std::pair<const char*, const char*> cases[] = {
        {"1s,2e", "1 Serial,2 Ethernet,,"},
        {"1s, 1e", "1 Serial,1 Ethernet,,"},
        {"", ",,,"},
        {"1s,1s,1e,1b", "1 Serial,1 Serial,1 Ethernet,1 Bri"},
        {"1s,2e,1b,1s,1e", "1 Serial,2 Ethernet,1 Bri,1 Serial"},  // the fifth item is lost
        {"1S,1g", "1S,1 Gigabit Ethernet,,"},
        {"2f", "2 Fast Ethernet,,,"},
    };
    std::vector<std::string> pages;
    designer::set_page_service([&](const std::string& name, int) { pages.push_back(name); });
    for (const auto& [list, display] : cases) {
        design->Router_Template.Model = "1720";
        // The previous round left display text in this field, so the input has to be set again
        // before each call.
        design->Router_Template.Wan_Options = list;
        EXPECT_TRUE(designer::Describe_Wan_Router(*design)) << list;
        EXPECT_EQ(design->Router_Template.Wan_Options, display) << list;
    }
    // One page is requested per described list, however many cards it holds: seven cases, seven
    // names.
    EXPECT_EQ(pages.size(), std::size(cases));
}

// Unlike the WAN text, slot text has no fixed number of positions. The closing comma appears
// whether or not the input had one, and a colon inside an item becomes " and ", so "1f:2b," gives
// "1 Fast Ethernet and 2 Bri,".
TEST_F(TopocraftServices, SlotListsEndEveryItemWithAComma) {
    const std::pair<const char*, const char*> cases[] = {
        {"1e,2s,1e:1s,", "1 Ethernet,2 Serial,1 Ethernet and 1 Serial,"},
        {"1e,2s", "1 Ethernet,2 Serial,"},
        {"1f:2b,", "1 Fast Ethernet and 2 Bri,"},
    };
    for (const auto& [list, display] : cases) {
        design->Router_Template.Slot_Options = list;
        EXPECT_TRUE(designer::Describe_Slot_Router(*design)) << list;
        EXPECT_EQ(design->Router_Template.Slot_Options, display) << list;
    }
}

TEST_F(TopocraftServices, ListsThatCannotBeSplitAreLoggedAndLeftAlone) {
    int pages = 0;
    designer::set_page_service([&](const std::string&, int) { ++pages; });
    // A colon pair is valid in a slot list but not in a WAN list.
    design->Router_Template.Wan_Options = "1s,1e:1s";
    EXPECT_FALSE(designer::Describe_Wan_Router(*design));
    EXPECT_EQ(design->Router_Template.Wan_Options, "1s,1e:1s");
    // An empty slot list is a failure, whereas an empty WAN list is described as ",,,".
    design->Router_Template.Slot_Options = "";
    EXPECT_FALSE(designer::Describe_Slot_Router(*design));
    EXPECT_EQ(pages, 0);
    EXPECT_EQ(log_lines().size(), 2u);
}

TEST_F(TopocraftServices, WanCardsRaiseTheTemplateAndTheRouter) {
    design->add_device(designer::Device_Kind::Router);
    design->Router_Template.Ethernet_Count = 1;
    EXPECT_TRUE(designer::Apply_Wan_Options(*design, "1 Serial", "2 Ethernet"));
    // Held by reference, so the checks after the later calls see the router's new counts.
    const auto& router = design->Routers[design->Current_Router];
    // The card adds to what the template already has: 1 + 2 = 3.
    EXPECT_EQ(router.Ethernet_Count, 3);
    EXPECT_EQ(router.Serial_Count, 1);
    EXPECT_EQ(design->Router_Template.Ethernet_Count, 3);  // raised until the next lookup

    // Both texts are accepted, yet the Ethernet and Fast Ethernet counts stay as they were.
    EXPECT_TRUE(designer::Apply_Wan_Options(*design, "1 Fast Ethernet", "None"));
    EXPECT_EQ(router.Ethernet_Count, 3);
    EXPECT_EQ(router.FastEthernet_Count, 0);

    // Two more serial ports on top of 16 are refused with one log line, and the router takes the
    // template's 16. The second card is still applied, so a false result does not mean that
    // nothing changed.
    design->Router_Template.Serial_Count = 16;
    EXPECT_FALSE(designer::Apply_Wan_Options(*design, "2 Serial", "1 Bri"));
    EXPECT_EQ(router.Serial_Count, 16);
    EXPECT_EQ(router.Bri_Count, 1);
    EXPECT_EQ(log_lines().size(), 1u);
}

TEST_F(TopocraftServices, SlotModulesSetTheSlotCountsAndLists) {
    // The table needs at least 84 entries before indexes 82 and 83 can be set.
    designer::Language_Texts.texts() = std::vector<std::string>(90);
    designer::Language_Texts.texts()[82] = "Select Module";
    designer::Language_Texts.texts()[83] = "None";
    design->add_device(designer::Device_Kind::Router);
    design->Router_Template.Slot_Count = 4;
    // Either a comma or a slash may follow the slot number. The last two texts match the table
    // entries despite different case and spacing, so they count as empty slots and Slot_Count ends
    // at 2 of 4.
    EXPECT_TRUE(designer::Apply_Slot_Options(
        *design, {"0,1Ethernet:1Serial", "1/2Serial", "2,selectmodule", "3,NONE"}));
    const auto& router = design->Routers[design->Current_Router];
    EXPECT_EQ(router.Slot_Count, 2);
    const auto& slot0 = router.Slots[0];
    EXPECT_EQ(slot0.Ethernet_Count, 1);
    EXPECT_EQ(slot0.Serial_Count, 1);
    // A port list has one entry more than its count, and stays empty when the count is zero.
    EXPECT_EQ(slot0.Ports.Ethernet.size(), 2u);  // indexes 0..1
    EXPECT_EQ(slot0.Ports.Serial.size(), 2u);
    EXPECT_TRUE(slot0.Ports.Bri.empty());
    EXPECT_EQ(router.Slots[1].Serial_Count, 2);
    EXPECT_EQ(router.Slots[1].Ports.Serial.size(), 3u);
    EXPECT_EQ(router.Slots[2].Ethernet_Count + router.Slots[2].Serial_Count, 0);
}

TEST_F(TopocraftServices, OneSlotModuleFillsSlotZero) {
    struct Case { const char* text; int ethernet, serial; std::size_t ethernet_list, serial_list; };
    const Case cases[] = {{"0,1Ethernet:1Serial", 1, 1, 2, 2}, {"0/2Serial", 0, 2, 0, 3}};
    for (const auto& c : cases) {
        // Starts each case from an empty design, so the first case's Ethernet port cannot show up
        // in the second.
        design->clear();
        design->add_device(designer::Device_Kind::Router);
        design->Router_Template.Slot_Count = 1;
        EXPECT_TRUE(designer::Apply_Slot_Options(*design, {c.text}));
        const auto& router = design->Routers[design->Current_Router];
        EXPECT_EQ(router.Slot_Count, 1) << c.text;
        EXPECT_EQ(router.Slots[0].Ethernet_Count, c.ethernet) << c.text;
        EXPECT_EQ(router.Slots[0].Serial_Count, c.serial) << c.text;
        EXPECT_EQ(router.Slots[0].Ports.Ethernet.size(), c.ethernet_list) << c.text;
        EXPECT_EQ(router.Slots[0].Ports.Serial.size(), c.serial_list) << c.text;
    }
}

TEST_F(TopocraftServices, SlotModuleEdgeCases) {
    design->add_device(designer::Device_Kind::Router);
    design->Router_Template.Slot_Count = 3;
    // A repeated type overwrites the earlier count, giving 2 and not 3. In the second text the
    // third part, 1Bri, is ignored without a log line.
    EXPECT_TRUE(designer::Apply_Slot_Options(*design, {"0,1Ethernet:2Ethernet", "1/1Ethernet:1Serial:1Bri", "2,1Token"}));
    const auto& router = design->Routers[design->Current_Router];
    EXPECT_EQ(router.Slots[0].Ethernet_Count, 2);  // set, not added
    EXPECT_EQ(router.Slots[1].Ethernet_Count, 1);
    EXPECT_EQ(router.Slots[1].Serial_Count, 1);
    EXPECT_EQ(router.Slots[1].Bri_Count, 0);
    EXPECT_EQ(router.Slot_Count, 3);  // the unknown type counts the slot but sets nothing
    EXPECT_TRUE(log_lines().empty());
}

TEST_F(TopocraftServices, MalformedModuleTextsAreLoggedFailures) {
    design->add_device(designer::Device_Kind::Router);
    design->Router_Template.Slot_Count = 6;
    EXPECT_FALSE(designer::Apply_Slot_Options(*design, {"", "1,xSerial", "2,5FastEthernet", "3,1E:", "0,1Serial", "5,1Serial"}));
    const auto& router = design->Routers[design->Current_Router];
    // The template allows six slots, but the router's own count stays at zero after this call.
    EXPECT_EQ(router.Slot_Count, 0);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(router.Slots[s].Serial_Count + router.Slots[s].FastEthernet_Count + router.Slots[s].Ethernet_Count, 0);
    const auto lines = log_lines();
    // Stops the test here on a wrong count, because the next checks index into the lines.
    ASSERT_EQ(lines.size(), 5u);  // the slot count, then four texts
    EXPECT_NE(lines[0].find("[Action][Add RTR] - 9 - "), std::string::npos);
    EXPECT_NE(lines[1].find("[Action][Add RTR] - 13 - "), std::string::npos);
}

}  // namespace
