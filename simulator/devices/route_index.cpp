/*
 * Files candidate positions in a hash map under a text built from distance, network, prefix length
 * and interface name. find() refills the map when synced_count_ differs from the caller's count,
 * then compares the hits with the list again. appended() and compacted() carry the map over one
 * change of the list, provided it was in step just before; otherwise they set synced_count_ to -1,
 * so the next find() rebuilds.
 */
#include "simulator/devices/route_index.h"

#include <iterator>

#include "platform/text.h"

namespace {
const std::vector<int> kNone;

int16_t slash_value(const std::string& slash_mask) {
    // A prefix length is nearly always a plain number of one or two digits:
    // read it at once, anything else as the general reading does.
    if (!slash_mask.empty() && slash_mask.size() <= 2) {
        int value = 0;
        bool digits = true;
        for (const char c : slash_mask) {
            digits = digits && c >= '0' && c <= '9';
            value = value * 10 + (c - '0');
        }
        if (digits) return static_cast<int16_t>(value);
    }
    // The range test comes before the cast, since a double outside int16_t has no defined
    // conversion; such a value becomes -1.
    const double value = text::val(slash_mask);
    return value >= -32768 && value <= 32767 ? static_cast<int16_t>(value) : int16_t{-1};
}
}  // namespace

std::string Candidate_Route_Index::key(int16_t admin_dist, const std::string& net_portion, int16_t slash_mask,
                                       const std::string& out_interface) {
    std::string k;
    k.reserve(net_portion.size() + out_interface.size() + 16);
    k += std::to_string(admin_dist);
    k += '\x1f';
    k += net_portion;
    k += '\x1f';
    k += std::to_string(slash_mask);
    k += '\x1f';
    k += out_interface;
    return k;
}

std::string Candidate_Route_Index::key_of(const Route_Entry& route) {
    return key(route.Admin_Dist, route.NET_PORTION, slash_value(route.Slash_Mask), route.Out_Interface);
}

void Candidate_Route_Index::rebuild(const DynTable<Route_Entry>& candidates, int16_t count) {
    by_key_.clear();
    const int last = count < candidates.last() ? count : candidates.last();
    for (int i = 1; i <= last; ++i) by_key_[key_of(candidates[i])].push_back(i);
    // Stores the caller's count, not the clamped one, because find() compares against that same
    // value.
    synced_count_ = count;
}

const std::vector<int>& Candidate_Route_Index::find(const DynTable<Route_Entry>& candidates, int16_t count,
                                                    const std::string& k) {
    // A stale hit in the first round forces a rebuild, and the second round searches the fresh
    // map. The returned reference points into the map or to kNone, so use it before the index
    // changes again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (synced_count_ != count) rebuild(candidates, count);
        const auto it = by_key_.find(k);
        if (it == by_key_.end()) return kNone;
        bool current = true;
        for (const int index : it->second) {
            if (index > count || !candidates.in_range(index) || key_of(candidates[index]) != k) {
                current = false;
                break;
            }
        }
        if (current) return it->second;
        synced_count_ = -1;
    }
    return kNone;
}

void Candidate_Route_Index::appended(int16_t count, const std::string& k, int index) {
    // count already includes the new entry: with 5 given, the map must have been in step at 4.
    if (synced_count_ != count - 1) {
        synced_count_ = -1;
        return;
    }
    by_key_[k].push_back(index);
    synced_count_ = count;
}

void Candidate_Route_Index::compacted(const std::vector<int>& moved_to, int16_t count) {
    // Slot 0 of moved_to is unused, so its size less one is the old count. With {0, 1, 0, 2},
    // positions 1 and 3 become 1 and 2, and 2 is dropped.
    if (moved_to.empty() || synced_count_ != static_cast<int>(moved_to.size()) - 1) {
        synced_count_ = -1;
        return;
    }
    for (auto it = by_key_.begin(); it != by_key_.end();) {
        std::vector<int>& at = it->second;
        std::size_t kept = 0;
        for (const int index : at) {
            const int to = index >= 0 && static_cast<std::size_t>(index) < moved_to.size() ? moved_to[index] : 0;
            // Writing in place is sound because kept never passes the element being read.
            if (to > 0) at[kept++] = to;
        }
        at.resize(kept);
        it = kept == 0 ? by_key_.erase(it) : std::next(it);
    }
    synced_count_ = count;
}
