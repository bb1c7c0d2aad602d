#pragma once
// Headless networks with switches: the network fixture with the simulation's
// engine seams installed, so frames reaching a switch take its reception.

#include <pthread.h>

#include <functional>
#include <string>

#include "platform/test_support.h"

#include "simulator/engine/engine_seams.h"
#include "tests/network/network_fixture.h"

namespace switching_test {

using network_test::Network_Fixture;

// Runs the work on a thread of the given stack size (deep deliveries in
// loops must fit the stack the program's threads have).
inline void on_thread_with_stack(size_t bytes, const std::function<void()>& work) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, bytes);
    pthread_t thread;
    auto* job = new std::function<void()>(work);
    if (pthread_create(
            &thread, &attributes,
            [](void* arg) -> void* {
                auto* f = static_cast<std::function<void()>*>(arg);
                (*f)();
                delete f;
                return nullptr;
            },
            job) == 0) {
        pthread_join(thread, nullptr);
    } else {
        delete job;
    }
    pthread_attr_destroy(&attributes);
}

class Switch_Fixture : public Network_Fixture {
public:
    Switch_Fixture() { panel.set_seams(&seams); }
    ~Switch_Fixture() { panel.set_seams(nullptr); }

    // Strovan.log goes to a folder of the test's own.
    platform::testing::ScopedSuiteFolders folders;
    engine::Engine_Seams seams;
    switching::Switch_Part& switches() { return seams.Switches(); }

    // The load's network steps once every device and cable exists.
    void load_steps() {
        for (int n = 1; n <= state.Devices_Loaded; ++n) {
            frmDocument* w = state.Device_Form(n);
            const std::string& model = w->Record.Model;
            if (model == "5002" || model == "2950" || model == "1912" || model == "3550")
                switches().Initialize_STP_Interfaces_To_Defaults(*w);
        }
        mark_cabled_ports();
    }

    // A station with address, mask and default gateway.
    frmDocument& station(const std::string& ip, const std::string& gateway = "") {
        frmDocument& pc = add_station();
        address(pc, "Ethernet0", ip, "255.255.255.0");
        connected_routes(pc);
        if (!gateway.empty()) route(pc, "S", "0.0.0.0", 0, "Ethernet0", gateway);
        return pc;
    }

    // True when a ping from the window's interface reached the target.
    bool ping(frmDocument& from, const std::string& target) {
        Packet_Record request = ping_request(target);
        send_from(from, request);
        return panel.Ping_Reply_Received == kTrue;
    }

    static std::string port_name(int n) { return "FastEthernet0/" + std::to_string(n); }
};

// R1 Ethernet0 10.1.1.1/24 on SW1 (2950) Fa0/1, PC1 10.1.1.10 on Fa0/2,
// PC2 10.1.1.11 on Fa0/3.
class Sample_Network : public Switch_Fixture {
public:
    Sample_Network()
        : r1(add_router("2501", {{"ETHERNET", "1"}, {"SERIAL", "2"}})),
          sw1(add_switch("2950")),
          pc1(station("10.1.1.10", "10.1.1.1")),
          pc2(station("10.1.1.11", "10.1.1.1")) {
        address(r1, "Ethernet0", "10.1.1.1", "255.255.255.0");
        connected_routes(r1);
        cable(r1, "Ethernet0", sw1, port_name(1), "Ethernet");
        cable(pc1, "Ethernet0", sw1, port_name(2), "Ethernet");
        cable(pc2, "Ethernet0", sw1, port_name(3), "Ethernet");
        load_steps();
    }
    frmDocument& r1;
    frmDocument& sw1;
    frmDocument& pc1;
    frmDocument& pc2;
};

}  // namespace switching_test
