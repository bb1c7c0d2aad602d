// The WAN and slot router dialogs: their boxes from the catalogue, OK's checks
// and messages, naming, the ports they give, and Cancel or the close box
// taking the router back.

#include <gtest/gtest.h>

#include "tests/designer/adding/adding_fixture.h"

using namespace adding_test;
using designer::frmAddSlotRouter;
using designer::frmAddWanRouter;
using platform::MessageIcon;

namespace {

// These three messages are compared as fixed English sentences, unlike most of the dialog's texts,
// which the tests look up by number through text().
const std::string slot1_none = "To disable slot 1, please select \"None\".";
const std::string slot2_none = "To disable slot 2, please select \"None\".";
const std::string single_slot = "For a single slot application, please populate slot 1 and set slot 2 to \"None\".";

}  // namespace

// The script runs inside drop(), while the dialog is open, so the messages can be checked after
// the drop. Three refusals leave the dialog open, and the fourth OK adds the cards.
TEST_F(TopocraftAdding, TheWanDialogOfA2620ChecksItsCardsAndAddsTheChosenOnes) {
    std::vector<std::string> refusals;
    window.wan.push_back([&](frmAddWanRouter& d) {
        EXPECT_EQ(d.Caption, text(84));
        EXPECT_EQ(d.Heading_Model, "2620");
        for (const auto* box : {&d.cboWAN1Options, &d.cboWAN2Options}) {
            EXPECT_EQ(box->Text, text(93));
            EXPECT_FALSE(box->Locked);
            EXPECT_EQ(box->Items, (std::vector<std::string>{text(94), "1 Serial", "2 Serial", "1 Bri"}));
        }
        EXPECT_TRUE(d.optDefault);
        // An empty choice leaves the box as the previous case set it, so the cases build on one
        // another.
        struct Case {
            std::string first, second, message;
        };
        // First both boxes hold their prompt, so slot 1 is asked for. Then slot 1 has "1 Serial"
        // and slot 2 is asked for. Last, slot 1 is none with a card in slot 2, which is refused
        // because a single card belongs in slot 1.
        for (const Case& c : std::vector<Case>{{"", "", slot1_none},
                                               {"1 Serial", "", slot2_none},
                                               {text(94), "1 Serial", single_slot}}) {
            if (!c.first.empty()) d.cboWAN1Options.choose(c.first);
            if (!c.second.empty()) d.cboWAN2Options.choose(c.second);
            EXPECT_FALSE(d.cmdOK_Click()) << c.message;
            EXPECT_FALSE(d.closed());
        }
        d.cboWAN1Options.choose("1 Serial");
        d.cboWAN2Options.choose(text(94));
        EXPECT_TRUE(d.cmdOK_Click());
    });
    drop("r2620");
    ASSERT_EQ(window.wan_shown, 1);
    for (const auto& box : boxes.shown()) {
        refusals.push_back(box.text);
        EXPECT_EQ(box.title, text(97));
        EXPECT_EQ(box.icon, MessageIcon::Error);
    }
    EXPECT_EQ(refusals, (std::vector<std::string>{slot1_none, slot2_none, single_slot}));
    ASSERT_EQ(design->Router_Count, 1);
    const designer::Designer_Router& r = design->Routers[1];
    EXPECT_EQ(r.Hostname, "Router 1");
    EXPECT_EQ(r.Devicename, "Router 1");
    EXPECT_EQ(design->Canvas.lblHostName[0].Caption, "Router 1");
    EXPECT_TRUE(design->Canvas.lblHostName[0].Visible);
    // The Fast Ethernet port is the model's own, as neither card box offers one. The serial port
    // is the card chosen in slot 1.
    EXPECT_EQ(r.FastEthernet_Count, 1);
    EXPECT_EQ(r.Serial_Count, 1);
    EXPECT_EQ(r.Bri_Count, 0);
    EXPECT_EQ(design->Device_Table[1].Hostname, "Router 1");
}

