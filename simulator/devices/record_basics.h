#pragma once
// Building blocks shared by every record of a simulated device: the -1/0
// truth values the records store, the growable 1-based table used for the
// record's dynamic arrays, and the add/remove rules of counted tables.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/fixed_table.h"

// Flags are stored as signed 16-bit values: -1 true, 0 false. A test for
// true compares with -1, so anything else (1 included) reads as false.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

constexpr bool is_true(int16_t flag) { return flag == kTrue; }
constexpr int16_t to_flag(bool value) { return value ? kTrue : kFalse; }

// A dynamic array with entries 1..last(); last() 0 means unallocated. Every
// index is checked like a FixedTable's: an index outside 1..last() is reported
// through the table-fault hook and touches a scratch entry, never memory
// outside the table. Copies are deep, bounds included.
template <class T>
class DynTable {
public:
    using value_type = T;
    static constexpr int first = 1;

    DynTable() = default;
    explicit DynTable(int last) { redim(last); }

    int last() const { return static_cast<int>(items_.size()); }
    int size() const { return last(); }
    bool empty() const { return items_.empty(); }
    bool allocated() const { return !items_.empty(); }
    bool in_range(int index) const { return index >= 1 && index <= last(); }

    // New bounds 1..last; entries 1..min(old, new) keep their values, new
    // entries are empty. A bound below 1 unallocates the table.
    void redim(int last) { items_.resize(last > 0 ? static_cast<std::size_t>(last) : 0); }
    void clear() { items_.clear(); }

    T& operator[](int index) {
        if (in_range(index)) return items_[static_cast<std::size_t>(index - 1)];
        return fault_scratch(index);
    }
    const T& operator[](int index) const {
        if (in_range(index)) return items_[static_cast<std::size_t>(index - 1)];
        platform::report_table_fault(index, 1, last());
        static const T empty{};
        return empty;
    }

    T* find(int index) { return in_range(index) ? &items_[static_cast<std::size_t>(index - 1)] : nullptr; }
    const T* find(int index) const {
        return in_range(index) ? &items_[static_cast<std::size_t>(index - 1)] : nullptr;
    }

    // Grows the bound by one; the new entry is last().
    void push_back(T entry) { items_.push_back(std::move(entry)); }

    // Removes entry index and shrinks the bound by one; later entries move
    // down. An index outside 1..last() changes nothing and returns false.
    bool erase(int index) {
        if (!in_range(index)) return false;
        items_.erase(items_.begin() + (index - 1));
        return true;
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const DynTable&, const DynTable&) = default;

private:
    // Out of line: the fresh scratch entry is built here, not in the frame of
    // every caller (packet delivery nests deeply and keeps its frames small).
    [[gnu::noinline]] T& fault_scratch(int index) {
        platform::report_table_fault(index, 1, last());
        static T scratch;
        scratch = T{};
        return scratch;
    }

    std::vector<T> items_;
};

// The last usable slot of a counted table.
template <class T, int Last, int First>
constexpr int slot_limit(const platform::FixedTable<T, Last, First>&) { return Last; }
template <class T>
int slot_limit(const DynTable<T>& table) { return table.last(); }

// Counted tables keep their entries in slots 1..count. Adding to a full table
// (or one whose count is already out of bounds) stores nothing, leaves the
// table and count as they were, and returns false.
template <class Table, class Entry>
bool add_table_entry(Table& table, int16_t& count, Entry&& entry) {
    if (count < 0 || count >= slot_limit(table)) return false;
    ++count;
    table[count] = std::forward<Entry>(entry);
    return true;
}

// Adds to a table that grows: when every slot is in use the table takes one
// more first, so only a count at its 16-bit end refuses the entry.
template <class T, class Entry>
bool append_table_entry(DynTable<T>& table, int16_t& count, Entry&& entry) {
    if (count >= 0 && count >= table.last() && count < INT16_MAX) table.redim(count + 1);
    return add_table_entry(table, count, std::forward<Entry>(entry));
}

// Removes entry index of 1..count: later entries move down one slot, the
// freed last slot is emptied and the count drops by one. An index outside
// 1..count changes nothing and returns false.
template <class Table>
bool remove_table_entry(Table& table, int16_t& count, int index) {
    if (index < 1 || index > count || count > slot_limit(table)) return false;
    for (int k = index; k < count; ++k) table[k] = std::move(table[k + 1]);
    table[count] = typename Table::value_type{};
    --count;
    return true;
}
