#pragma once
// The simulated IS-IS: hellos and the adjacency table kept for the displays,
// the periodic route updates on a window's own record and their receiver.
// Levels: 0 not set, 1 level-1, 2 level-2-only, 12 level-1-2.

#include <cstdint>

class frmDocument;
struct Packet_Record;

namespace routing {

void Send_ISIS_HELLO(frmDocument& window);
void Add_isis_Neighbors(frmDocument& window, const Packet_Record& hello);
void Maintain_isis_Neighbors(frmDocument& window);
void Routes_For_ISIS(frmDocument& window);

void Receive_ISIS_Hello(frmDocument& window, int16_t r, Packet_Record& packet);
void Receive_ISIS_Update(frmDocument& window, int16_t r, Packet_Record& packet);

// The metric a route leaves with over an interface whose name begins "E"
// (ethernet) or not.
int32_t Isis_Sent_Metric(int32_t metric, bool ethernet);

}  // namespace routing
