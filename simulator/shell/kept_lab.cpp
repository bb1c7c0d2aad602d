// The kept lab: what a stop, or a hand-off that replaces the running lab,
// keeps of the devices, so that the next start can bring it back.
//
// Each kept lab is a folder of its own under kept/ of the suite data folder,
// named after the moment it was kept ("2026-12-17_10-30-05"). Nothing but this
// code writes there: the autosave has its day folders elsewhere, and a later
// run or another lab never moves or overwrites a kept folder. A folder is
// filled under a hidden name and renamed once whole; resume.ini is replaced
// (by rename) only after that, so it always names a whole lab, and a stop cut
// short by SIGKILL leaves the lab kept before it as it was.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/file_read.h"
#include "platform/folders.h"
#include "platform/safe_path.h"
#include "platform/strovan_log.h"
#include "simulator/shell/handoff_files.h"
#include "simulator/shell/strovan_shell.h"

namespace shell {
namespace {

namespace fs = std::filesystem;

// Earlier kept labs stay beside the current one, up to this many in all.
constexpr std::size_t Kept_Labs_Limit = 10;
constexpr char Partial_Prefix[] = ".partial-";
// A kept lab being retired: renamed first, so that a retirement cut short
// leaves a draft that the next keep cleans, never a dated folder without
// its note, which no later keep would ever count or retire.
constexpr char Retiring_Prefix[] = ".retiring-";
constexpr std::uintmax_t Max_Topology_Copy = 64u * 1024 * 1024;

std::string two_digits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string stamp(const platform::DateTime& t) {
    return std::to_string(t.year) + "-" + two_digits(t.month) + "-" + two_digits(t.day) + "_" + two_digits(t.hour) +
           "-" + two_digits(t.minute) + "-" + two_digits(t.second);
}

bool digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A name this code gives a kept lab's folder: the moment it was kept
// ("2026-12-17_10-30-05"), and after a second one of the same second its
// number ("-2", "-3", ...). A name of the user's own ("1st try", a copy's
// "2026-12-17_10-30-05 (copy)", "...-mine") is not one.
bool is_kept_lab_name(const std::string& name) {
    constexpr std::string_view Form = "0000-00-00_00-00-00";
    if (name.size() < Form.size()) return false;
    for (std::size_t i = 0; i < Form.size(); ++i) {
        const bool digit = name[i] >= '0' && name[i] <= '9';
        if (Form[i] == '0' ? !digit : name[i] != Form[i]) return false;
    }
    if (name.size() == Form.size()) return true;
    const std::string_view number = std::string_view(name).substr(Form.size() + 1);
    return name[Form.size()] == '-' && digits(number) && number[0] != '0';
}

// A kept lab this code wrote: its name, and its own note in it. Whatever
// else the user put in kept/ is the user's, and stays.
bool is_kept_lab(const fs::directory_entry& entry) {
    std::error_code error;
    return entry.is_directory(error) && !entry.is_symlink(error) &&
           is_kept_lab_name(entry.path().filename().string()) &&
           fs::is_regular_file(fs::symlink_status(entry.path() / Resume_File_Name, error));
}

// Kept labs in the order they were kept: by their moment, then by the number
// a second one of the same second got ("-2", ..., "-10").
bool kept_earlier(const fs::path& a, const fs::path& b) {
    const auto key = [](const fs::path& p) {
        const std::string name = p.filename().string();
        constexpr std::size_t Stamp_Length = 19;  // "2026-12-17_10-30-05"
        const std::string moment = name.substr(0, Stamp_Length);
        const int second = name.size() > Stamp_Length + 1 ? std::atoi(name.c_str() + Stamp_Length + 1) : 1;
        return std::make_pair(moment, second);
    };
    return key(a) < key(b);
}

// What a stop cut short left half written: never a kept lab, nor a note
// that was to replace resume.ini, nor what was left of a kept lab retired. Only one instance runs on a suite data
// folder, so none of it is being written.
void remove_partial_files(const fs::path& kept) {
    std::error_code error;
    const std::string note_draft = std::string(".") + Resume_File_Name + ".tmp-";
    std::vector<fs::path> partial;
    for (const fs::directory_entry& entry : fs::directory_iterator(kept, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(Partial_Prefix, 0) == 0 || name.rfind(Retiring_Prefix, 0) == 0 || name.rfind(note_draft, 0) == 0)
            partial.push_back(entry.path());
    }
    for (const fs::path& p : partial) fs::remove_all(p, error);
}

// The path as the file system finds it, as far as it exists.
fs::path plain_path(const fs::path& path) {
    std::error_code error;
    fs::path plain = fs::weakly_canonical(path, error);
    return error ? path.lexically_normal() : plain;
}

bool lies_in(const fs::path& path, const fs::path& folder) {
    const fs::path inner = plain_path(path);
    const fs::path outer = plain_path(folder);
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}

// The oldest kept labs beyond the limit go; none that a path in `named`
// lies in (the lab resume.ini names, the running lab's, a hand-off's about
// to be loaded) ever does.
void retire_old_labs(const fs::path& kept, const std::vector<std::string>& named) {
    std::error_code error;
    std::vector<fs::path> labs;
    for (const fs::directory_entry& entry : fs::directory_iterator(kept, error)) {
        if (is_kept_lab(entry)) labs.push_back(entry.path());
    }
    std::sort(labs.begin(), labs.end(), kept_earlier);
    std::size_t left = labs.size();
    for (const fs::path& lab : labs) {
        if (left <= Kept_Labs_Limit) break;
        const bool in_use = std::any_of(named.begin(), named.end(), [&](const std::string& path) {
            return !path.empty() && lies_in(platform::native_path(path), lab);
        });
        if (in_use) continue;
        const fs::path retiring = kept / (Retiring_Prefix + lab.filename().string());
        fs::remove_all(retiring, error);
        fs::rename(lab, retiring, error);
        if (error) continue;
        platform::sync_folder(kept);
        fs::remove_all(retiring, error);
        --left;
    }
}

// A resume note's text: each file named under folder, or (folder empty) by
// its name alone, relative to the note's own folder; with the saved
// configurations, the devices they are of, so that one lost is missed.
std::string resume_note(const fs::path& folder, const std::string& topology, const std::vector<int>& saved) {
    std::string note = "[General]\r\nTop=" + (folder / topology).string() + "\r\nLoadNWC=" + (folder / "r.nwc").string() +
                       "\r\n";
    if (!saved.empty())
        note += "Startup=" + (folder / "startup").string() + "\r\nSaved=" + saved_list_text(saved) + "\r\n";
    return note;
}

// The devices whose saved configuration the folder holds (r<n>.rtr), in order.
std::vector<int> saved_devices(const fs::path& folder) {
    std::vector<int> devices;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 6 || name[0] != 'r' || name.compare(name.size() - 4, 4, ".rtr") != 0) continue;
        const std::string number = name.substr(1, name.size() - 5);
        if (digits(number) && number[0] != '0' && number.size() <= 3 && entry.is_regular_file(error))
            devices.push_back(std::stoi(number));
    }
    std::sort(devices.begin(), devices.end());
    return devices;
}

}  // namespace

