#include "platform/file_set_swap.h"

#include <fcntl.h>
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

std::optional<fs::path> make_hidden_folder(const fs::path& folder, const std::string& prefix) {
    std::string pattern = (folder / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    return fs::path(pattern);
}

// Removes the named files and then the folder: unlink and rmdir need no descriptor.
void remove_named(const fs::path& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) ::unlink((folder / name).c_str());
    ::rmdir(folder.c_str());
}

bool write_note(const fs::path& journal_folder, const fs::path& folder, const std::string& main, fs::path& note) {
    std::error_code error;
    fs::create_directories(journal_folder, error);
    std::string pattern = (journal_folder / "swap-XXXXXX").string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    note = pattern;
    const std::string text = folder.string() + "\n" + main + "\n";
    bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (::close(fd) != 0) written = false;
    if (!written) {
        const int saved = errno;
        ::unlink(note.c_str());
        errno = saved;
    }
    return written;
}

std::string swap_list_text(const std::vector<Swap_File>& files, const std::vector<std::string>& retired) {
    std::string text;
    for (const Swap_File& file : files) text += "new " + file.name + "\n";
    for (const std::string& name : retired) text += "retired " + name + "\n";
    return text;
}

// A new folder whose main file is there holds a complete group: its files take
// their places (the main file last) and the retired names go. Without the main
// file it is either incomplete or already emptied: it goes.
// False when a file could not be put in place: the folder then stays, so
// the next start can try again and nothing of the new group is lost.
bool mend_new_folder(const fs::path& folder, const fs::path& staged, const std::string& main) {
    std::error_code error;
    bool placed = true;
    if (exists_here(staged / main)) {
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
    if (!write_note(journal_folder, folder, main, note)) return Swap_Result::Failed;
    const auto fail = [&note] {
        const int saved = errno;
        ::unlink(note.c_str());
        errno = saved;
        return Swap_Result::Failed;
    };

    // 2. The new group, complete once its main file is there.
    if (stop()) return Swap_Result::Stopped;
    const std::optional<fs::path> staged = make_hidden_folder(folder, new_prefix(main));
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
    const std::optional<fs::path> aside = make_hidden_folder(folder, old_prefix(main));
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
        // group, so the next start puts the new set in place whole.
        if (!restored) return Swap_Result::Failed;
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
    ::unlink(note.c_str());
    return Swap_Result::Done;
}

int Finish_Interrupted_Swaps(const fs::path& journal_folder) {
    std::error_code error;
    std::vector<fs::path> notes;
    for (const fs::directory_entry& entry : fs::directory_iterator(journal_folder, error))
        if (entry.path().filename().string().rfind("swap-", 0) == 0) notes.push_back(entry.path());
    int mended = 0;
    for (const fs::path& note : notes) {
        const std::optional<std::string> text = read_whole_file(note);
        if (text) {
            const std::size_t nl = text->find('\n');
            const fs::path folder = text->substr(0, nl);
            const std::string main =
                nl == std::string::npos ? std::string() : text->substr(nl + 1, text->find('\n', nl + 1) - nl - 1);
            if (!folder.empty() && is_bare_name(main)) {
                std::vector<fs::path> staged, aside;
                error.clear();
                for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
                    const std::string name = entry.path().filename().string();
                    if (name.rfind(new_prefix(main), 0) == 0) staged.push_back(entry.path());
                    if (name.rfind(old_prefix(main), 0) == 0) aside.push_back(entry.path());
                }
                // A folder that cannot be read now (not mounted, say) keeps its
                // note for the next start.
                bool whole = !error || error == std::errc::no_such_file_or_directory;
                for (const fs::path& path : staged) whole = mend_new_folder(folder, path, main) && whole;
                if (!whole) continue;
                // The old files were replaced, or were never moved (the swap
                // stopped before its new group was complete).
                for (const fs::path& path : aside) fs::remove_all(path, error);
                if (!staged.empty() || !aside.empty()) ++mended;
            }
        }
        fs::remove(note, error);
    }
    return mended;
}

}  // namespace platform
