#pragma once
// index.txt of a picture folder (picture, TAB, caption), which several window
// tests fill in turn, possibly at the same time: each replaces the lines of its
// own pictures and keeps every other line, sorted by picture name.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

inline void merge_picture_index(const std::filesystem::path& folder, const std::map<std::string, std::string>& ours) {
    // Two tests merging at once would each drop the other's lines: one at a time.
    const int lock = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0) ::flock(lock, LOCK_EX);
    const std::filesystem::path index = folder / "index.txt";
    std::vector<std::string> lines;
    {
        std::ifstream in(index, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || ours.count(line.substr(0, line.find('\t')))) continue;
            lines.push_back(line);
        }
    }
    for (const auto& [name, caption] : ours) lines.push_back(name + "\t" + caption);
    std::sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.substr(0, a.find('\t')) < b.substr(0, b.find('\t'));
    });
    // Through a new file, so a reader never sees half of one.
    const std::filesystem::path fresh = folder / ("index.txt." + std::to_string(::getpid()));
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << line << "\n";
    }
    std::filesystem::rename(fresh, index);
    if (lock >= 0) ::close(lock);
}

// The caption index.txt of the folder gives a picture, "" when it lists none.
inline std::string picture_caption(const std::filesystem::path& folder, const std::string& picture) {
    std::ifstream in(folder / "index.txt", std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.substr(0, line.find('\t')) == picture && line.find('\t') != std::string::npos)
            return line.substr(line.find('\t') + 1);
    }
    return {};
}