// Closing the window and pressing Cancel must undo the same things: the record, the counts, the
// image, the label and the device table entry.
TEST_F(TopocraftAdding, TheWanDialogsCloseBoxAndCancelTakeTheRouterBack) {
    drop("s2950");
    // The switch takes table entry 1 before any router comes, so the router's entry would be the
    // second. This copy shows that taking the router back clears that one and leaves the switch's
    // alone.
    const auto before = design->Device_Table[1];
    window.wan.push_back([](frmAddWanRouter& d) { d.Form_QueryUnload(); });
    window.wan.push_back([](frmAddWanRouter& d) { d.cmdCancel_Click(); });
    // Each round uses one of the two queued scripts. The second round also shows that the record
    // and image given back by the first can be used again.
    for (int i = 0; i < 2; ++i) {
        drop("r2620");
        EXPECT_EQ(design->Router_Count, 0);
        EXPECT_EQ(design->Device_Count, 1);
        EXPECT_FALSE(design->Canvas.imgRouter1[0].Visible);
        EXPECT_FALSE(design->Canvas.lblHostName[0].Visible);
        EXPECT_TRUE(design->Routers[1].Hostname.empty());
        EXPECT_EQ(design->Device_Table[1].Hostname, before.Hostname);
        EXPECT_EQ(design->Device_Table[1].Left, before.Left);
        EXPECT_TRUE(design->Device_Table[2].Hostname.empty());
    }
    EXPECT_EQ(window.wan_shown, 2);
}

// Text 96 refuses an empty name and text 217 a taken one, and the dialog stays open after both.
// "CORE" is refused against "Core", so case does not count.
TEST_F(TopocraftAdding, TheWanDialogRefusesAnEmptyOrTakenOwnName) {
    add_named_router("Core");
    boxes.clear();
    window.wan.push_back([&](frmAddWanRouter& d) {
        // Both cards are chosen first, so that the name is the only thing left for OK to refuse.
        d.cboWAN1Options.choose("2 Serial");
        d.cboWAN2Options.choose("1 Bri");
        d.optSetName_Click();
        EXPECT_TRUE(d.txtHostName_Enabled);
        EXPECT_FALSE(d.cmdOK_Click());
        d.txtHostName_Change("CORE");
        EXPECT_FALSE(d.cmdOK_Click());
        EXPECT_EQ(d.Focus, "txtHostName");
        d.txtHostName_Change("Edge");
        EXPECT_TRUE(d.cmdOK_Click());
    });
    drop("r2621");
    EXPECT_EQ(shown_texts(), (std::vector<std::string>{text(96), text(217)}));
    for (const auto& box : boxes.shown()) EXPECT_EQ(box.title, text(84));
    const designer::Designer_Router& r = design->Routers[2];
    // An own name goes into Devicename and the label. Hostname keeps the numbered default, so code
    // that looks a router up by host name is not affected by what the user types.
    EXPECT_EQ(r.Hostname, "Router 2");
    EXPECT_EQ(r.Devicename, "Edge");
    EXPECT_EQ(design->Canvas.lblHostName[1].Caption, "Edge");
    EXPECT_EQ(r.FastEthernet_Count, 2);
    EXPECT_EQ(r.Serial_Count, 2);
    EXPECT_EQ(r.Bri_Count, 1);
}

// With one slot the second box is locked, has no entries and shows text 95. OK must not ask for a
// choice there, so the card in the first box is enough.
TEST_F(TopocraftAdding, AOneSlotWanModelLocksTheSecondBox) {
    window.wan.push_back([&](frmAddWanRouter& d) {
        EXPECT_EQ(d.cboWAN1Options.Items, (std::vector<std::string>{text(94), "1 Ethernet", "1 Bri", ""}));
        EXPECT_EQ(d.cboWAN2Options.Text, text(95));
        EXPECT_TRUE(d.cboWAN2Options.Locked);
        EXPECT_TRUE(d.cboWAN2Options.Items.empty());
        EXPECT_FALSE(d.cmdOK_Click());
        d.cboWAN1Options.choose("1 Ethernet");
        EXPECT_TRUE(d.cmdOK_Click());
    });
    drop("r1601");
    EXPECT_EQ(shown_texts(), std::vector<std::string>{slot1_none});
    // One Ethernet port is built into the 1601 and one comes from the card, which makes two. The
    // serial port is the built-in one.
    EXPECT_EQ(design->Routers[1].Ethernet_Count, 2);
    EXPECT_EQ(design->Routers[1].Serial_Count, 1);
}

