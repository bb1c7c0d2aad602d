#include "platform/file_set_swap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "platform/folders.h"
#include "platform/safe_path.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The list of a swap's names inside its new folder; no group file is hidden.
constexpr char Swap_List[] = ".swap-list";

std::string new_prefix(const std::string& main) { return "." + main + ".new-"; }
std::string old_prefix(const std::string& main) { return "." + main + ".old-"; }

bool exists_here(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool rename_path(const fs::path& from, const fs::path& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

// A hidden folder of exactly this name, made afresh: a folder of that name
// left over from a swap whose note is gone is nobody's.
std::optional<fs::path> make_hidden_folder(const fs::path& folder, const std::string& name) {
    const fs::path path = folder / name;
    if (::mkdir(path.c_str(), 0700) == 0) return path;
    if (errno != EEXIST) return std::nullopt;
    std::error_code error;
    fs::remove_all(path, error);
    if (::mkdir(path.c_str(), 0700) == 0) return path;
    return std::nullopt;
}

// Removes the named files and then the folder: unlink and rmdir need no descriptor.
void remove_named(const fs::path& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) ::unlink((folder / name).c_str());
    ::rmdir(folder.c_str());
}

// What a note says: the folder, the group's main file and the two hidden
// folders of its own swap. Notes of earlier versions name no hidden folders.
struct Swap_Note {
    fs::path folder;
    std::string main;
    std::string staged;    // ".<main>.new-<token>"; empty in an earlier note
    std::string aside;     // ".<main>.old-<token>"
    std::string standing;  // the main file that stood when the swap began (file_identity)
};

// Which file stands at a path: its inode, modification time and size, or
// "none". A save that comes later puts another file there.
std::string file_identity(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return "none";
    return std::to_string(info.st_ino) + ":" + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec) + ":" + std::to_string(info.st_size);
}

// The note's token (its own name's end) names the swap's hidden folders, so
// that a start puts back only the folder of the swap the note belongs to.
bool write_note(const fs::path& journal_folder, const fs::path& folder, const std::string& main, fs::path& note,
                Swap_Note& names) {
    std::error_code error;
    fs::create_directories(journal_folder, error);
    std::string pattern = (journal_folder / "swap-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    note = pattern;
    const std::string token = note.filename().string().substr(5);
    names = Swap_Note{folder, main, new_prefix(main) + token, old_prefix(main) + token, file_identity(folder / main)};
    const std::string text = folder.string() + "\n" + main + "\nstaged " + names.staged + "\naside " + names.aside +
                             "\nstanding " + names.standing + "\n";
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (::close(fd) != 0) written = false;
    if (!written) {
        const int saved = errno;
        ::unlink(note.c_str());
        errno = saved;
    }
    return written;
}

std::optional<Swap_Note> read_note(const fs::path& note) {
    const std::optional<std::string> text = read_whole_file(note);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        lines.push_back(text->substr(start, end - start));
        start = end + 1;
    }
    if (lines.size() < 2 || lines[0].empty() || !is_bare_name(lines[1])) return std::nullopt;
    Swap_Note parsed{lines[0], lines[1], {}, {}, {}};
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Only hidden folders of this group's own form, inside its folder.
        if (line.rfind("staged ", 0) == 0 && is_bare_name(line.substr(7)) &&
            line.substr(7).rfind(new_prefix(parsed.main), 0) == 0)
            parsed.staged = line.substr(7);
        if (line.rfind("aside ", 0) == 0 && is_bare_name(line.substr(6)) &&
            line.substr(6).rfind(old_prefix(parsed.main), 0) == 0)
            parsed.aside = line.substr(6);
        if (line.rfind("standing ", 0) == 0) parsed.standing = line.substr(9);
    }
    return parsed;
}

std::vector<fs::path> journal_notes(const fs::path& journal_folder) {
    std::error_code error;
    std::vector<fs::path> notes;
    for (const fs::directory_entry& entry : fs::directory_iterator(journal_folder, error))
        if (entry.path().filename().string().rfind("swap-", 0) == 0) notes.push_back(entry.path());
    return notes;
}

// True when the group a swap left waiting is newer than what stands in the
// folder: the main file there is still the one that stood when the swap began,
// or none stands (the swap had moved it aside). Another file there is a group
// saved after it. A note of an earlier version does not say.
bool newer_than_standing(const Swap_Note& swap) {
    if (swap.standing.empty()) return true;
    const std::string now = file_identity(swap.folder / swap.main);
    return now == "none" || now == swap.standing;
}