fs::path kept_folder() { return platform::suite_data_folder() / "kept"; }

std::optional<fs::path> current_kept_lab() {
    std::error_code error;
    if (!fs::is_regular_file(resume_file_path(), error)) return std::nullopt;
    const Load_Request note = read_load_file(resume_file_path());
    if (note.LoadNWC.empty() || !fs::is_regular_file(note.LoadNWC, error)) return std::nullopt;
    return fs::path(note.LoadNWC).parent_path();
}

std::string Kept_Lab_Notice() {
    std::error_code error;
    // Something is handed in (a resume, a lab): that is what this start loads.
    if (fs::exists(load_file_path(), error)) return {};
    const std::optional<fs::path> lab = current_kept_lab();
    if (!lab) return {};
    const Load_Request note = read_load_file(resume_file_path());
    return "A kept lab exists: " + fs::path(note.Top).filename().string() + " with every device as it was kept in " +
           lab->string() + ". This start does not load it; to bring it back, stop this run and start with " +
           "./run.sh --resume.\n";
}

void Strovan_Shell::Mark_Lab_Loaded() { loaded_texts_ = configuration_sets_->Lab_Texts(); }

Strovan_Shell::Kept_Lab Strovan_Shell::Keep_Running_Lab(bool even_unchanged, const std::vector<std::string>& handed_in) {
    Kept_Lab kept;
    if (state_.Devices_Loaded <= 0) return kept;
    const std::optional<fs::path> current = current_kept_lab();
    // A run that holds nothing but what its load gave it has no work to keep,
    // and would push the kept lab aside: a plain start ended at once must not
    // cost the lab kept before it.
    const bool unchanged = loaded_texts_ && *loaded_texts_ == configuration_sets_->Lab_Texts();
    if (unchanged && (current || !even_unchanged)) {
        kept.outcome = Keep_Outcome::Unchanged;
        if (current) kept.folder = *current;
        return kept;
    }
    const fs::path kept_root = kept_folder();
    std::error_code error;
    fs::create_directories(kept_root, error);
    remove_partial_files(kept_root);
    // A second lab kept within the same second goes after every one kept
    // then, even one already retired: names stay in the order of keeping.
    const std::string name = stamp(state_.Clock.now());
    int last = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(kept_root, error)) {
        const std::string other = entry.path().filename().string();
        if (other == name) last = std::max(last, 1);
        else if (other.rfind(name + "-", 0) == 0) last = std::max(last, std::atoi(other.c_str() + name.size() + 1));
    }
    return keep_into(kept_root / (last == 0 ? name : name + "-" + std::to_string(last + 1)), handed_in);
}

