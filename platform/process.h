#pragma once
// Starting another program: always a program and an argument list, never a shell
// command line, so names with blanks or quotes in them reach the program intact.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Starts the program detached (it outlives us); false when it could not start.
    // An empty working folder keeps ours.
    virtual bool start(const std::string& program, const std::vector<std::string>& arguments,
                       const std::string& working_folder = {}) = 0;
};

// QProcess::startDetached.
class DetachedProcessStarter : public ProcessStarter {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& working_folder = {}) override;
};

struct StartedProcess {
    std::string program;
    std::vector<std::string> arguments;
    std::string working_folder;
};

// Records every start and reports the result it was told to.
class ScriptedProcessStarter : public ProcessStarter {
public:
    bool start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& working_folder = {}) override {
        started_.push_back({program, arguments, working_folder});
        return succeed_;
    }
    void set_result(bool succeed) { succeed_ = succeed; }
    const std::vector<StartedProcess>& started() const { return started_; }

private:
    std::vector<StartedProcess> started_;
    bool succeed_ = true;
};

// A program that runs unseen (without a display) marks the programs it starts
// as its companions: they inherit its process id in the environment
// (TESSELT_UNSEEN_OWNER), and an unseen companion ends once that program is gone,
// rather than running on where nobody can see or stop it.
void announce_unseen_companions();
// In a companion: true when it was started by an unseen program that has ended.
bool unseen_owner_gone();

// Runs a program as our child and waits for it to end, the event loop serving
// meanwhile; it shares our terminal (its output goes where ours goes) and gets
// our environment with the given variables added. Its exit code; nullopt when it
// could not start or did not end by itself (a crash, a signal), or when stop()
// came true first: the child is then ended, so nothing is left running.
std::optional<int> run_to_end(const std::string& program, const std::vector<std::string>& arguments,
                              const std::vector<std::pair<std::string, std::string>>& environment,
                              const std::function<bool()>& stop);

ProcessStarter& process_starter();
// The caller keeps ownership; nullptr returns to DetachedProcessStarter.
void set_process_starter(ProcessStarter* starter);

}  // namespace platform