// OK stops at the first slot that is wrong, shows one message and puts the focus on the box to
// mend. The focus texts count boxes from 0 while the messages count slots from 1.
TEST_F(TopocraftAdding, TheSlotDialogOfA3640ChecksItsModulesInOrder) {
    window.slot.push_back([&](frmAddSlotRouter& d) {
        EXPECT_EQ(d.Caption, text(69));
        for (int i = 0; i < frmAddSlotRouter::box_count; ++i) {
            EXPECT_TRUE(d.cboSlotOptions[i].Enabled) << i;
            EXPECT_EQ(d.cboSlotOptions[i].Text, text(82));
            // An assertion, not an expectation, because entries 3 and 10 are read next and must
            // exist.
            ASSERT_EQ(d.cboSlotOptions[i].Items.size(), 11u);
            EXPECT_EQ(d.cboSlotOptions[i].Items[0], text(83));
            EXPECT_EQ(d.cboSlotOptions[i].Items[3], "1 Ethernet and 1 Serial");
            EXPECT_EQ(d.cboSlotOptions[i].Items[10], "2 Bri");
        }
        struct Case {
            std::vector<std::string> choices;  // "" leaves the box
            std::string message, focus;
        };
        const std::string none = text(83);
        // The choices add up from case to case. With nothing chosen slot 1 is asked for, then slot
        // 2, then slot 4 once three are set. In the last case all four are decided, but slot 2 is
        // none below a filled slot 3, and a gap is not allowed.
        for (const Case& c : std::vector<Case>{
                 {{"", "", "", ""}, text(255) + " 1", "cboSlotOptions(0)"},
                 {{"1 Ethernet", "", "", ""}, "Please select at least \"None\" as an option for slot 2",
                  "cboSlotOptions(1)"},
                 {{"1 Ethernet", "2 Serial", "4 Serial", ""}, "Please select at least \"None\" as an option for slot 4",
                  "cboSlotOptions(3)"},
                 {{"1 Ethernet", none, "4 Serial", none},
                  "If you select an option for slot 3, then slot 2 can not have \"None\" as an option.",
                  "cboSlotOptions(1)"},
             }) {
            for (int i = 0; i < 4; ++i)
                if (!c.choices[i].empty()) d.cboSlotOptions[i].choose(c.choices[i]);
            // Cleared before each OK, so that exactly one message can be expected per case.
            boxes.clear();
            EXPECT_FALSE(d.cmdOK_Click()) << c.message;
            ASSERT_EQ(boxes.shown().size(), 1u);
            EXPECT_EQ(boxes.shown()[0].text, c.message);
            EXPECT_EQ(boxes.shown()[0].title, text(256));
            EXPECT_EQ(d.Focus, c.focus);
        }
        d.cboSlotOptions[0].choose("1 Ethernet and 1 Serial");
        for (int i = 1; i < 4; ++i) d.cboSlotOptions[i].choose(none);
        EXPECT_TRUE(d.cmdOK_Click());
    });
    drop("r3640");
    ASSERT_EQ(design->Router_Count, 1);
    const designer::Designer_Router& r = design->Routers[1];
    EXPECT_EQ(r.Hostname, "Router 1");
    EXPECT_EQ(r.Devicename, "Router 1");
    // The 3640 offers four boxes, but only slot 1 holds a module, so the count is 1. The combined
    // module gives that slot one port of each kind.
    EXPECT_EQ(r.Slot_Count, 1);
    EXPECT_EQ(r.Slots[0].Ethernet_Count, 1);
    EXPECT_EQ(r.Slots[0].Serial_Count, 1);
    EXPECT_EQ(r.Slots[1].Ethernet_Count + r.Slots[1].Serial_Count, 0);
    EXPECT_EQ(design->Device_Table[1].Hostname, "Router 1");
}

