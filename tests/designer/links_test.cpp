// Links of a design: the name and peer-text rules, the canvas lines, making and
// removing links, frame-relay clouds and their members.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/links/links.h"
#include "platform/message_box.h"
#include "tests/designer/topocraft_services_fixture.h"

using designer::Links;

namespace {

// Stands in for the dialog that asks which end of a serial link is the DCE end. It keeps the
// questions it was asked and returns a preset answer, so a test can check both that a question
// came and how the answer was used.
class Scripted_Chooser : public designer::Dce_Chooser {
public:
    int16_t choose(const std::string& first, const std::string& second) override {
        // The two ends are joined into one string, so a whole question compares as a single value
        // such as "R1, Serial 1 | R2, Serial 1". The ends arrive under their shown names, not as
        // "Router 1".
        asked.push_back(first + " | " + second);
        return answer;
    }
    // 1 marks the first end and 2 the second; the marked end then holds -1 in its Dce_Ends table.
    // Set it before calling link(), because the question is asked inside the make routine.
    int16_t answer = 1;
    std::vector<std::string> asked;
};

// Fixture that builds small designs and drives Links as its dialogs do. The helpers raise the
// design's counters themselves before calling a make routine, so a test that mixes helpers with
// direct calls must keep Connection_Count and Current_Connection in step.
class TopocraftLinks : public TopocraftServices {
protected:
    // A router of model 2503: Ethernet 0, Serial 0 and 1, Bri 0; image 480 x 480.
    int add_router(const std::string& shown, float x, float y) {
        // Device records count from 1 while the picture arrays count from 0, hence the r - 1 when
        // the image is placed. Router record 1 uses imgRouter1[0].
        const int r = design->add_device(designer::Device_Kind::Router, x, y);
        auto& router = design->Routers[r];
        router.Devicename = shown;
        router.Model = "2503";
        router.Series = "2500";
        router.Ethernet_Count = 1;
        router.Serial_Count = 2;
        router.Bri_Count = 1;
        place(design->Canvas.imgRouter1[r - 1], x, y);
        return r;
    }
    // A switch of model 2950: Fast Ethernet 0/1 .. 0/24.
    int add_switch(const std::string& shown, float x, float y) {
        const int s = design->add_device(designer::Device_Kind::Switch, x, y);
        auto& sw = design->Switches[s];
        sw.Devicename = shown;
        sw.Model = "2950";
        sw.FastEthernet_Count = 24;
        // The table is indexed by port number, so 25 entries are needed for ports 1 to 24; entry 0
        // stays empty.
        sw.Ports.FastEthernet.assign(25, "");
        place(design->Canvas.imgSwitch1[s - 1], x, y);
        return s;
    }
    // The control is reset before it is filled, so nothing from an earlier use of the picture
    // survives. Line ends are worked out from these positions: a picture at 1000 gives an Ethernet
    // line end at 1130.
    static void place(designer::Canvas_Control& image, float x, float y) {
        image = designer::Canvas_Control{};
        image.Visible = true;
        image.Left = x;
        image.Top = y;
        image.Width = image.Height = 480;
    }
    // The dialog's way: one more record, then the make routine.
    bool link(const std::string& kind, const std::string& from, const std::string& from_port, const std::string& to,
              const std::string& to_port) {
        // The make routine fills the record that Current_Connection points to, so the count is
        // raised first. The helper does not lower it again when the link is refused; a test that
        // goes on afterwards has to restore the count itself.
        ++design->Connection_Count;
        links.Current_Connection = design->Connection_Count;
        // The order is device, port and one more field for the first end, then the same for the
        // second. The extra fields stay empty, so a slot has to be part of the port text, as in
        // "Slot 1 Serial 1".
        links.Pending_Link = {from, from_port, "", to, to_port, ""};
        if (kind == "Ethernet") return links.Make_Ethernet_Connection();
        if (kind == "Serial") return links.Make_Serial_Connection();
        return links.Make_Bri_Connection();
    }
    // A cloud named "Frame <j + 1>" on picture j, with DLCI(r, c) = 100r + c off the diagonal.
    bool cloud(int j, std::vector<std::string> names, std::vector<std::string> ports) {
        place(design->Canvas.imgFrame[j], 3500, 6000);
        place(design->Canvas.lblframe[j], 3140, 6480);
        design->Canvas.lblframe[j].Caption = "Frame " + std::to_string(j + 1);
        ++design->Device_Count;
        design->Device_Table[design->Device_Count] = {"Frame " + std::to_string(j + 1), 3500, 6000};
        ++design->Connection_Count;
        links.Current_Connection = design->Connection_Count;
        // The DLCI values are not passed as arguments. They have to be in the current record
        // before the make call, which must keep them while it fills in the rest.
        auto& record = links.Connections[links.Current_Connection];
        const int n = static_cast<int>(names.size());
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c) record.DLCI[r][c] = static_cast<int16_t>(r == c ? 0 : 100 * r + c);
        // One slot text per possible member, counted from 0 like names and ports. The make routine
        // takes the list by reference and can clear entries in it.
        std::vector<std::string> slots(9);
        return links.Make_Frame_Relay_Connection(n, names, ports, slots, j);
    }
    // Design L: three 2503 routers and a 2950 switch, linked in the order below.
    void design_l() {
        add_router("R1", 1000, 1000);
        add_router("R2", 6000, 1000);
        add_router("R3", 3500, 4500);
        add_switch("SW1", 3500, 2500);
        ASSERT_TRUE(link("Ethernet", "Router 1", "Ethernet 0", "Switch 1", "Fast Ethernet 0/1"));
        // Router 3 is linked before Router 2, which puts its link in record 2. Removing that link
        // later leaves records on both sides of the gap, so the closing up can be checked.
        ASSERT_TRUE(link("Ethernet", "Router 3", "Ethernet 0", "Switch 1", "Fast Ethernet 0/3"));
        ASSERT_TRUE(link("Ethernet", "Router 2", "Ethernet 0", "Switch 1", "Fast Ethernet 0/2"));
        chooser.answer = 2;
        ASSERT_TRUE(link("Serial", "Router 1", "Serial 1", "Router 2", "Serial 1"));
        // link() will raise the count by one and use that record, so the ISDN settings are written
        // one place beyond the current count. The BRI routine must leave these fields as it finds
        // them.
        auto& bri = links.Connections[design->Connection_Count + 1];
        bri.IsdnSwitchType = "basic-ni";
        bri.Dev1Dial1 = "7782001";
        bri.Dev1Spid1 = "32177820010100";
        bri.Dev2Dial1 = "7782002";
        bri.Dev2Spid1 = "32177820020100";
        ASSERT_TRUE(link("BRI", "Router 1", "Bri 0", "Router 2", "Bri 0"));
        ASSERT_TRUE(cloud(0, {"Router 1", "Router 2", "Router 3"}, {"Serial 0", "Serial 0", "Serial 0"}));
    }

