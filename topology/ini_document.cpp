/*
 * Reads INI text into sections and entries and answers lookups without regard to case. Parsing
 * does not fail: a line that cannot be used as written adds a note with its line number, and
 * reading goes on. Of repeated sections or keys the first one counts, which the two index maps
 * (lower-case name to position) enforce. The maps hold positions, not pointers, because the
 * vectors move their elements as they grow.
 */
#include "topology/ini_document.h"

#include "platform/text.h"

namespace topology {
namespace {

std::string_view trim_space(std::string_view s) {
    std::size_t first = s.find_first_not_of(" \t");
    // Blank text must leave here, as the length below cannot be worked out from npos.
    if (first == std::string_view::npos) return {};
    std::size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// Removes one pair of quotes, so spaces inside them survive the earlier trim. The size test keeps
// a lone quote from counting as both ends.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

Problem make_problem(std::string section, std::string key, int line, const std::string& message) {
    std::string text;
    if (line > 0) text += "line " + std::to_string(line) + ": ";
    if (!section.empty()) text += "[" + section + "] ";
    if (!key.empty()) text += key + ": ";
    text += message;
    return Problem{std::move(section), std::move(key), line, std::move(text)};
}

IniDocument IniDocument::parse(std::string_view bytes) {
    IniDocument doc;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);

    IniSection* current = nullptr;
    bool current_is_first = false;  // later sections of the same name are never looked up
    int line_number = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        // A line ends at LF, at CR LF, at several CRs before an LF (a CR LF
        // file passed once more through a converter) and at a CR alone (an old
        // Mac's line end): each is one line end.
        std::size_t end = bytes.find_first_of("\r\n", pos);
        std::string_view line = bytes.substr(pos, end == std::string_view::npos ? end : end - pos);
        // Stays on the line end itself; the steps below then pass over it.
        pos = end == std::string_view::npos ? bytes.size() : end;
        while (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
        // Blank and comment lines count too, so notes give the line as an editor shows it.
        ++line_number;

        std::string_view t = trim_space(line);
        if (t.empty() || t.front() == ';') continue;

        if (t.front() == '[') {
            std::string_view inner = t.substr(1);
            std::size_t close = inner.find(']');
            if (close == std::string_view::npos)
                doc.notes_.push_back(make_problem("", "", line_number,
                                                  "section header without \"]\""));
            // Without "]" the rest of the line becomes the name, so the keys that follow still
            // find their section.
            std::string name(trim_space(close == std::string_view::npos ? inner : inner.substr(0, close)));
            // A repeated section is stored as well, so its keys do not fall into the section
            // before it.
            doc.sections_.push_back(IniSection{name, line_number, {}});
            current = &doc.sections_.back();  // valid until the next section is added
            auto [it, inserted] = doc.first_section_.emplace(text::lcase(name), doc.sections_.size() - 1);
            current_is_first = inserted;
            if (!inserted)
                doc.notes_.push_back(make_problem(
                    name, "", line_number,
                    "section given again; only the one of line " +
                        std::to_string(doc.sections_[it->second].line) + " is read"));
            continue;
        }

        // The first "=" divides the line: "a=b=c" sets a to "b=c". A ";" further along stays part
        // of the value.
        std::size_t eq = t.find('=');
        if (eq == std::string_view::npos) {
            doc.notes_.push_back(make_problem(current ? current->name : "", "", line_number,
                                              "a line without \"=\" sets nothing"));
            continue;
        }
        std::string key(trim_space(t.substr(0, eq)));
        if (key.empty()) {
            doc.notes_.push_back(make_problem(current ? current->name : "", "", line_number,
                                              "a line without a key name sets nothing"));
            continue;
        }
        if (!current) {
            doc.notes_.push_back(make_problem("", key, line_number,
                                              "a key before the first section is not read"));
            continue;
        }
        std::string value(unquote(trim_space(t.substr(eq + 1))));
        if (current_is_first) {
            // Records the position the entry is about to take, so this must come before the
            // push_back, which also moves key away.
            auto [it, inserted] = current->first_entry.try_emplace(text::lcase(key), current->entries.size());
            if (!inserted)
                doc.notes_.push_back(make_problem(current->name, key, line_number,
                                                  "key given again; only the one of line " +
                                                      std::to_string(current->entries[it->second].line) +
                                                      " is read"));
        }
        current->entries.push_back(IniEntry{std::move(key), std::move(value), line_number});
    }
    return doc;
}

// The pointer leads into this document and is good only while the document lives unchanged; null
// means there is no such section.
const IniSection* IniDocument::find_section(std::string_view name) const {
    auto it = first_section_.find(text::lcase(trim_space(name)));
    return it == first_section_.end() ? nullptr : &sections_[it->second];
}

// Looks in the first section of that name only, so a key given just in a repeat is not found.
const IniEntry* IniDocument::find_entry(std::string_view section, std::string_view key) const {
    const IniSection* s = find_section(section);
    if (!s) return nullptr;
    auto it = s->first_entry.find(text::lcase(trim_space(key)));
    return it == s->first_entry.end() ? nullptr : &s->entries[it->second];
}

// A missing key and an empty value both give an empty string; find_entry tells them apart.
std::string IniDocument::value(std::string_view section, std::string_view key) const {
    const IniEntry* e = find_entry(section, key);
    return e ? e->value : std::string();
}

}  // namespace topology
