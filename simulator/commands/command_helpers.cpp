/*
 * Finds the interface being configured and reads typed numbers; callers must test for nullptr or
 * an empty optional.
 */
#include "simulator/commands/command_helpers.h"

#include "platform/strovan_log.h"
#include "platform/text.h"

namespace execute_cmd {

Interface_Record* current_interface(Device_Record& device) {
    const int16_t slot = device.Current_Interface;
    if (slot < 1 || slot > Various_Functions::interface_slot_limit(device)) return nullptr;
    return device.Interfaces.find(slot);
}

std::optional<int16_t> word_as_i16(const std::string& word) {
    const std::optional<int16_t> value = text::to_i16(text::trim_blanks(word));
    if (!value) {
        // A numeric word that still did not convert, such as 40000 (above 32767), is logged as
        // overflow.
        if (text::is_numeric(word)) {
            strovan_log::log_failure("exec cmd", "", 6, "Overflow");
        } else {
            strovan_log::log_failure("exec cmd", "", 13, "Type mismatch");
        }
    }
    return value;
}

}  // namespace execute_cmd