    // The order of these members matters: links is given boxes and chooser, so both are declared
    // before it and outlive it. It also dereferences design while the fixture is being
    // constructed, so the base class must have set design in its constructor; SetUp would be too
    // late.
    platform::ScriptedMessageBoxes boxes;
    Scripted_Chooser chooser;
    Links links{*design, boxes, &chooser};
};

}  // namespace

TEST_F(TopocraftLinks, CaptionsSplitsSlotsAndNameSpaces) {
    struct Caption {
        const char *d1, *d2, *i1, *i2, *caption;
    };
    // A device shrinks to its first letter and number, and a port to a short form that keeps the
    // slot, so "Serial 1/0" becomes S1/0. A PC keeps both letters and is set off by a comma,
    // giving "PC2,E0". Fast Ethernet becomes EFast.
    for (const Caption& c : std::vector<Caption>{
             {"Router 1", "Switch 2", "Ethernet 0", "Ethernet 1", "R1E0-S2E1"},
             {"Router 1", "Router 2", "Serial 1/0", "Serial 0", "R1S1/0-R2S0"},
             {"Router 1", "PC 2", "Ethernet 0", "Ethernet 0", "R1E0-PC2,E0"},
             {"Router 1", "Router 2", "Serial 1/0", "Serial 1/1", "R1S1/0-R2S1/1"},
             {"Router 3", "Switch 1", "Fast Ethernet 0/1", "Fast Ethernet 0/2", "R3EFast0/1-S1EFast0/2"},
         })
        EXPECT_EQ(designer::Make_Connection_Caption(c.d1, c.d2, c.i1, c.i2), c.caption) << c.caption;

    struct Split {
        const char *peer, *device, *interface;
    };
    // The text is cut at the comma, and the blank after it stays with the interface. Without a
    // comma the whole text counts as an interface and the device comes back empty.
    for (const Split& s : std::vector<Split>{{"Router 1, Ethernet 0", "Router 1", " Ethernet 0"},
                                             {"", "", ""},
                                             {"Serial 0", "", "Serial 0"}}) {
        // device carries the full peer text in and the device name out. interface starts as "x" so
        // that the empty case proves it is overwritten.
        std::string device = s.peer, interface = "x";
        designer::Split_Device_Interface(device, interface);
        EXPECT_EQ(device, s.device);
        EXPECT_EQ(interface, s.interface);
    }

    EXPECT_EQ(designer::Get_Slot_Number("Ethernet 0"), 0);
    EXPECT_EQ(designer::Get_Slot_Number("Serial 3/1"), 3);
    // Just the one character before the slash is read, so slot 10 comes out as 0. A name without a
    // slash also gives 0, while a slash with no digit before it gives no result.
    EXPECT_EQ(designer::Get_Slot_Number("Serial 10/1"), 0);
    EXPECT_EQ(designer::Get_Slot_Number("/1"), std::nullopt);
    EXPECT_EQ(designer::Get_Slot_Number("Serial x/1"), std::nullopt);

    struct Index {
        const char *name, *result, *left;
    };
    // Long names above 25 wrap, so 0/26 gives 1 and 0/27 gives 2. Short Fa names count two ports
    // per slot: "Fa 2/1" is 2 + 1 = 3, and the name itself is cut down to the port. "E3" counts
    // from 0 and gives 2.
    for (const Index& i : std::vector<Index>{{"Fast Ethernet 0/26", "1", "Fast Ethernet 0/26"},
                                             {"Fast Ethernet 0/27", "2", "Fast Ethernet 0/27"},
                                             {"Fa 2/1", "3", "1"},
                                             {"Fa 1/2", "2", "2"},
                                             {"Gigabit Ethernet 0/2", "2", "Gigabit Ethernet 0/2"},
                                             {"Ethernet 0/05", "5", "Ethernet 0/05"},
                                             {"E3", "2", "E3"}}) {
        std::string name = i.name;
        EXPECT_EQ(designer::Switch_Port_Index(name), i.result) << i.name;
        EXPECT_EQ(name, i.left);
    }
    // Text that is not a number, and a number as large as 99999, yield no value instead of a wrong
    // index.
    for (const char* bad : {"Fa x/1", "Fast Ethernet 0/1a", "Ex", "E99999"}) {
        std::string name = bad;
        EXPECT_EQ(designer::Switch_Port_Index(name), std::nullopt) << bad;
    }

    struct Space {
        const char *in, *out;
    };
    // A blank goes in before a number that ends the name. Names that already have a blank, or
    // whose tail holds a slash or a sign, come back unchanged, as does a name without a number.
    for (const Space& s : std::vector<Space>{{"Router1", "Router 1"},     {"PC12", "PC 12"},
                                             {"Ethernet0", "Ethernet 0"}, {"Bri0", "Bri 0"},
                                             {"Serial0", "Serial 0"},     {"Serial0/1", "Serial0/1"},
                                             {"FastEthernet0/1", "FastEthernet0/1"},
                                             {"Router", "Router"},        {"Switch 3", "Switch 3"},
                                             {"", ""},                    {"Serial+5", "Serial+5"}})
        EXPECT_EQ(designer::Insert_Name_Space(s.in), s.out) << s.in;
}

