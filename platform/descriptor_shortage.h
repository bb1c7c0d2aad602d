#pragma once
// How a listening server meets a shortage of file descriptors: a client it cannot
// take waits in the system's queue, the shortage is reported once with a
// descriptor kept aside for the report (none may be left otherwise), and the
// server says so when it takes clients again.

#include <functional>

namespace platform {

class Descriptor_Shortage {
public:
    Descriptor_Shortage();
    ~Descriptor_Shortage();
    Descriptor_Shortage(const Descriptor_Shortage&) = delete;
    Descriptor_Shortage& operator=(const Descriptor_Shortage&) = delete;

    // accept()'s error number says no descriptor was left for the client.
    static bool is_shortage(int error_number);
    // A client could not be taken: "report" runs once per shortage, with the
    // spare descriptor lent to it.
    void began(const std::function<void()>& report);
    // The waiting clients were all taken: "report" runs when a shortage had been
    // reported, and the spare is kept aside again.
    void ended(const std::function<void()>& report);

private:
    int spare_ = -1;
    bool reported_ = false;
};

}  // namespace platform
