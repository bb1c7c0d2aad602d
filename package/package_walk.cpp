/*
 * Extracts a lab package by counting: its INI says how many files each lab has, and section, lab
 * and file counters decide where an entry belongs. The walk first checks all names, then runs the
 * same counting over a draft of the INI without writing entries, then asks the caller's check.
 * After that it writes the entries and adds each file's path to the extracted INI. counts_problem
 * and Walk::record_keys must advance their counters alike, or a package that passes the check
 * would be placed wrongly.
 */
#include "package/package_walk.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "package/lab_ini.h"
#include "platform/safe_path.h"
#include "platform/text.h"

namespace labpackage {

namespace {

namespace fs = std::filesystem;

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

int ini_number(const classINI& ini, const std::string& section, const std::string& key) {
    const double value = text::val(ini.Read_INI(section, key));
    // The clamp keeps the conversion to int defined for huge values and leaves room for the small
    // sums made with the result.
    return static_cast<int>(std::clamp(value, -1e9, 1e9));
}

// The walk's counters over the INI the package brought.
std::string section_of(int i) { return "Section" + std::to_string(i); }

// The sections holding no lab from i on, as the walk passes them over.
int skip_labless(const classINI& ini, int i) {
    // Stops at the first section with labs or at one without a SectionName, which marks the end of
    // the list.
    while (i < 32767 && !ini.Read_INI(section_of(i), "SectionName").empty() &&
           ini_number(ini, section_of(i), "NumberOfEntries") <= 0) {
        ++i;
    }
    return i;
}

// Where the INI's counts and the entries part: the walk can place a package's
// files only by those counts, so a package whose counts do not match its entries
// cannot be placed, and is refused before anything is written.
std::string counts_problem(const Lab_Package& record, const classINI& ini) {
    for (int s = 0; s < 32767 && !ini.Read_INI(section_of(s), "SectionName").empty(); ++s) {
        const std::string count = ini.Read_INI(section_of(s), "NumberOfEntries");
        // A missing or empty count passes here and is left to ini_number; text that to_i16 cannot
        // read is reported.
        if (!count.empty() && !text::to_i16(count)) {
            return section_of(s) + " gives NumberOfEntries=" + count + ", which is no number of labs";
        }
    }
    // i is the section, j the lab in it and k the counted files of that lab so far. Entries start
    // at 2 because entry 1 is the INI.
    int i = skip_labless(ini, 0), j = 0, k = 0;
    for (size_t n = 2; n <= record.entry_count(); ++n) {
        // Other entries, such as ".rtr" files, take no place in the counts.
        if (!is_counted_entry(record.name(n))) continue;
        if (ini.Read_INI(section_of(i), "SectionName").empty()) {
            return "it holds more files than its lab list names (" + record.name(n) + ")";
        }
        ++k;
        // A lab has two files plus its OptFiles number: with OptFiles0=1 the third counted file
        // ends lab 0 and sets j to 1, k to 0.
        if (k >= ini_number(ini, section_of(i), "OptFiles" + std::to_string(j)) + 2) {
            ++j;
            k = 0;
        }
        // With NumberOfEntries=2 the labs are 0 and 1, so j reaching 2 moves on to the next
        // section that holds labs.
        if (j > ini_number(ini, section_of(i), "NumberOfEntries") - 1) {
            ++i;
            j = 0;
            i = skip_labless(ini, i);
        }
    }
    // No section left after the last entry means every listed lab got its files. Otherwise k above
    // 0 tells of a lab cut short, and k at 0 of labs with no files at all.
    if (ini.Read_INI(section_of(i), "SectionName").empty()) return "";
    if (k > 0) {
        return "the files of lab \"" + ini.Read_INI(section_of(i), "Lab" + std::to_string(j)) + "\" in " + section_of(i) +
               " are incomplete";
    }
    return section_of(i) + " lists " + ini.Read_INI(section_of(i), "NumberOfEntries") +
           " labs, the package holds the files of " + std::to_string(j);
}

// Holds the record and the check by reference, so both must outlive it. The counters are not
// reset, so one object serves one run.
class Walk {
public:
    Walk(const Lab_Package& record, fs::path root, const Walk_Check& check)
        : record_(record), root_(std::move(root)), check_(check) {}