std::string swap_list_text(const std::vector<Swap_File>& files, const std::vector<std::string>& retired) {
    std::string text;
    for (const Swap_File& file : files) text += "new " + file.name + "\n";
    for (const std::string& name : retired) text += "retired " + name + "\n";
    return text;
}

// A new folder whose main file is there holds a complete group: unless a
// group saved later stands in the folder, its files take their places (the
// main file last) and the retired names go. Without the main file it is
// either incomplete or already emptied: it goes; so does a group older than
// the one that stands.
// False when a file could not be put in place: the folder then stays, so
// the next start can try again and nothing of the new group is lost.
bool mend_new_folder(const Swap_Note& swap, const fs::path& staged) {
    const fs::path& folder = swap.folder;
    const std::string& main = swap.main;
    std::error_code error;
    bool placed = true;
    if (exists_here(staged / main) && newer_than_standing(swap)) {
        std::vector<std::string> names, retired;
        if (std::optional<std::string> list = read_whole_file(staged / Swap_List)) {
            std::size_t start = 0;
            while (start < list->size()) {
                std::size_t end = list->find('\n', start);
                if (end == std::string::npos) end = list->size();
                const std::string line = list->substr(start, end - start);
                if (line.rfind("new ", 0) == 0) names.push_back(line.substr(4));
                if (line.rfind("retired ", 0) == 0) retired.push_back(line.substr(8));
                start = end + 1;
            }
        } else {
            for (const fs::directory_entry& entry : fs::directory_iterator(staged, error))
                if (entry.path().filename() != Swap_List) names.push_back(entry.path().filename().string());
        }
        for (const std::string& name : retired)
            if (is_bare_name(name) && name != main) ::unlink((folder / name).c_str());
        for (const std::string& name : names) {
            if (!is_bare_name(name) || name == main || !exists_here(staged / name)) continue;
            placed = rename_path(staged / name, folder / name) && placed;
        }
        placed = placed && rename_path(staged / main, folder / main);
    }
    if (placed) fs::remove_all(staged, error);
    return placed;
}

// A swap of the group that has just completed makes whatever an earlier swap
// of it left waiting (an undo that could not finish) stale: it goes with its
// note, so that no start puts it over the newer group.
void drop_earlier_swaps(const fs::path& journal_folder, const fs::path& own_note, const fs::path& folder,
                        const std::string& main) {
    std::error_code error;
    for (const fs::path& note : journal_notes(journal_folder)) {
        if (note == own_note) continue;
        const std::optional<Swap_Note> other = read_note(note);
        if (!other || other->main != main || !fs::equivalent(other->folder, folder, error)) continue;
        if (!other->staged.empty()) fs::remove_all(folder / other->staged, error);
        if (!other->aside.empty()) fs::remove_all(folder / other->aside, error);
        if (other->staged.empty()) {
            // An earlier version's note names no folder: every hidden folder
            // of the group left now is an earlier swap's.
            for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
                const std::string name = entry.path().filename().string();
                if (name.rfind(new_prefix(main), 0) == 0 || name.rfind(old_prefix(main), 0) == 0)
                    fs::remove_all(entry.path(), error);
            }
        }
        fs::remove(note, error);
    }
}

}  // namespace

fs::path Set_Swap_Journal() { return suite_data_folder() / "set-swaps"; }

