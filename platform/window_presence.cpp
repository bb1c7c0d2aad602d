/*
 * Each announced window is a local-channel server named by its title. Announcing starts one that
 * answers control words and queries, and records its name in a set shared by the whole process.
 * Listing walks the servers of the topic, skips names in that set and asks the rest for title and
 * moment, while posting sends one word straight to a title.
 */
#include "platform/window_presence.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>

#include "platform/local_channel.h"

namespace platform::window_presence {
namespace {

namespace channel = local_channel;

// Answered with the moment of the announcement on the machine's monotonic clock,
// the same for every process, so the list can put the newest first.
constexpr char announced_word[] = "announced";
// Applies to each request separately, so listing can wait this long more than once.
constexpr int list_timeout_ms = 2000;

std::set<std::string>& own_servers() {
    static std::set<std::string> names;
    return names;
}

long long monotonic_now() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Announcement::Announcement() = default;

Announcement::~Announcement() { withdraw(); }

bool Announcement::announce(const std::string& title) {
    // Keeping the server also keeps its moment, so repeating a title does not move it up the list.
    if (server_ && title == title_) return true;
    // The old title goes first, so a failed listen leaves nothing announced.
    withdraw();
    auto server = std::make_unique<channel::Server>(title, Topic);
    const long long moment = monotonic_now();
    // The handler is looked up when the word arrives, so it may be set after announcing.
    server->on("show", [this] { if (show_) show_(); });
    server->on("close", [this] { if (close_) close_(); });
    server->on("quit", [this] { if (quit_) quit_(); });
    server->on_query("title", [title] { return title; });
    server->on_query(announced_word, [moment] { return std::to_string(moment); });
    if (!server->listen()) return false;
    own_servers().insert(server->name());
    server_ = std::move(server);
    title_ = title;
    return true;
}

void Announcement::withdraw() {
    if (!server_) return;
    // Must precede the reset, which destroys the server that holds the name.
    own_servers().erase(server_->name());
    server_.reset();
    title_.clear();
}

std::vector<std::string> list_titles() {
    std::vector<std::pair<long long, std::string>> found;
    for (const std::string& name : channel::servers_of_topic(Topic)) {
        if (own_servers().contains(name)) continue;
        std::optional<std::string> title = channel::query_server(name, "title", list_timeout_ms);
        if (!title) continue;
        std::optional<std::string> moment = channel::query_server(name, announced_word, list_timeout_ms);
        // Without a moment the title counts as 0: moments 500, none and 900 list as 900, 500, 0.
        found.emplace_back(moment ? std::strtoll(moment->c_str(), nullptr, 10) : 0, *title);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<std::string> titles;
    for (auto& [moment, title] : found) titles.push_back(std::move(title));
    return titles;
}

bool post(const std::string& title, const std::string& word) {
    return channel::execute(title, Topic, word, list_timeout_ms);
}

}  // namespace platform::window_presence
