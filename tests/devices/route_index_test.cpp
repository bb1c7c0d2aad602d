/*
 * Checks that an index over the candidate routes stays right when routes leave the list and the
 * rest close up. The first test keeps one index in step through adds and a compaction and compares
 * its answers, key by key, with those of an index built from the finished list. The second starts
 * from an index that is already behind the list, which must give right answers all the same.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulator/devices/route_index.h"

namespace {

Route_Entry candidate(const std::string& network, const std::string& out, int16_t distance = 110) {
    Route_Entry route;
    route.Admin_Dist = distance;
    route.NET_PORTION = network;
    route.Slash_Mask = "24";
    route.Out_Interface = out;
    return route;
}

// A list compacted in order answers the same through an index that followed
// the moves as through one rebuilt from the list, for every key, whichever
// candidates left.
TEST(CandidateRouteIndex, FollowsACompactedListAsARebuiltOneWould) {
    const std::vector<Route_Entry> start = {
        candidate("10.1.1.0", "Serial0"), candidate("10.1.2.0", "Serial1"), candidate("10.1.1.0", "Serial0"),
        candidate("10.1.3.0", "Serial0"), candidate("10.1.2.0", "Serial1", 120), candidate("10.1.4.0", "Ethernet0"),
    };
    const std::vector<std::vector<bool>> leaving = {
        {false, false, false, false, false, false}, {true, false, false, false, false, false},
        {false, false, true, false, false, true},   {true, true, true, true, true, true},
        {false, true, false, true, false, false},
    };
    for (const std::vector<bool>& leaves : leaving) {
        DynTable<Route_Entry> list(static_cast<int>(start.size()));
        Candidate_Route_Index followed;
        int16_t count = 0;
        for (const Route_Entry& route : start) {
            list[++count] = route;
            // Looking up with the count before this entry brings the index into step with the
            // list, so that the append can be followed. The result itself is not needed.
            followed.find(list, static_cast<int16_t>(count - 1), Candidate_Route_Index::key_of(route));
            followed.appended(count, Candidate_Route_Index::key_of(route), count);
        }
        // Old position to new, with 0 for a route that left. When 2 and 4 leave, 1, 3, 5 and 6
        // become 1, 2, 3 and 4.
        std::vector<int> moved_to(start.size() + 1, 0);
        int kept = 0;
        for (int i = 1; i <= count; ++i) {
            if (leaves[static_cast<std::size_t>(i - 1)]) continue;
            moved_to[static_cast<std::size_t>(i)] = ++kept;
            if (kept != i) list[kept] = list[i];
        }
        for (int i = kept + 1; i <= count; ++i) list[i] = Route_Entry{};
        followed.compacted(moved_to, static_cast<int16_t>(kept));

        Candidate_Route_Index rebuilt;
        for (const Route_Entry& route : start) {
            const std::string key = Candidate_Route_Index::key_of(route);
            EXPECT_EQ(followed.find(list, static_cast<int16_t>(kept), key),
                      rebuilt.find(list, static_cast<int16_t>(kept), key))
                << key;
        }
    }
}

// An index that was not in step with the list rebuilds at its next look-up.
TEST(CandidateRouteIndex, AnIndexOutOfStepRebuildsAfterACompaction) {
    DynTable<Route_Entry> list(3);
    list[1] = candidate("10.1.1.0", "Serial0");
    list[2] = candidate("10.1.2.0", "Serial0");
    list[3] = candidate("10.1.3.0", "Serial0");
    Candidate_Route_Index index;
    index.find(list, 2, Candidate_Route_Index::key_of(list[1]));  // in step with two candidates, not three
    list[1] = list[3];
    list[2] = Route_Entry{};
    list[3] = Route_Entry{};
    // Route 3 moved to 1 and the others left, but the index never saw route 3. The key now at 1
    // must be found there and the old one not at all.
    index.compacted({0, 0, 0, 1}, 1);
    EXPECT_EQ(index.find(list, 1, Candidate_Route_Index::key_of(list[1])), std::vector<int>{1});
    EXPECT_TRUE(index.find(list, 1, Candidate_Route_Index::key_of(candidate("10.1.1.0", "Serial0"))).empty());
}

}  // namespace
