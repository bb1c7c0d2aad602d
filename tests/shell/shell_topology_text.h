/*
 * Builds an ini-like text piece by piece in one string. The helpers for devices and cables put
 * together a list of keys and pass it to section(), which appends the lines; each returns the
 * object, so calls can be chained. Nothing is checked or sorted: the counts in General have to be
 * chosen by the test to match the sections, or not to. The finished text is taken with str() or
 * write().
 */
#pragma once
// Topology texts for the shell's tests, written the way the designer writes
// them ("NumberOfRouters= 2", host names "Router 1"), and the error log's lines.

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/strovan_log.h"

namespace shell_test {

using Keys = std::vector<std::pair<std::string, std::string>>;

// Sections stand in the order of the calls, and a repeated one is written twice, not merged.
class Topology_Text {
public:
    Topology_Text& general(int routers, int switches, int pcs, int connectors) {
        return section("General", {{"NumberOfRouters", " " + std::to_string(routers)},
                                    {"NumberOfSwitches", " " + std::to_string(switches)},
                                    {"NumberOfPCs", " " + std::to_string(pcs)},
                                    {"NumberOfConnectors", " " + std::to_string(connectors)}});
    }
    // The section is named "Router1" but its Hostname is "Router 1". Keys in more come after the
    // standard ones and do not replace them, so a repeated key appears twice.
    Topology_Text& router(int n, const std::string& series, const std::string& model, Keys more = {}) {
        Keys keys{{"Hostname", "Router " + std::to_string(n)}, {"Series", series}, {"Model", model},
                  {"xpos", " 10"}, {"ypos", " 10"}};
        keys.insert(keys.end(), more.begin(), more.end());
        return section("Router" + std::to_string(n), keys);
    }
    // The underscore is needed because switch is a C++ keyword.
    Topology_Text& switch_(int n, const std::string& series, const std::string& model, Keys more = {}) {
        Keys keys{{"Hostname", "Switch " + std::to_string(n)}, {"Series", series}, {"Model", model},
                  {"xpos", " 10"}, {"ypos", " 10"}};
        keys.insert(keys.end(), more.begin(), more.end());
        return section("Switch" + std::to_string(n), keys);
    }
    // A station's name stands under Name, where routers and switches use Hostname.
    Topology_Text& pc(int n, Keys more = {}) {
        Keys keys{{"Name", "PC " + std::to_string(n)}, {"xpos", " 10"}, {"ypos", " 10"}};
        keys.insert(keys.end(), more.begin(), more.end());
        return section("PC" + std::to_string(n), keys);
    }
    Topology_Text& cable(int k, const std::string& type, const std::string& dev1, const std::string& if1,
                         const std::string& dev2, const std::string& if2, Keys more = {}) {
        Keys keys{{"connectortype", type}, {"dev1name", dev1}, {"dev1interface", if1},
                  {"dev2name", dev2},      {"dev2interface", if2}};
        keys.insert(keys.end(), more.begin(), more.end());
        return section("Connector" + std::to_string(k), keys);
    }
    // Lines end in CR LF and values are written as given, so {"xpos", " 10"} becomes "xpos= 10".
    Topology_Text& section(const std::string& name, const Keys& keys) {
        text_ += "[" + name + "]\r\n";
        for (const auto& [key, value] : keys) text_ += key + "=" + value + "\r\n";
        return *this;
    }
    // Adds no line end, so the caller must supply it before another section follows.
    Topology_Text& raw(const std::string& text) {
        text_ += text;
        return *this;
    }
    const std::string& str() const { return text_; }

    // Binary mode keeps CR LF from being changed on any platform.
    void write(const std::string& path) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text_;
    }

private:
    std::string text_;
};

// A log that does not exist gives an empty list, since no line can be read from it.
inline std::vector<std::string> log_lines() {
    std::ifstream in(strovan_log::log_path(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace shell_test
