/*
 * Holds one descriptor in reserve so that a shortage can still be reported, once when it begins
 * and once when it ends.
 */
#include "platform/descriptor_shortage.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
int open_spare() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }
}  // namespace

Descriptor_Shortage::Descriptor_Shortage() : spare_(open_spare()) {}

Descriptor_Shortage::~Descriptor_Shortage() {
    if (spare_ >= 0) ::close(spare_);
}

bool Descriptor_Shortage::is_shortage(int error_number) {
    return error_number == EMFILE || error_number == ENFILE || error_number == ENOBUFS || error_number == ENOMEM;
}

void Descriptor_Shortage::began(const std::function<void()>& report) {
    if (reported_) return;
    // Set before the report runs, so a repeated call, even from inside the report, does nothing.
    reported_ = true;
    // Frees one descriptor for the report to use; it is taken again afterwards.
    if (spare_ >= 0) ::close(spare_);
    report();
    spare_ = open_spare();
}

void Descriptor_Shortage::ended(const std::function<void()>& report) {
    if (!reported_) return;
    reported_ = false;
    // The reopening in began may have failed, leaving -1, so it is tried again now that the
    // shortage is over.
    if (spare_ < 0) spare_ = open_spare();
    report();
}

}  // namespace platform
