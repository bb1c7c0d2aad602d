#include "platform/ini.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "platform/file_read.h"
#include "platform/text.h"

namespace platform::ini {
namespace {

struct Line {
    std::string text;  // without its line end
    std::string end;   // "\r\n", "\n" or "" for a last line without one
};

struct Document {
    std::vector<Line> lines;
    std::string line_end = "\r\n";  // for lines we add
};

std::string_view trim_space(std::string_view s) {
    std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    std::size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// INI files here are settings and hand-off files of a few kilobytes.
constexpr std::uintmax_t Max_Ini_Bytes = 16u * 1024u * 1024u;

std::optional<std::string> read_file(const std::string& path) {
    File_Read read = read_regular_file(path, Max_Ini_Bytes);
    if (!read) return std::nullopt;
    return std::move(read.bytes);
}

Document parse(const std::string& content) {
    Document doc;
    bool end_seen = false;
    std::size_t pos = 0;
    while (pos < content.size()) {
        std::size_t nl = content.find('\n', pos);
        Line line;
        if (nl == std::string::npos) {
            line.text = content.substr(pos);
            pos = content.size();
            // A stray CR at the very end is the start of a line end, as it is
            // on every other line: it is no part of the last key's value.
            if (!line.text.empty() && line.text.back() == '\r') {
                line.text.pop_back();
                line.end = "\r";
            }
        } else {
            std::size_t text_end = (nl > pos && content[nl - 1] == '\r') ? nl - 1 : nl;
            line.text = content.substr(pos, text_end - pos);
            line.end = content.substr(text_end, nl + 1 - text_end);
            pos = nl + 1;
            if (!end_seen) doc.line_end = line.end, end_seen = true;
        }
        doc.lines.push_back(std::move(line));
    }
    return doc;
}

// The section name of a header line, nothing for other lines.
std::optional<std::string_view> header_name(std::string_view line) {
    std::string_view t = trim_space(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    t.remove_prefix(1);
    std::size_t close = t.find(']');
    return trim_space(close == std::string_view::npos ? t : t.substr(0, close));
}

// The key of a key line, nothing for headers, comments and lines without "=".
std::optional<std::string_view> key_name(std::string_view line) {
    std::string_view t = trim_space(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return trim_space(t.substr(0, eq));
}

std::string value_of(std::string_view line) {
    std::string_view v = trim_space(line.substr(line.find('=') + 1));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    return std::string(v);
}

// Lines [first, last) of the first section with that name; first == npos when missing.
struct Span {
    std::size_t first = std::string::npos, last = 0;
};

Span find_section(const Document& doc, std::string_view section) {
    Span span;
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        auto name = header_name(doc.lines[i].text);
        if (!name) continue;
        if (span.first != std::string::npos) {
            span.last = i;
            return span;
        }
        if (text::equals_ignore_case(*name, trim_space(section))) span.first = i + 1;
    }
    if (span.first != std::string::npos) span.last = doc.lines.size();
    return span;
}

std::size_t find_key(const Document& doc, Span span, std::string_view key) {
    if (span.first == std::string::npos) return std::string::npos;
    for (std::size_t i = span.first; i < span.last; ++i) {
        auto name = key_name(doc.lines[i].text);
        if (name && text::equals_ignore_case(*name, trim_space(key))) return i;
    }
    return std::string::npos;
}

std::optional<Document> load(const std::string& path) {
    auto content = read_file(path);
    if (!content) return std::nullopt;
    return parse(*content);
}

// Written beside the file and renamed over it, so a failed write leaves the old file.
bool save(const std::string& path, const Document& doc) {
    std::string content;
    for (const Line& line : doc.lines) content += line.text + line.end;
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << content;
        if (!out.flush()) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) std::filesystem::remove(temp, error);
    return !error;
}

void remove_lines(Document& doc, const std::vector<bool>& drop) {
    std::vector<Line> kept;
    kept.reserve(doc.lines.size());
    for (std::size_t i = 0; i < doc.lines.size(); ++i)
        if (!drop[i]) kept.push_back(std::move(doc.lines[i]));
    doc.lines = std::move(kept);
}

bool has_line_break(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

bool valid_names(std::string_view section, std::string_view key) {
    return !trim_space(section).empty() && !trim_space(key).empty() && !has_line_break(section) &&
           !has_line_break(key) && section.find(']') == std::string_view::npos &&
           key.find('=') == std::string_view::npos && trim_space(key).front() != ';' &&
           trim_space(key).front() != '[';
}

// Makes sure the line before an appended one ends with a whole line end; its
// own bytes stay as they are (a lone CR there becomes CR LF).
void end_last_line(Document& doc) {
    if (doc.lines.empty()) return;
    std::string& end = doc.lines.back().end;
    if (end.empty()) end = doc.line_end;
    else if (end == "\r") end = "\r\n";
}

// Every section of that name: a name given twice in a file is one section to
// a reader that stops at the first, and must go whole when it is deleted.
std::vector<Span> find_sections(const Document& doc, std::string_view section) {
    std::vector<Span> spans;
    for (std::size_t i = 0; i < doc.lines.size(); ++i) {
        auto name = header_name(doc.lines[i].text);
        if (!name) continue;
        if (!spans.empty() && spans.back().last == 0) spans.back().last = i;
        if (text::equals_ignore_case(*name, trim_space(section))) spans.push_back(Span{i + 1, 0});
    }
    if (!spans.empty() && spans.back().last == 0) spans.back().last = doc.lines.size();
    return spans;
}

}  // namespace

std::optional<std::string> read_value(const std::string& path, std::string_view section,
                                      std::string_view key) {
    auto doc = load(path);
    if (!doc) return std::nullopt;
    std::size_t at = find_key(*doc, find_section(*doc, section), key);
    if (at == std::string::npos) return std::nullopt;
    return value_of(doc->lines[at].text);
}

std::vector<std::pair<std::string, std::string>> read_section(const std::string& path,
                                                              std::string_view section) {
    std::vector<std::pair<std::string, std::string>> entries;
    auto doc = load(path);
    if (!doc) return entries;
    Span span = find_section(*doc, section);
    if (span.first == std::string::npos) return entries;
    for (std::size_t i = span.first; i < span.last; ++i)
        if (auto name = key_name(doc->lines[i].text))
            entries.emplace_back(std::string(*name), value_of(doc->lines[i].text));
    return entries;
}

bool write_value(const std::string& path, std::string_view section, std::string_view key,
                 std::string_view value) {
    if (!valid_names(section, key) || has_line_break(value)) return false;
    std::optional<Document> loaded = load(path);
    std::error_code error;
    if (!loaded && std::filesystem::exists(path, error)) return false;  // never replace what we cannot read
    Document doc = loaded.value_or(Document{});
    std::string line = std::string(trim_space(key)) + "=" + std::string(value);
    Span span = find_section(doc, section);
    std::size_t at = find_key(doc, span, key);
    if (at != std::string::npos) {
        doc.lines[at].text = line;
    } else if (span.first != std::string::npos) {
        // After the section's last non-empty line, so blank separators stay below it.
        std::size_t insert = span.last;
        while (insert > span.first && trim_space(doc.lines[insert - 1].text).empty()) --insert;
        end_last_line(doc);
        doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(insert),
                         Line{line, doc.line_end});
    } else {
        end_last_line(doc);
        doc.lines.push_back(Line{std::string("[").append(trim_space(section)).append("]"), doc.line_end});
        doc.lines.push_back(Line{line, doc.line_end});
    }
    return save(path, doc);
}

bool delete_key(const std::string& path, std::string_view section, std::string_view key) {
    auto doc = load(path);
    if (!doc) {
        std::error_code error;
        return !std::filesystem::exists(path, error);  // a file we cannot read may still hold it
    }
    std::vector<bool> drop(doc->lines.size(), false);
    bool found = false;
    for (const Span& span : find_sections(*doc, section)) {
        for (std::size_t i = span.first; i < span.last; ++i) {
            auto name = key_name(doc->lines[i].text);
            if (name && text::equals_ignore_case(*name, trim_space(key))) drop[i] = found = true;
        }
    }
    if (!found) return true;
    remove_lines(*doc, drop);
    if (!save(path, *doc)) return false;
    // Success means the key no longer reads, whatever else touched the file.
    return !read_value(path, section, key).has_value();
}

bool delete_section(const std::string& path, std::string_view section) {
    auto doc = load(path);
    if (!doc) {
        std::error_code error;
        return !std::filesystem::exists(path, error);
    }
    std::vector<bool> drop(doc->lines.size(), false);
    const std::vector<Span> spans = find_sections(*doc, section);
    if (spans.empty()) return true;
    for (const Span& span : spans)
        for (std::size_t i = span.first - 1; i < span.last; ++i) drop[i] = true;
    remove_lines(*doc, drop);
    if (!save(path, *doc)) return false;
    auto after = load(path);
    return after && find_sections(*after, section).empty();
}

std::optional<Snapshot> Snapshot::read(const std::string& path) {
    std::optional<Document> doc = load(path);
    if (!doc) return std::nullopt;
    Snapshot snapshot;
    std::unordered_map<std::string, std::string>* current = nullptr;
    for (const Line& line : doc->lines) {
        if (auto name = header_name(line.text)) {
            // A section name given again later is passed over, as find_section does.
            auto [entry, first] = snapshot.sections_.try_emplace(text::lcase(*name));
            current = first ? &entry->second : nullptr;
            continue;
        }
        if (current == nullptr) continue;
        if (auto name = key_name(line.text)) current->try_emplace(text::lcase(*name), value_of(line.text));
    }
    return snapshot;
}

std::optional<std::string> Snapshot::value(std::string_view section, std::string_view key) const {
    const auto found = sections_.find(text::lcase(trim_space(section)));
    if (found == sections_.end()) return std::nullopt;
    const auto value = found->second.find(text::lcase(trim_space(key)));
    if (value == found->second.end()) return std::nullopt;
    return value->second;
}

bool Snapshot::has_section(std::string_view section) const {
    return sections_.find(text::lcase(trim_space(section))) != sections_.end();
}

}  // namespace platform::ini