Swap_Result Swap_File_Set(const fs::path& folder, const std::vector<Swap_File>& files,
                          const std::vector<std::string>& retired, const fs::path& journal_folder,
                          const Swap_Step_Gate& gate) {
    if (files.empty()) return Swap_Result::Done;
    const std::string& main = files.front().name;
    const auto stop = [&gate] { return gate && !gate(); };

    // 1. The note that lets the next start find this swap.
    if (stop()) return Swap_Result::Stopped;
    fs::path note;
    Swap_Note names;
    if (!write_note(journal_folder, folder, main, note, names)) return Swap_Result::Failed;
    const auto fail = [&note] {
        const int saved = errno;
        ::unlink(note.c_str());
        errno = saved;
        return Swap_Result::Failed;
    };

    // 2. The new group, complete once its main file is there.
    if (stop()) return Swap_Result::Stopped;
    const std::optional<fs::path> staged = make_hidden_folder(folder, names.staged);
    if (!staged) return fail();
    std::vector<std::string> written;
    // The main file first: a new folder without it is never put in place.
    const auto drop_staged = [&] {
        const int saved = errno;
        remove_named(*staged, std::vector<std::string>(written.rbegin(), written.rend()));
        errno = saved;
    };
    std::vector<const Swap_File*> order;
    for (std::size_t i = 1; i < files.size(); ++i) order.push_back(&files[i]);
    order.push_back(&files.front());
    const Swap_File list{Swap_List, swap_list_text(files, retired)};
    order.insert(order.begin(), &list);
    for (const Swap_File* file : order) {
        if (stop()) return Swap_Result::Stopped;
        if (!write_file_replacing(*staged / file->name, file->text)) {
            drop_staged();
            return fail();
        }
        written.push_back(file->name);
    }

    // 3. The files to be replaced or retired go aside.
    if (stop()) return Swap_Result::Stopped;
    const std::optional<fs::path> aside = make_hidden_folder(folder, names.aside);
    if (!aside) {
        drop_staged();
        return fail();
    }
    std::vector<std::string> moved_aside, placed;
    const auto undo = [&] {
        const int saved = errno;
        bool restored = true;
        for (auto it = placed.rbegin(); it != placed.rend(); ++it)
            restored = rename_path(folder / *it, *staged / *it) && restored;
        for (const std::string& name : moved_aside) restored = rename_path(*aside / name, folder / name) && restored;
        remove_named(*aside, {});
        errno = saved;
        // An old file that cannot go back keeps the note and the complete new
        // group, so the next start puts the new set in place whole (unless a
        // later save has put a newer one there first).
        if (!restored) return Swap_Result::Pending;
        drop_staged();
        return fail();
    };
    std::vector<std::string> going;
    for (const Swap_File& file : files) going.push_back(file.name);
    going.insert(going.end(), retired.begin(), retired.end());
    for (const std::string& name : going) {
        if (!exists_here(folder / name)) continue;
        if (stop()) return Swap_Result::Stopped;
        if (!rename_path(folder / name, *aside / name)) return undo();
        moved_aside.push_back(name);
    }

    // 4. The new files take their places, the main file last.
    for (std::size_t i = 1; i <= files.size(); ++i) {
        const std::string& name = files[i % files.size()].name;
        if (stop()) return Swap_Result::Stopped;
        if (!rename_path(*staged / name, folder / name)) return undo();
        placed.push_back(name);
    }

    // 5. Done: what is left of the swap goes.
    if (stop()) return Swap_Result::Stopped;
    remove_named(*aside, moved_aside);
    remove_named(*staged, {Swap_List});
    if (stop()) return Swap_Result::Stopped;
    drop_earlier_swaps(journal_folder, note, folder, main);
    ::unlink(note.c_str());
    return Swap_Result::Done;
}

int Finish_Interrupted_Swaps(const fs::path& journal_folder) {
    std::error_code error;
    int mended = 0;
    for (const fs::path& note : journal_notes(journal_folder)) {
        if (const std::optional<Swap_Note> swap = read_note(note)) {
            const fs::path& folder = swap->folder;
            const std::string& main = swap->main;
            std::vector<fs::path> staged, aside;
            error.clear();
            bool whole = true;
            if (!swap->staged.empty()) {
                // Only the folders of the swap this note belongs to.
                // A folder that cannot be looked at now (not mounted, say)
                // keeps its note for the next start.
                (void)fs::symlink_status(folder, error);
                if (error && error != std::errc::no_such_file_or_directory) continue;
                if (exists_here(folder / swap->staged)) staged.push_back(folder / swap->staged);
                if (exists_here(folder / swap->aside)) aside.push_back(folder / swap->aside);
            } else {
                for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
                    const std::string name = entry.path().filename().string();
                    if (name.rfind(new_prefix(main), 0) == 0) staged.push_back(entry.path());
                    if (name.rfind(old_prefix(main), 0) == 0) aside.push_back(entry.path());
                }
                // A folder that cannot be read now (not mounted, say) keeps its
                // note for the next start.
                whole = !error || error == std::errc::no_such_file_or_directory;
            }
            for (const fs::path& path : staged) whole = mend_new_folder(*swap, path) && whole;
            if (!whole) continue;
            // The old files were replaced, or were never moved (the swap
            // stopped before its new group was complete).
            for (const fs::path& path : aside) fs::remove_all(path, error);
            if (!staged.empty() || !aside.empty()) ++mended;
        }
        fs::remove(note, error);
    }
    return mended;
}

}  // namespace platform
