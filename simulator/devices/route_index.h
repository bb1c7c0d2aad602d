#pragma once
// A lookup of the candidate list by route identity (distance, network,
// prefix length, interface name), so that an offer finds its candidate
// without walking the whole list. It is a cache beside the list: it checks
// every answer against the list and rebuilds itself whenever the list's
// count changed or an entry no longer carries the key it was filed under.
// It takes no part in record comparison.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "simulator/devices/record_basics.h"
#include "simulator/devices/route_records.h"

class Candidate_Route_Index {
public:
    // The identity text of a route as an offer names it.
    static std::string key(int16_t admin_dist, const std::string& net_portion, int16_t slash_mask,
                           const std::string& out_interface);
    static std::string key_of(const Route_Entry& route);

    // The candidates 1..count that carry the key, in list order.
    const std::vector<int>& find(const DynTable<Route_Entry>& candidates, int16_t count, const std::string& key);
    // Candidate `index` (the new last one) was appended with this key.
    void appended(int16_t count, const std::string& key, int index);
    // The list was compacted in order: candidate i (of moved_to.size() - 1)
    // now sits at moved_to[i], or left when that is 0; `count` remain. An
    // index that was in step follows without rebuilding.
    void compacted(const std::vector<int>& moved_to, int16_t count);
    // Forget everything; the next lookup rebuilds.
    void invalidate() { synced_count_ = -1; }

    friend bool operator==(const Candidate_Route_Index&, const Candidate_Route_Index&) { return true; }

private:
    void rebuild(const DynTable<Route_Entry>& candidates, int16_t count);

    std::unordered_map<std::string, std::vector<int>> by_key_;
    int synced_count_ = -1;
};
