/*
 * Passes out-of-range table indexes to one shared hook; without a hook, reports are dropped.
 */
#include "platform/fixed_table.h"

namespace platform {

TableFaultHook& table_fault_hook() {
    static TableFaultHook hook;
    return hook;
}

void report_table_fault(int index, int first, int last) {
    if (auto& hook = table_fault_hook()) hook(index, first, last);
}

}  // namespace platform