// The naming rules of the WAN dialog hold here too, with text 81 for the empty name. The module
// choices are made first, so the two refusals can only concern the name.
TEST_F(TopocraftAdding, TheSlotDialogRefusesAnEmptyOrTakenNameAndCancelTakesTheRouterBack) {
    add_named_router("Core");
    boxes.clear();
    window.slot.push_back([&](frmAddSlotRouter& d) {
        d.cboSlotOptions[0].choose("4 Ethernet");
        d.cboSlotOptions[1].choose(text(83));
        d.optSetName_Click();
        EXPECT_FALSE(d.cmdOK_Click());
        d.txtHostName_Change("core");
        EXPECT_FALSE(d.cmdOK_Click());
        d.txtHostName_Change("Branch");
        EXPECT_TRUE(d.cmdOK_Click());
    });
    drop("r3620");
    EXPECT_EQ(shown_texts(), (std::vector<std::string>{text(81), text(217)}));
    EXPECT_EQ(design->Routers[2].Devicename, "Branch");
    EXPECT_EQ(design->Routers[2].Hostname, "Router 2");
    EXPECT_EQ(design->Routers[2].Slots[0].Ethernet_Count, 4);

    // Cancelling a third router must leave the two named ones in place. Image 2 is the one the
    // third router had been given.
    window.slot.push_back([](frmAddSlotRouter& d) { d.cmdCancel_Click(); });
    drop("r3640");
    EXPECT_EQ(design->Router_Count, 2);
    EXPECT_EQ(design->Device_Count, 2);
    EXPECT_FALSE(design->Canvas.imgRouter1[2].Visible);
}

// Text 241 is what a box shows for a slot the model does not have. The word "unavailable" in
// either case is shown as an empty box, while another wording such as "Not fitted" appears as it
// stands.
TEST_F(TopocraftAdding, SlotsAModelLacksAreDisabledWithTheirText) {
    // The loop variable is a std::string so that the comparison with "Not fitted" below looks at
    // the characters and not at pointers.
    for (const std::string unavailable : {"Unavailable", "UNAVAILABLE", "Not fitted"}) {
        SCOPED_TRACE(unavailable);
        designer::Language_Texts.texts()[241] = unavailable;
        window.slot.push_back([&](frmAddSlotRouter& d) {
            EXPECT_TRUE(d.cboSlotOptions[0].Enabled);
            EXPECT_TRUE(d.cboSlotOptions[1].Enabled);
            for (int i = 2; i < 4; ++i) {
                EXPECT_FALSE(d.cboSlotOptions[i].Enabled);
                EXPECT_TRUE(d.cboSlotOptions[i].Items.empty());
                EXPECT_EQ(d.cboSlotOptions[i].Text, unavailable == "Not fitted" ? unavailable : "");
            }
            // Cancelling takes the 3620 back, so each wording is tried on a design without
            // routers.
            d.cmdCancel_Click();
        });
        drop("r3620");
    }
    EXPECT_EQ(window.slot_shown, 3);
}

// The text is the box number, a comma and the choice without its spaces, with " and " turned into
// a colon. Box 0 with "1 Ethernet and 1 Serial" thus gives "0,1Ethernet:1Serial".
TEST_F(TopocraftAdding, ModuleTextsOfTheSlotBoxes) {
    EXPECT_EQ(frmAddSlotRouter::module_text(0, "1 Ethernet and 1 Serial"), "0,1Ethernet:1Serial");
    EXPECT_EQ(frmAddSlotRouter::module_text(2, "2 Serial"), "2,2Serial");
    EXPECT_EQ(frmAddSlotRouter::module_text(3, "None"), "3,None");
}