    Walk_Result run(const std::string& ini_name) {
        if (record_.entry_count() == 0) return stop(Walk_Result::Outcome::Empty, "");
        // Every name is checked before anything is written, so a refused package
        // leaves nothing of itself behind.
        for (size_t n = 1; n <= record_.entry_count(); ++n) {
            if (!platform::is_bare_name(record_.name(n))) return stop(Walk_Result::Outcome::Bad_Name, record_.name(n));
        }
        // The comparison is exact in case: a first entry ending in ".INI" is refused.
        if (!ends_with(record_.name(1), ".ini")) return stop(Walk_Result::Outcome::Not_Ini, record_.name(1));
        // Comes before the root is created, so a refusal here leaves no root folder behind.
        if (auto refused = check_lab_list()) return *refused;
        std::error_code error;
        fs::create_directories(root_, error);
        // The folder's presence decides, not the error code, so a root that already exists is
        // fine.
        if (!fs::is_directory(root_)) return stop(Walk_Result::Outcome::Write_Failed, ini_name);

        for (size_t n = 1; n <= record_.entry_count(); ++n) {
            const std::string& name = record_.name(n);
            if (n == 1) {
                // The INI must be on disk before ini_ is pointed at it, and labless sections
                // passed over before the first names are read, since the later entries are placed
                // by them.
                if (!write(ini_name, n)) return stop(Walk_Result::Outcome::Write_Failed, name);
                ini_.Filename((root_ / ini_name).string());
                skip_empty_sections();
                read_section_start();
                continue;
            }
            const Entry_Kind kind = entry_kind(name);
            // The folders change at a document or picture and hold until the next one. After a
            // lab's last counted file record_keys has already moved lab_title_ on, yet the ".rtr"
            // files that follow still belong in the old lab_folder_.
            if (kind == Entry_Kind::Document || kind == Entry_Kind::Picture) {
                const std::string section = platform::safe_component(section_name_);
                lab_folder_ = section + "/" + platform::safe_component(lab_title_);
                common_folder_ = section + "/common";
            }
            std::string relative;
            if (kind == Entry_Kind::Document || kind == Entry_Kind::Picture) relative = common_folder_ + "/" + name;
            else if (kind == Entry_Kind::Loading_Set) relative = lab_folder_ + "/" + name.substr(0, name.size() - 1);
            else relative = lab_folder_ + "/" + name;
            const auto target = write(relative, n);
            if (!target) return stop(Walk_Result::Outcome::Write_Failed, name);
            record_keys(kind, target->string());
        }
        // The highest section that received a counted file, plus one: files in sections 0 and 2
        // give 3, with the labless section 1 included.
        ini_.Write_INI("General", "NumOfSections", std::to_string(sections_));
        result_.sections = static_cast<int16_t>(std::min(sections_, 32767));
        return result_;
    }

private:
    std::string section() const { return section_of(i_); }

    // The package's INI, read from a file of its own beside the root, checked
    // against the entries and by the caller; the file goes again either way.
    std::optional<Walk_Result> check_lab_list() {
        // For a root "x/tab" the draft is "x/.tab.lablist", outside the root itself.
        const fs::path draft = root_.parent_path() / ("." + root_.filename().string() + ".lablist");
        std::error_code error;
        fs::create_directories(root_.parent_path(), error);
        if (!platform::write_file_replacing(draft, record_.content(1))) {
            return stop(Walk_Result::Outcome::Write_Failed, record_.name(1));
        }
        classINI lab_list;
        lab_list.Filename(draft.string());
        std::optional<Walk_Result> refused;
        // The counts are judged first, so the caller's check sees only a list that matches its
        // entries.
        if (std::string problem = counts_problem(record_, lab_list); !problem.empty()) {
            refused = stop(Walk_Result::Outcome::Bad_Counts, problem);
        } else if (check_) {
            if (std::string reason = check_(lab_list); !reason.empty()) refused = stop(Walk_Result::Outcome::Refused, reason);
        }
        // Removed after both checks, because lab_list looks at the file on each read.
        fs::remove(draft, error);
        return refused;
    }