Strovan_Shell::Kept_Lab Strovan_Shell::keep_into(const fs::path& final_folder, const std::vector<std::string>& handed_in) {
    Kept_Lab kept;
    kept.outcome = Keep_Outcome::Failed;
    const fs::path partial = final_folder.parent_path() / (Partial_Prefix + final_folder.filename().string());
    std::error_code error;
    const auto fail = [&](const std::string& why) {
        kept.failure = why;
        kept.logged = strovan_log::log_failure("Keep Lab", "frmMain", 75, "Path/File access error (" + why + ")");
        fs::remove_all(partial, error);
        return kept;
    };
    fs::create_directories(partial, error);
    if (error) return fail(partial.string() + ": " + error.message());

    // The topology as it was loaded: the file it came from may be a lab's
    // hand-off that goes, or a design that changes later. Its name stays, as
    // a lab's file name means something to its devices.
    const fs::path topology_name = fs::path(platform::native_path(state_.Topology_File)).filename();
    std::optional<std::string> topology = topology_bytes_;
    if (!topology) {
        platform::File_Read read = platform::read_regular_file(platform::native_path(state_.Topology_File), Max_Topology_Copy);
        if (!read) return fail(read.error.empty() ? state_.Topology_File + ": cannot be read" : read.error);
        topology = std::move(read.bytes);
    }
    const fs::path final_topology = final_folder / (topology_name.empty() ? fs::path("lab.top") : topology_name);
    if (!platform::write_file_replacing(partial / final_topology.filename(), *topology))
        return fail((partial / final_topology.filename()).string() + ": " + std::strerror(errno));

    if (!configuration_sets_->Save_Entire_Config((partial / "r.nwc").string())) {
        const std::string why = configuration_sets_->Last_Failure();
        return fail(why.empty() ? (partial / "r.nwc").string() + ": the set could not be written" : why);
    }
    // The saved configurations live only in the devices: without them a
    // resumed router's reload would lose the lab.
    if (!configuration_sets_->Save_Startup_Configs((partial / "startup").string())) {
        const std::string why = configuration_sets_->Last_Failure();
        return fail(why.empty() ? (partial / "startup").string() + ": the saved configurations could not be written"
                                : why);
    }
    // The folder's own note names its files relative to itself, so that the
    // folder renamed or copied elsewhere still brings back its own lab.
    const std::vector<int> saved = saved_devices(partial / "startup");
    const std::string topology_file = final_topology.filename().string();
    if (!platform::write_file_replacing(partial / Resume_File_Name, resume_note({}, topology_file, saved)))
        return fail((partial / Resume_File_Name).string() + ": " + std::strerror(errno));
    // Every file on the disk before the folder takes its name, and the name
    // before the note names it: after a power cut a kept folder is whole.
    if (!platform::sync_tree(partial)) return fail(partial.string() + ": " + std::strerror(errno));
    fs::rename(partial, final_folder, error);
    if (error) return fail(final_folder.string() + ": " + error.message());
    platform::sync_folder(final_folder.parent_path());

    // Last: the note that names the lab, replaced whole.
    const std::string note = resume_note(final_folder, topology_file, saved);
    if (!platform::write_file_durably(resume_file_path(), note)) {
        const std::string why = resume_file_path().string() + ": " + std::strerror(errno);
        kept.failure = why + " (the lab is kept whole in " + final_folder.string() + ")";
        kept.logged = strovan_log::log_failure("Keep Lab", "frmMain", 75, "Path/File access error (" + kept.failure + ")");
        kept.folder = final_folder;
        return kept;
    }
    std::vector<std::string> in_use = handed_in;
    in_use.insert(in_use.end(), {final_folder.string(), Lab_Config_Set, Lab_Startup_Folder, state_.Topology_File});
    retire_old_labs(final_folder.parent_path(), in_use);
    kept.outcome = Keep_Outcome::Kept;
    kept.folder = final_folder;
    // What is kept is now what a stop would keep again.
    loaded_texts_ = configuration_sets_->Lab_Texts();
    return kept;
}

std::string Save_At_Stop_Report(Strovan_Shell& shell) { return Kept_Lab_Report(shell.Save_At_Stop()); }

std::string Kept_Lab_Report(const Strovan_Shell::Kept_Lab& kept) {
    const std::string resume_step = "To start again from it: ./run.sh --resume (it copies " +
                                    resume_file_path().string() + " to " + load_file_path().string() +
                                    ", which hands the topology, that set and the devices' saved configurations to "
                                    "the next start).\n";
    switch (kept.outcome) {
        case Strovan_Shell::Keep_Outcome::Nothing_Runs:
            return {};
        case Strovan_Shell::Keep_Outcome::Kept:
            return "Strovan stopped: the configuration of every device is saved in " + (kept.folder / "r.nwc").string() +
                   ".\n" + resume_step;
        case Strovan_Shell::Keep_Outcome::Unchanged:
            return "Strovan stopped: nothing was changed in this run, so the lab kept before stays as it is (" +
                   (kept.folder / "r.nwc").string() + ").\n" + resume_step;
        case Strovan_Shell::Keep_Outcome::Failed:
            break;
    }
    std::string text = "Strovan stopped: the configuration of the devices could not be saved: " + kept.failure + ".";
    if (kept.logged) text += " Strovan.log has the line.";
    if (const std::optional<std::filesystem::path> earlier = current_kept_lab())
        text += "\nThe lab kept before stays as it was (" + earlier->string() + "): ./run.sh --resume brings it back.";
    return text + "\n";
}

}  // namespace shell