// Checks the text one end stores about the other, together with the three results handed back
// through parameters and flags: the table index, the slot and the port speed.
TEST_F(TopocraftLinks, PeerEntriesAndPortNumbers) {
    add_router("R1", 0, 0);
    add_router("R2", 0, 0);
    add_router("R3", 0, 0);
    struct Peer {
        const char *device, *interface;
        int slot_in;
        const char *peer, *interface_out;
        int slot_out;
        bool fast, giga;
    };
    // "Slot 1 Fast Ethernet 0" is turned into "Fast Ethernet 1/0" in the peer text, while the
    // returned index is just "0". An indented "    Serial 0" takes its slot from the caller: with
    // slot 1 it becomes "Serial 1/0". Serial names come back whole, not as an index. The " *"
    // after a port is cut at the star, so the blank before it stays in the peer text.
    for (const Peer& p : std::vector<Peer>{
             {"Router 2", "Slot 1 Fast Ethernet 0", 0, "Router 2, Fast Ethernet 1/0", "0", 0, true, false},
             {"Router 2", "Slot 1 Gigabit Ethernet 0", 0, "Router 2, Gigabit Ethernet 1/0", "0", 0, false, true},
             {"Router 1", "Ethernet 0", 0, "Router 1, Ethernet 0", "0", 0, false, false},
             {"Switch 1", "Fa 2/3", 0, "Switch 1, Fa 2/3", "5", 2, true, false},
             {"Switch 1", "Fa 1/2", 0, "Switch 1, Fa 1/2", "2", 1, true, false},
             {"Switch 1", "Fast Ethernet 0/26", 0, "Switch 1, Fast Ethernet 0/26", "1", 0, true, false},
             {"Switch 1", "Ethernet 0/27", 0, "Switch 1, Ethernet 0/27", "2", 0, true, false},
             {"Router 4", "Serial 1/0", 0, "Router 4, Serial 1/0", "Serial 1/0", 1, false, false},
             {"Router 3", "    Serial 0", 1, "Router 3, Serial 1/0", "Serial 1/0", 1, false, false},
             {"Switch 1", "Fast Ethernet 0/12", 3, "Switch 1, Fast Ethernet 0/12", "12", 0, true, false},
             {"Router 1", "Fast Ethernet 1", 3, "Router 1, Fast Ethernet 1", "1", 0, true, false},
             {"Router 1", "Gigabit Ethernet 0", 3, "Router 1, Gigabit Ethernet 0", "0", 0, false, true},
             {"Router 1", "FastEthernet0/1", 3, "Router 1, FastEthernet0/1", "1", 3, true, false},
             {"Switch 1", "Ethernet 0/3", 3, "Switch 1, Ethernet 0/3", "3", 0, false, false},
             {"PC 2", "Ethernet 0 *", 0, "PC 2, Ethernet 0 ", "0 *", 0, false, false},
         }) {
        std::string interface = p.interface;
        int16_t slot = static_cast<int16_t>(p.slot_in);
        // Both flags start as true, so a row expecting false proves that the routine clears them
        // instead of leaving the previous port's values.
        links.Port_Is_FastEthernet = links.Port_Is_GigabitEthernet = true;
        EXPECT_EQ(links.Make_Peer_Entry(p.device, interface, slot), p.peer) << p.interface;
        EXPECT_EQ(interface, p.interface_out) << p.interface;
        EXPECT_EQ(slot, p.slot_out) << p.interface;
        EXPECT_EQ(links.Port_Is_FastEthernet, p.fast) << p.interface;
        EXPECT_EQ(links.Port_Is_GigabitEthernet, p.giga) << p.interface;
    }
    for (const char* bad : {"Slot x Serial 0", "Fa x/y"}) {
        std::string interface = bad;
        int16_t slot = 0;
        EXPECT_EQ(links.Make_Peer_Entry("Router 1", interface, slot), std::nullopt) << bad;
    }

    // Names do not follow record numbers: after this removal the router in record 2 is still
    // called "Router 3". Looking it up by name must therefore give 2, as the table below expects.
    design->remove_device(designer::Device_Kind::Router, 2);  // Router 3 is now record 2
    struct Port {
        const char *name, *result, *left;
    };
    // Here short Fa names count from 0: "Fa 2/3" is 2 + 3 - 1 = 4, one less than Switch_Port_Index
    // gives. "Fast Ethernet 0/26" stays 26 instead of wrapping to 1. Text after the last blank is
    // returned even when it is no number, and a name without a blank or number gives an empty
    // string.
    for (const Port& p : std::vector<Port>{{"Ethernet 0", "0", "Ethernet 0"},
                                           {"Serial 0/1", "1", "Serial 0/1"},
                                           {"Fa 2/3", "4", "3"},
                                           {"Fa 1/1", "0", "1"},
                                           {"Fast Ethernet 0/26", "26", "Fast Ethernet 0/26"},
                                           {"Gigabit Ethernet 1", "1", "Gigabit Ethernet 1"},
                                           {"Router 3", "2", "Router 3"},
                                           {"Loopback", "", "Loopback"},
                                           {"Tunnel x", "x", "Tunnel x"}}) {
        std::string name = p.name;
        EXPECT_EQ(links.Parse_Port_Number(name), p.result) << p.name;
        EXPECT_EQ(name, p.left);
    }
    EXPECT_EQ(links.Host_Name_Of_Device("R3"), "Router 3");
    EXPECT_EQ(links.Host_Name_Of_Device("nobody"), "");
    // The series decides whether a router has slots: 3600 does, the 2500 of the helper does not.
    // An unknown device counts as having none.
    design->Routers[1].Series = "3600";
    EXPECT_TRUE(links.Is_Slot_Router("Router 1"));
    EXPECT_FALSE(links.Is_Slot_Router("Router 3"));
    EXPECT_FALSE(links.Is_Slot_Router("Router 9"));
}

