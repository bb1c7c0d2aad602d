#pragma once
// The simulated EIGRP: the periodic sender on a window's own record, the
// receiver of its updates and the neighbour table kept for the displays.
// Metrics follow the simulator's own per-hop amounts (an interface whose
// name begins "E" counts as Ethernet), not the composite metric.

#include <cstdint>

class frmDocument;
struct Device_Record;
struct Packet_Record;
struct Route_Entry;

namespace routing {

// A route another router brought into EIGRP by redistribution travels and
// is kept as external: its own code and a distance of its own (170), so
// that a router prefers its own source's route to a copy of it that came
// back through EIGRP.
inline constexpr const char* kEigrpExternalCode = "D EX";
inline constexpr int16_t kEigrpExternalDistance = 170;
bool Is_Eigrp_Route(const Route_Entry& route);

void Routes_For_EIGRP(frmDocument& window);
void Receive_EIGRP_Update(frmDocument& window, int16_t r, Packet_Record& packet);
// Records or refreshes the sender of an update that arrived on interface r.
void Add_Eigrp_Neighbors(frmDocument& window, int16_t r, const Packet_Record& update);
// Drops the neighbours silent past their hold time (15 s) and the routes
// they gave.
void Maintain_Eigrp_Neighbors(frmDocument& window);
// A line that goes down loses its neighbours at once, with their routes.
void Forget_Eigrp_Neighbors_On(Device_Record& device, int16_t interface_number);
bool EIGRP_AS_On_Router(const Device_Record& device, int16_t as_number);

// The metric a route leaves with over an interface of hop base 252 or 597,
// and the one it is stored with on a receiving interface.
int32_t Eigrp_Sent_Metric(int32_t metric, bool ethernet);
int32_t Eigrp_Received_Metric(int32_t metric, bool ethernet);

}  // namespace routing
