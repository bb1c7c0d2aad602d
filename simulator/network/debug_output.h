#pragma once
// The debug lines of "debug ip rip" and "debug ip igrp events /
// transactions" for routing updates sent and received. Each routine reads
// the update from Current_Packet, composes one text and prints it on the
// window's console; none changes any state.

#include <cstdint>

class frmDocument;

namespace network {

// The outbound path of routing updates calls this just before the panel.
void Output_Debugging_Information(frmDocument& window, int16_t interface_index);
void Output_Debug_Ip_Rip_Sending(frmDocument& window, int16_t interface_index);
void Output_Debug_Ip_Rip_Receiving(frmDocument& window, int16_t interface_index);
void Debug_IGRP_Events(frmDocument& window, int16_t interface_index);
void Debug_IGRP_Transactions_Sending(frmDocument& window, int16_t interface_index);
void output_Debug_Ip_Igrp_Events_Received(frmDocument& window, int16_t interface_index);
// Route p of a received IGRP update, with the metric the receiver records.
void output_Debug_IP_Igrp_Transactions_Receive(frmDocument& window, int16_t interface_index, int16_t route,
                                               int32_t metric);

}  // namespace network