TEST_F(TopocraftLinks, LinesFollowTheirDevicesAndCloseUp) {
    add_router("R1", 1000, 1000);
    add_switch("SW1", 3000, 1000);
    add_router("R2", 6000, 1000);
    // The switch is named first, yet the line starts at the router. From_Device and X1, Y1 do not
    // follow the order of the arguments, so code reading a line must look at the stored names.
    links.Make_Lines_Ethernet("Switch 1", "Router 1");
    ASSERT_EQ(design->Line_Count, 1);
    const auto& line0 = design->Canvas.LineArray[0];
    EXPECT_TRUE(line0.Visible);
    EXPECT_EQ(line0.X1, 1130);
    EXPECT_EQ(line0.Y1, 1130);
    EXPECT_EQ(line0.X2, 3130);
    EXPECT_EQ(line0.Y2, 1130);
    EXPECT_EQ(line0.Color, 0xFF0000);
    EXPECT_EQ(line0.BorderWidth, 2);
    EXPECT_EQ(design->Canvas_Lines[0].From_Device, "Router 1");
    EXPECT_EQ(design->Canvas_Lines[0].To_Device, "Switch 1");

    links.Make_Lines_Serial("Router 2", "Router 1");
    links.Make_Lines_Bri("Router 2", "Router 1");
    // Each kind of link meets the picture at its own offset, which keeps parallel lines apart: 130
    // for Ethernet, 350 for serial and 185 for BRI. Router 2 at 6000 therefore gives a BRI end at
    // 6185.
    EXPECT_EQ(design->Canvas.LineArray[1].X1, 1350);
    EXPECT_EQ(design->Canvas.LineArray[1].Color, 0);
    EXPECT_EQ(design->Canvas.LineArray[2].X2, 6185);
    EXPECT_EQ(design->Canvas.LineArray[2].Color, 0x0000FF);
    // Neither end placed: no line, nothing counted.
    links.Make_Lines_Ethernet("router 2", "PC 7");
    EXPECT_EQ(design->Line_Count, 3);

    // Only the picture is moved. The lines are redrawn from the picture's position, with
    // Moving_Kind set beforehand to say what kind of device moved; the 0 is the picture's index.
    // Ends at other devices must stay, such as X2 at 3130.
    design->Canvas.imgRouter1[0].Left = design->Canvas.imgRouter1[0].Top = 2000;
    links.Moving_Kind.Router = true;
    links.Reposition_Lines("Router 1", 0);
    EXPECT_EQ(line0.X1, 2130);
    EXPECT_EQ(line0.Y1, 2130);
    EXPECT_EQ(line0.X2, 3130);
    EXPECT_EQ(design->Canvas.LineArray[1].X1, 2350);
    EXPECT_EQ(design->Canvas.LineArray[2].Y1, 2185);
    links.Moving_Kind.Router = false;
    links.Moving_Kind.Switch = true;
    design->Canvas.imgSwitch1[0].Left = 0;
    links.Reposition_Lines("Switch 1", 0);
    EXPECT_EQ(line0.X2, 130);
    EXPECT_EQ(line0.Y1, 2130);

    links.Reposition_Line_Array(5);  // not a line in use
    EXPECT_EQ(design->Line_Count, 3);
    // The serial and BRI lines each move down one place, with their colours and device names. The
    // place left over at the end is hidden and its names are cleared, so no old line shows beyond
    // the count.
    links.Reposition_Line_Array(0);
    EXPECT_EQ(design->Line_Count, 2);
    EXPECT_EQ(design->Canvas.LineArray[0].Color, 0);
    EXPECT_EQ(design->Canvas.LineArray[1].Color, 0x0000FF);
    EXPECT_EQ(design->Canvas_Lines[1].To_Device, "Router 2");
    EXPECT_FALSE(design->Canvas.LineArray[2].Visible);
    EXPECT_EQ(design->Canvas_Lines[2].From_Device, "");

    // The table full: the 602nd line is refused and nothing is counted.
    design->Line_Count = 601;
    links.Make_Lines_Ethernet("Switch 1", "Router 1");
    EXPECT_EQ(design->Line_Count, 601);
}

