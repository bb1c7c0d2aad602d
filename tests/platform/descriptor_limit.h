#pragma once
// For tests: the process runs short of file descriptors. The soft limit is
// lowered a little above what is open now, the free descriptors are taken,
// and everything is given back (limit and descriptors) at the end.

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace testing_support {

class Descriptor_Squeeze {
public:
    // The new soft limit leaves `room` numbers above the highest one open now.
    explicit Descriptor_Squeeze(int room = 64) {
        ::getrlimit(RLIMIT_NOFILE, &old_);
        rlimit low = old_;
        low.rlim_cur = std::min<rlim_t>(old_.rlim_cur, static_cast<rlim_t>(highest_open() + 1 + room));
        ::setrlimit(RLIMIT_NOFILE, &low);
    }
    ~Descriptor_Squeeze() {
        release();
        ::setrlimit(RLIMIT_NOFILE, &old_);
    }
    Descriptor_Squeeze(const Descriptor_Squeeze&) = delete;
    Descriptor_Squeeze& operator=(const Descriptor_Squeeze&) = delete;

    // Takes every free descriptor but `spare`; returns how many it holds.
    int fill(int spare = 0) {
        for (;;) {
            const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (descriptor < 0) break;
            held_.push_back(descriptor);
        }
        for (int i = 0; i < spare && !held_.empty(); ++i) {
            ::close(held_.back());
            held_.pop_back();
        }
        return static_cast<int>(held_.size());
    }
    void release() {
        for (int descriptor : held_) ::close(descriptor);
        held_.clear();
    }

private:
    static int highest_open() {
        int highest = 2;
        if (DIR* folder = ::opendir("/proc/self/fd")) {
            while (dirent* entry = ::readdir(folder)) highest = std::max(highest, std::atoi(entry->d_name));
            ::closedir(folder);
        }
        return highest;
    }

    rlimit old_{};
    std::vector<int> held_;
};

}  // namespace testing_support
