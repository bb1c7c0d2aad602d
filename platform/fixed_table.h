#pragma once
// A table of fixed slots as the device records keep them: slots First..Last
// (First is 1 for most tables, slot 0 then unused). Every index is checked:
// an index outside the slots is a logged failure and touches a spare slot,
// never memory outside the table.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Called on every out-of-range index; the log module installs the writer.
using TableFaultHook = std::function<void(int index, int first, int last)>;
TableFaultHook& table_fault_hook();
void report_table_fault(int index, int first, int last);

template <class T, int Last, int First = 1>
class FixedTable {
    static_assert(First >= 0 && Last >= First, "a table needs at least one slot");

public:
    using value_type = T;
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr int capacity = Last - First + 1;

    static constexpr bool in_range(int index) { return index >= First && index <= Last; }

    T& operator[](int index) {
        if (in_range(index)) return slots_[static_cast<std::size_t>(index)];
        return fault_spare(index);
    }
    const T& operator[](int index) const {
        if (in_range(index)) return slots_[static_cast<std::size_t>(index)];
        report_table_fault(index, First, Last);
        static const T empty{};
        return empty;
    }

    // For callers that want to decide themselves what a bad index means.
    T* find(int index) { return in_range(index) ? &slots_[static_cast<std::size_t>(index)] : nullptr; }
    const T* find(int index) const {
        return in_range(index) ? &slots_[static_cast<std::size_t>(index)] : nullptr;
    }

    void clear() { slots_.fill(T{}); }

    bool operator==(const FixedTable& other) const { return slots_ == other.slots_; }

private:
    // Out of line, so that callers' frames do not hold a fresh T.
    [[gnu::noinline]] T& fault_spare(int index) {
        report_table_fault(index, First, Last);
        spare_ = T{};
        return spare_;
    }

    std::array<T, static_cast<std::size_t>(Last) + 1> slots_{};
    T spare_{};
};

}  // namespace platform