TEST_F(TopocraftLinks, DesignLIsMadeAndOneSwitchLinkRemoved) {
    design_l();
    // Exactly one question was asked for the whole design, so Ethernet, BRI and cloud links do not
    // ask for a DCE end.
    ASSERT_EQ(chooser.asked, std::vector<std::string>{"R1, Serial 1 | R2, Serial 1"});
    // The port is a variable because the removal takes it by reference. The link is named from the
    // switch's side, and the router's end must be freed as well.
    std::string port = "Fast Ethernet 0/3";
    links.Remove_Connection("Switch 1", port, "Ethernet");

    EXPECT_EQ(design->Connection_Count, 5);
    EXPECT_EQ(design->Line_Count, 7);
    const auto& r1 = design->Routers[1];
    const auto& r2 = design->Routers[2];
    const auto& r3 = design->Routers[3];
    const auto& sw = design->Switches[1];
    EXPECT_EQ(r1.Ports.Ethernet_Peers[0][0], "Switch 1, Fast Ethernet 0/1");
    EXPECT_EQ(sw.Ports.FastEthernet[1], "Router 1, Ethernet 0");
    EXPECT_EQ(sw.Ports.FastEthernet[2], "Router 2, Ethernet 0");
    EXPECT_EQ(sw.Ports.FastEthernet[3], "");
    EXPECT_EQ(r3.Ports.Ethernet_Peers[0][0], "");
    EXPECT_EQ(r2.Ports.Dce_Ends[0][1], -1);
    EXPECT_EQ(r1.Ports.Dce_Ends[0][1], 0);
    EXPECT_EQ(r1.Ports.Serial_Peers[0][1], "Router 2, Serial 1");
    // A port in a cloud holds its own name instead of a peer; the peers are in FrameRelay_Peers.
    // An entry equal to the port's own name thus means "in a cloud", and an empty one means free.
    EXPECT_EQ(r1.Ports.Serial_Peers[0][0], "Serial 0");
    EXPECT_EQ(r1.Ports.Bri_Peers[0][0], "Router 2, Bri 0");
    // The row is the membership, counted from 1, and the column is the member's place in the
    // cloud, counted from 0. A router leaves its own column empty. Cloud_Images, in contrast,
    // counts memberships from 0 and holds the picture index as text.
    EXPECT_EQ(r3.Ports.FrameRelay_Peers[1][0], "Router 1, Serial 0");
    EXPECT_EQ(r3.Ports.FrameRelay_Peers[1][1], "Router 2, Serial 0");
    EXPECT_EQ(r3.Ports.FrameRelay_Peers[1][2], "");
    EXPECT_EQ(r3.Cloud_Count, 1);
    EXPECT_EQ(r3.Cloud_Images[0], "0");

    // Records: the later ones moved down one place.
    const auto& first = links.Connections[1];
    EXPECT_EQ(first.Caption, "R1E0-S1EFast0/1");
    EXPECT_EQ(first.ToolTip, first.Caption);
    // The device count is used for clouds; a link between two ports leaves it at 0 although both
    // ends are filled in.
    EXPECT_EQ(first.NumOfDevices, 0);
    EXPECT_EQ(first.DevSlot[2], 0);
    EXPECT_EQ(links.Connections[2].DevName[1], "Router 2");
    const auto& serial = links.Connections[3];
    EXPECT_EQ(serial.ConnectorType, "Serial");
    EXPECT_EQ(serial.Caption, "R1S1-R2S1");
    const auto& bri = links.Connections[4];
    EXPECT_EQ(bri.ConnectorType, "BRI");
    EXPECT_EQ(bri.IsdnSwitchType, "basic-ni");
    EXPECT_EQ(bri.Dev2Spid1, "32177820020100");
    const auto& frame = links.Connections[5];
    EXPECT_EQ(frame.ConnectorType, "FrameRelay");
    EXPECT_EQ(frame.NumOfDevices, 3);
    EXPECT_EQ(frame.Caption, "Frame 1");
    EXPECT_EQ(frame.CloudImage, "0");
    EXPECT_EQ(frame.DevInterface[3], "Serial 0");
    EXPECT_EQ(frame.DLCI[2][3], 203);
    EXPECT_EQ(links.Connections[6].ConnectorType, "");
    // The current record was 6, the cloud. It follows that record down to 5, so the caller still
    // points at the same connection.
    EXPECT_EQ(links.Current_Connection, 5);

    // Lines: the removed Ethernet line gone, the rest in making order.
    std::vector<int32_t> colors;
    for (int i = 0; i < design->Line_Count; ++i) {
        EXPECT_TRUE(design->Canvas.LineArray[i].Visible) << i;
        colors.push_back(design->Canvas.LineArray[i].Color);
    }
    EXPECT_EQ(colors, (std::vector<int32_t>{0xFF0000, 0xFF0000, 0, 0xFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
    EXPECT_FALSE(design->Canvas.LineArray[7].Visible);
    EXPECT_EQ(design->Canvas_Lines[6].To_Device, "Frame 1");
    EXPECT_EQ(design->Canvas.LineArray[6].X2, 3795);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TopocraftLinks, ReplacingAUsedPortAndRefusedLinks) {
    design_l();
    std::string switch_port = "Fast Ethernet 0/3";
    links.Remove_Connection("Switch 1", switch_port, "Ethernet");
    // Router 3's free Ethernet port onto the switch port that Router 2 holds.
    ASSERT_TRUE(link("Ethernet", "Router 3", "Ethernet 0", "Switch 1", "Fast Ethernet 0/2 *"));
    EXPECT_EQ(design->Connection_Count, 5);  // one added, the old one gone
    EXPECT_EQ(links.Current_Connection, 5);
    EXPECT_EQ(design->Routers[2].Ports.Ethernet_Peers[0][0], "");
    EXPECT_EQ(design->Switches[1].Ports.FastEthernet[2], "Router 3, Ethernet 0");
    EXPECT_EQ(links.Connections[5].Caption, "R3E0-S1EFast0/2");
    EXPECT_EQ(design->Line_Count, 7);
    // The pending entry is rewritten to the table index, so its port text cannot be reused as a
    // display name afterwards.
    EXPECT_EQ(links.Pending_Link.To_Interface, "2");

    // A cloud port re-linked back to back leaves its cloud instead.
    chooser.answer = 1;
    ASSERT_TRUE(link("Serial", "Router 3", "Serial 0 *", "Router 3", "Serial 1"));
    EXPECT_EQ(design->Routers[3].Cloud_Count, 0);
    EXPECT_EQ(design->Routers[3].Ports.Serial_Peers[0][0], "Router 3, Serial 1");
    EXPECT_EQ(design->Routers[3].Ports.Dce_Ends[0][0], -1);
    EXPECT_EQ(design->Routers[1].Ports.FrameRelay_Peers[1][2], "");

    // Refused without change: an end naming no device, record 602, a port beyond the tables.
    const int count = design->Connection_Count, lines = design->Line_Count;
    EXPECT_FALSE(link("Ethernet", "Router 9", "Ethernet 0", "Switch 1", "Fast Ethernet 0/5"));
    // link() would overwrite this number, so the record and pending entry are set by hand here.
    links.Current_Connection = 602;
    links.Pending_Link = {"Router 1", "Serial 0", "", "Router 2", "Serial 0", ""};
    EXPECT_FALSE(links.Make_Serial_Connection());
    // Router 1's Ethernet 0 is already linked to port 0/1. That link must survive, so both ports
    // have to be checked before any old connection is freed.
    EXPECT_FALSE(link("Ethernet", "Router 1", "Ethernet 0", "Switch 1", "Fast Ethernet 0/99"));
    EXPECT_FALSE(link("BRI", "Router 1", "Bri 20", "Router 2", "Bri 0"));
    EXPECT_EQ(design->Line_Count, lines);
    EXPECT_EQ(design->Switches[1].Ports.FastEthernet[1], "Router 1, Ethernet 0");
    EXPECT_EQ(design->Routers[1].Ports.Ethernet_Peers[0][0], "Switch 1, Fast Ethernet 0/1");
    EXPECT_EQ(design->Routers[2].Ports.Bri_Peers[0][0], "Router 1, Bri 0");

    // While a file is read no question is asked and the flags stay as read.
    links.Loading_Topology = "LOADING";
    design->Routers[1].Ports.Dce_Ends[0][0] = -1;
    // The refused links above still raised the count in link(). It is put back so that the next
    // link takes the record right after the real ones.
    design->Connection_Count = static_cast<int16_t>(count);
    ASSERT_TRUE(link("Serial", "Router 1", "Serial 0 *", "Router 2", "Serial 0 *"));
    // The two questions are the serial link of design L and the one on Router 3; the link made
    // while loading adds none.
    EXPECT_EQ(chooser.asked.size(), 2u);
    EXPECT_EQ(design->Routers[1].Ports.Dce_Ends[0][0], -1);
    EXPECT_EQ(design->Routers[2].Ports.Dce_Ends[0][0], 0);
}

TEST_F(TopocraftLinks, MembersLeaveCloudsAndTwoMemberCloudsDissolve) {
    design_l();
    std::string port = "Serial 0 *";
    // Router 2 is the middle member, so row 2 and column 2 drop out of the DLCI table and the
    // third member moves up: 103 goes from [1][3] to [1][2], and 301 from [3][1] to [2][1]. The
    // star is stripped from the caller's string on the way.
    links.Remove_FrameRelay_Member("Router 2", port);
    EXPECT_EQ(port, "Serial 0");
    const auto& frame = links.Connections[6];
    EXPECT_EQ(frame.NumOfDevices, 2);
    EXPECT_EQ(frame.DevName[2], "Router 3");
    EXPECT_EQ(frame.DevName[3], "");
    EXPECT_EQ(frame.DLCI[1][1], 0);
    EXPECT_EQ(frame.DLCI[1][2], 103);
    EXPECT_EQ(frame.DLCI[2][1], 301);
    EXPECT_EQ(frame.DLCI[2][2], 0);
    EXPECT_EQ(frame.DLCI[3][1], 0);
    EXPECT_EQ(frame.DLCI[1][3], 0);
    EXPECT_EQ(design->Routers[2].Ports.Serial_Peers[0][0], "");
    EXPECT_EQ(design->Routers[2].Cloud_Count, 0);
    EXPECT_EQ(design->Routers[2].Cloud_Images[0], "");
    // The routers' peer rows are not closed up like the record: Router 3 stays in column 2
    // although it is now the second member. Do not use the record's member number as a column
    // after a removal.
    EXPECT_EQ(design->Routers[1].Ports.FrameRelay_Peers[1][1], "");
    EXPECT_EQ(design->Routers[1].Ports.FrameRelay_Peers[1][2], "Router 3, Serial 0");
    EXPECT_EQ(design->Line_Count, 7);
    EXPECT_TRUE(design->Canvas.imgFrame[0].Visible);

    const int connections = design->Connection_Count, devices = design->Device_Count;
    port = "Serial 0";
    // One member alone is no cloud, so the rest goes too: the record, the device entry, the
    // picture with its label, and both remaining lines, 7 - 2 = 5. Router 3 is freed without being
    // named in the call.
    links.Remove_FrameRelay_Member("Router 1", port);
    EXPECT_EQ(design->Connection_Count, connections - 1);
    EXPECT_EQ(design->Device_Count, devices - 1);
    EXPECT_EQ(design->Line_Count, 5);
    EXPECT_FALSE(design->Canvas.imgFrame[0].Visible);
    EXPECT_FALSE(design->Canvas.lblframe[0].Visible);
    EXPECT_EQ(design->Routers[1].Cloud_Count, 0);
    EXPECT_EQ(design->Routers[3].Cloud_Count, 0);
    EXPECT_EQ(design->Routers[3].Cloud_Images[0], "");
    EXPECT_EQ(design->Routers[3].Ports.Serial_Peers[0][0], "");
    EXPECT_EQ(links.Connections[6].ConnectorType, "");

    // A new cloud takes the first free membership row again.
    ASSERT_TRUE(cloud(1, {"Router 3", "Router 1"}, {"Serial 0", "Serial 0"}));
    EXPECT_EQ(design->Routers[3].Cloud_Images[0], "1");
    EXPECT_EQ(design->Routers[3].Ports.FrameRelay_Peers[1][1], "Router 1, Serial 0");
    EXPECT_EQ(design->Routers[1].Ports.FrameRelay_Peers[1][0], "Router 3, Serial 0");

    // A port in no cloud: the message, nothing else.
    const int lines = design->Line_Count;
    // Serial 1 is in use, but by a back-to-back link. The member removal must not touch that link;
    // it reports the mismatch and returns.
    port = "Serial 1";
    links.Remove_FrameRelay_Member("Router 1", port);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "There has been a serious issue, please click File/New to start over.  If this happens again, "
              "please contact the Tesselt support team.");
    EXPECT_EQ(design->Routers[1].Ports.Serial_Peers[0][1], "Router 2, Serial 1");
    EXPECT_EQ(design->Line_Count, lines);
}

TEST_F(TopocraftLinks, CloudsRefuseANinthMembershipAndListSerialRouters) {
    add_router("R1", 0, 0);
    add_router("R2", 0, 0);
    // Eight clouds, each on its own serial port, fill the membership rows of both routers without
    // freeing an earlier port. The ninth uses free ports too, so the membership limit is what
    // refuses it.
    for (int j = 0; j < 8; ++j) {
        design->Routers[1].Serial_Count = design->Routers[2].Serial_Count = 17;
        const std::string port = "Serial " + std::to_string(j);
        ASSERT_TRUE(cloud(j, {"Router 1", "Router 2"}, {port, port})) << j;
    }
    const int connections = design->Connection_Count, lines = design->Line_Count;
    EXPECT_FALSE(cloud(8, {"Router 1", "Router 2"}, {"Serial 9", "Serial 9"}));
    EXPECT_EQ(design->Routers[1].Cloud_Count, 8);
    EXPECT_EQ(design->Line_Count, lines);
    EXPECT_EQ(design->Routers[1].Ports.Serial_Peers[0][9], "");
    EXPECT_EQ(design->Connection_Count, connections + 1);  // the caller's record, left empty
    EXPECT_EQ(links.Connections[connections + 1].ConnectorType, "");

    // With no fixed ports left, Router 2 must still be listed because of the ports in its slots.
    // Numbering restarts in each slot, and the star shows just on slot 0, whose Serial 0 the first
    // cloud took.
    design->Routers[2].Serial_Count = 0;
    design->Routers[2].Slot_Count = 2;
    design->Routers[2].Slots[0].Serial_Count = 1;
    design->Routers[2].Slots[1].Serial_Count = 2;
    EXPECT_EQ(links.List_Routers_With_Serial(), (std::vector<std::string>{"R1", "R2"}));
    EXPECT_EQ(links.Show_Router_Serial_Ports("R2"),
              (std::vector<std::string>{"Slot0", "     Serial 0 *", "Slot1", "     Serial 0", "     Serial 1"}));
    EXPECT_EQ(links.Listed_Router, 2);
    design->Routers[1].Serial_Count = 2;
    EXPECT_EQ(links.List_Serial_Ports(1), (std::vector<std::string>{" Serial 0 *", " Serial 1 *"}));
    EXPECT_TRUE(links.Show_Router_Serial_Ports("nobody").empty());
}

TEST_F(TopocraftLinks, SlotPortsMakeRecordFormsAndPeerTables) {
    add_router("R1", 0, 0);
    // The second router is shown as "R3", but its device name is "Router 2" and its record number
    // is 2. The links below use the device name.
    const int r3 = add_router("R3", 0, 0);
    design->Routers[r3].Series = "3600";
    design->Routers[r3].Slot_Count = 2;
    design->Routers[r3].Slots[1].Serial_Count = 2;
    design->Routers[r3].Slots[1].FastEthernet_Count = 1;
    design->Canvas.lblframe[2].Caption = "Frame 3";
    ++design->Connection_Count;
    links.Current_Connection = design->Connection_Count;
    // The second port has the indented form of the slot list, which carries no slot number itself;
    // the "1" in slots supplies it. The record gets "Serial 1/0", and the used slot text is
    // cleared afterwards.
    std::vector<std::string> names{"Router 1", "Router 2"}, ports{"Serial 0", "    Serial 0"}, slots{"", "1", "", "", "", "", "", "", ""};
    ASSERT_TRUE(links.Make_Frame_Relay_Connection(2, names, ports, slots, 2));
    const auto& record = links.Connections[1];
    EXPECT_EQ(record.DevInterface[2], "Serial 1/0");
    EXPECT_EQ(record.DevSlot[2], 1);
    EXPECT_EQ(design->Routers[1].Ports.FrameRelay_Peers[1][1], "Router 2, Serial 1/0");
    EXPECT_EQ(design->Routers[r3].Ports.FrameRelay_Peers[1][0], "Router 1, Serial 0");
    EXPECT_EQ(design->Routers[r3].Ports.Serial_Peers[1][0], "Serial 1/0");
    EXPECT_EQ(slots[1], "");

    chooser.answer = 2;
    ASSERT_TRUE(link("Serial", "Router 1", "Serial 1", "Router 2", "Slot 1 Serial 1"));
    EXPECT_EQ(links.Connections[2].DevInterface[2], "Serial 1/1");
    EXPECT_EQ(links.Connections[2].DevSlot[2], 1);
    EXPECT_EQ(links.Connections[2].Caption, "R1S1-R2S1/1");
    EXPECT_EQ(design->Routers[r3].Ports.Serial_Peers[1][1], "Router 1, Serial 1");
    EXPECT_EQ(design->Routers[r3].Ports.Dce_Ends[1][1], -1);
    EXPECT_EQ(design->Routers[1].Ports.Serial_Peers[0][1], "Router 2, Serial 1/1");

    std::string port = "Serial 1/0 *";
    // Taking one member out of this two-member cloud dissolves it, so the serial link moves from
    // record 2 to record 1. The next removal must find it by device and port, and the kind is
    // given there in lower case.
    links.Remove_FrameRelay_Member("Router 2", port);
    EXPECT_EQ(design->Routers[r3].Ports.Serial_Peers[1][0], "");
    EXPECT_EQ(design->Routers[1].Ports.Serial_Peers[0][0], "");
    EXPECT_EQ(design->Connection_Count, 1);
    port = "Serial 1/1";
    links.Remove_Connection("Router 2", port, "serial");
    EXPECT_EQ(design->Routers[1].Ports.Serial_Peers[0][1], "");
    EXPECT_EQ(design->Connection_Count, 0);
    EXPECT_EQ(design->Line_Count, 0);
    EXPECT_EQ(design->Routers[r3].Ports.Dce_Ends[1][1], -1);  // kept: saved as the DCE key
}

TEST_F(TopocraftLinks, ACloudOnUsedPortsFreesThemFirstAndKeepsItsOwnRecord) {
    design_l();
    // Router 1's Serial 1 holds the back-to-back link, Router 2's Serial 0 the first cloud.
    ASSERT_TRUE(cloud(1, {"Router 1", "Router 2"}, {"Serial 1 *", "Serial 0 *"}));
    EXPECT_EQ(design->Connection_Count, 6);
    EXPECT_EQ(links.Current_Connection, 6);
    EXPECT_EQ(links.Connections[4].ConnectorType, "BRI");
    const auto& old_cloud = links.Connections[5];
    EXPECT_EQ(old_cloud.NumOfDevices, 2);
    EXPECT_EQ(old_cloud.DevName[2], "Router 3");
    const auto& fresh = links.Connections[6];
    EXPECT_EQ(fresh.ConnectorType, "FrameRelay");
    EXPECT_EQ(fresh.Caption, "Frame 2");
    EXPECT_EQ(fresh.DevInterface[1], "Serial 1");
    EXPECT_EQ(fresh.DLCI[1][2], 102);
    EXPECT_EQ(fresh.DLCI[2][1], 201);
    const auto& r1 = design->Routers[1];
    const auto& r2 = design->Routers[2];
    EXPECT_EQ(r1.Ports.Serial_Peers[0][1], "Serial 1");
    EXPECT_EQ(r2.Ports.Serial_Peers[0][1], "");
    EXPECT_EQ(r2.Ports.Serial_Peers[0][0], "Serial 0");
    EXPECT_EQ(r1.Cloud_Count, 2);
    EXPECT_EQ(r1.Cloud_Images[1], "1");
    EXPECT_EQ(r1.Ports.FrameRelay_Peers[2][1], "Router 2, Serial 0");
    EXPECT_EQ(r2.Cloud_Count, 1);
    EXPECT_EQ(r2.Cloud_Images[0], "1");
    // Eight lines before, less the serial line and Router 2's line to the first cloud, plus two
    // for the new cloud, gives eight again.
    EXPECT_EQ(design->Line_Count, 8);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(TopocraftLinks, BadPortsInRecordsAreLoggedAndAFullLineTableClosesUp) {
    add_router("R1", 0, 0);
    add_router("R2", 0, 0);
    // A record as a topology file could carry it: a port beyond the tables.
    design->Connection_Count = 1;
    auto& record = links.Connections[1];
    record.ConnectorType = "Ethernet";
    record.DevName[1] = "Router 1";
    record.DevInterface[1] = "Ethernet 20";
    record.DevName[2] = "Router 2";
    record.DevInterface[2] = "Ethernet 0";
    design->Routers[2].Ports.Ethernet_Peers[0][0] = "Router 1, Ethernet 20";
    std::string port = "Ethernet 20";
    // The bad port must not stop the removal: the record goes and Router 2's end is freed, while
    // the failure on Router 1's side is written to the log once.
    links.Remove_Connection("Router 1", port, "Ethernet");
    EXPECT_EQ(design->Connection_Count, 0);
    EXPECT_EQ(design->Routers[2].Ports.Ethernet_Peers[0][0], "");
    const auto lines = log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("[Remove Connection][ConnectionRoutines] - 9 - Subscript out of range"), std::string::npos);

    design->Line_Count = 601;
    design->Canvas.LineArray[600].Visible = true;
    design->Canvas.LineArray[600].Color = 0xFFFFFF;
    design->Canvas_Lines[600] = {"Router 1", "Frame 1"};
    // With 601 lines in use the last index is 600. Removing 599 moves that last line into its
    // place and clears 600, which tests the closing up at the very end of the table.
    links.Reposition_Line_Array(599);
    EXPECT_EQ(design->Line_Count, 600);
    EXPECT_FALSE(design->Canvas.LineArray[600].Visible);
    EXPECT_EQ(design->Canvas_Lines[600].From_Device, "");
    EXPECT_TRUE(design->Canvas.LineArray[599].Visible);
    EXPECT_EQ(design->Canvas.LineArray[599].Color, 0xFFFFFF);
    EXPECT_EQ(design->Canvas_Lines[599].To_Device, "Frame 1");
}
