#include "simulator/shell/splash.h"

#include <system_error>

#include "platform/file_read.h"
#include "platform/folders.h"
#include "simulator/shell/language_table.h"

namespace shell {
namespace {

constexpr int product_caption_text = 175;

bool is_file(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

}  // namespace

std::string take_load_hand_in(const std::filesystem::path& folder) {
    const std::filesystem::path hand_in = folder / Load_Hand_In_File;
    if (!is_file(hand_in)) return {};

    // Only its first line counts; a hand-in larger than any path is not read.
    constexpr std::uintmax_t Max_Hand_In_Bytes = 64 * 1024;
    std::string line = platform::read_regular_file(hand_in, Max_Hand_In_Bytes).bytes;
    if (auto end = line.find('\n'); end != std::string::npos) line.erase(end);
    // Written on the desktop the line ends in CR LF; a lone CR ends it too.
    if (auto end = line.find('\r'); end != std::string::npos) line.erase(end);
    std::error_code ignored;
    std::filesystem::remove(hand_in, ignored);

    if (line.empty()) return {};
    std::filesystem::path topology = platform::native_path(line);
    if (topology.is_relative()) topology = folder / topology;
    if (!is_file(topology)) return {};
    return topology.string();
}

std::string splash_caption(const Startup_Result& startup) {
    if (!startup.Brand_Code.empty() && !startup.Brand_Caption.empty()) return startup.Brand_Caption;
    return Language_Text[product_caption_text] + startup.Version_Text;
}

void wait_serving_events_for(platform::TimerService& timers, const Monotonic_Clock& clock, int wait_ms) {
    // Elapsed time from a clock that does not wrap: a wait across midnight ends on time.
    const int64_t start = clock();
    int64_t elapsed = 0;
    while (elapsed < wait_ms) {
        timers.wait_serving_events(static_cast<int>(wait_ms - elapsed));
        elapsed = clock() - start;
    }
}

}  // namespace shell

namespace frmSplash {

void Form_Load(shell::Startup_Result& startup, shell::Splash_View& view, platform::TimerService& timers,
               const shell::Monotonic_Clock& clock) {
    view.set_caption(shell::splash_caption(startup));
    startup.Message_Font = std::string(shell::splash_message_font(startup.Current_Language));

    // The suite's programs hand files to each other in the suite data folder.
    const std::string topology = shell::take_load_hand_in(platform::suite_data_folder());

    view.show_now();
    shell::wait_serving_events_for(timers, clock, shell::Splash_Wait_Ms);
    view.unload();

    if (!topology.empty()) startup.Topology_File = topology;
}

}  // namespace frmSplash
