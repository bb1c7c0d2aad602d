#pragma once
// The station's address dialog ("Configure your PC Address") without its
// window: twelve octet boxes, the static/DHCP choice, OK and Cancel. It works
// on the working copy while "winipcfg" runs; a window (or a test) drives it.

#include <array>
#include <string>

class Strovan_State;
struct Device_Record;

namespace IP_Functions {

// Stores the station's address, mask and gateway, gives interface 1 the
// address and names the console's entry of the default route.
void Set_Station_Address(Strovan_State& state, const std::string& address, const std::string& mask,
                         const std::string& gateway);
// Prepares one broadcast DHCP request from the station's interface.
void Send_DHCP_Request(Strovan_State& state);

}  // namespace IP_Functions

namespace execute_cmd {

class Station_Address_Dialog {
public:
    static constexpr int kBoxes = 12;  // address 0..3, mask 4..7, gateway 8..11
    static constexpr int kOkButton = kBoxes;
    enum class Option { None, Dhcp, Static };

    // Loads the boxes from the working copy's station fields.
    explicit Station_Address_Dialog(Strovan_State& state);

    std::array<std::string, kBoxes> Boxes;
    Option Selected = Option::None;
    bool Closed = false;

    // The box (or kOkButton) the full-stop key moves the focus to from box k.
    static int Next_Focus(int k) { return k + 1; }
    // Entering a box: the dots left in any box go.
    void Replace_period();
    // False (dialog open) when the entry was refused with its message box.
    bool Ok();
    void Cancel() { Closed = true; }

private:
    Strovan_State& state_;
};

// Shows the dialog for "winipcfg" at the local keyboard; installed by the
// window side, nothing happens without one.
using Station_Dialog_Opener = void (*)(Strovan_State& state);
void Set_Station_Dialog_Opener(Station_Dialog_Opener opener);
Station_Dialog_Opener Station_Dialog();

}  // namespace execute_cmd