    std::optional<fs::path> write(const std::string& relative, size_t slot) {
        auto target = platform::join_under(root_, relative);
        if (!target) return std::nullopt;
        std::error_code error;
        fs::create_directories(target->parent_path(), error);
        // entry_content gives a name-only document or picture the bytes of its earlier namesake.
        if (!platform::write_file_replacing(*target, entry_content(record_, slot))) return std::nullopt;
        ++result_.written;
        return target;
    }

    // A section that holds no lab has no entries: passing it over keeps the next
    // section's files from being counted against it.
    void skip_empty_sections() { i_ = skip_labless(ini_, i_); }

    void read_section_start() {
        section_name_ = ini_.Read_INI(section(), "SectionName");
        lab_title_ = ini_.Read_INI(section(), "Lab0");
    }

    // Stores the path under the current section and lab, then advances the counters; both numbers
    // are read first because they belong to the lab before the advance.
    void record_keys(Entry_Kind kind, const std::string& path) {
        const int entries = ini_number(ini_, section(), "NumberOfEntries");
        const int optional_files = ini_number(ini_, section(), "OptFiles" + std::to_string(j_));
        const std::string lab = std::to_string(j_);
        switch (kind) {
            case Entry_Kind::Topology: ini_.Write_INI(section(), "TopFile" + lab, path); break;
            case Entry_Kind::Grading_Set: ini_.Write_INI(section(), "NWCFile" + lab, path); break;
            case Entry_Kind::Loading_Set: ini_.Write_INI(section(), "LoadNWCFile" + lab, path); break;
            case Entry_Kind::Picture: ini_.Write_INI(section(), "Picture" + lab, path); break;
            case Entry_Kind::Document: ini_.Write_INI(section(), "Link" + lab, path); break;
            // Returns before the counting below, matching the entries that counts_problem passes
            // over.
            case Entry_Kind::Other: return;
        }
        // Taken before i_ can move on, so a following section without files is not counted.
        sections_ = std::max(sections_, i_ + 1);
        ++k_;
        if (k_ >= optional_files + 2) {
            ++j_;
            k_ = 0;
            lab_title_ = ini_.Read_INI(section(), "Lab" + std::to_string(j_));
        }
        // Past the section's last lab, the title read just above belongs to no lab;
        // read_section_start replaces it with the next section's first one.
        if (j_ > entries - 1) {
            ++i_;
            j_ = 0;
            skip_empty_sections();
            read_section_start();
        }
    }

    // Files already written stay, and result_.written still tells how many there were.
    Walk_Result stop(Walk_Result::Outcome outcome, const std::string& name) {
        result_.outcome = outcome;
        result_.name = name;
        return result_;
    }

    const Lab_Package& record_;
    fs::path root_;
    const Walk_Check& check_;
    classINI ini_;
    int i_ = 0, j_ = 0, k_ = 0, sections_ = 0;
    std::string section_name_, lab_title_, lab_folder_ = "_", common_folder_ = "_/common";
    Walk_Result result_;
};

}  // namespace

Walk_Result walk_lab_package(const Lab_Package& record, const std::string& root, const std::string& ini_name,
                             const Walk_Check& check) {
    return Walk(record, fs::path(root), check).run(ini_name);
}

std::string damage_reason(const Walk_Result& walked) {
    switch (walked.outcome) {
        case Walk_Result::Outcome::Not_Ini: return "Its first entry is not its lab list: " + walked.name + ".";
        case Walk_Result::Outcome::Bad_Name: return "An entry name is not a plain file name: " + walked.name + ".";
        case Walk_Result::Outcome::Bad_Counts: return "Its lab list does not match its files: " + walked.name + ".";
        // The caller's reason is passed on as it is, without a sentence around it.
        case Walk_Result::Outcome::Refused: return walked.name;
        // Done, Empty and Write_Failed give an empty text, so callers must word those themselves.
        default: return {};
    }
}

}  // namespace labpackage
