// Runs the `parlour` binary through the shell with quoted arguments.
#include "run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "fixture_assets.h"

namespace platform_test {

namespace {
// Launches the program in two ways and brings back its exit code and output. run_parlour hands one
// quoted command line to the shell, with env and timeout as wrappers and files in a fresh temp
// folder for the streams. The other runners fork through start_parlour, watch the child with until
// and collect it with end_of, or reap it themselves if it ends while they still wait for ready. A
// child can be reaped only once, so whichever waitpid gets the status must be the last to ask.
std::string quote(const std::string& s) {
    std::string q = "'";
    // A quote inside the argument closes the string, adds an escaped quote and opens it again:
    // it's becomes 'it'\''s'.
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}
}  // namespace

ProgramRun run_parlour(const std::vector<std::string>& args, const std::vector<std::string>& env,
                       int file_size_limit_kb) {
    std::string dir = make_temp_folder("run");
    std::string cmd = "env";
    // "-NAME" turns into -u 'NAME'. Removals belong before the "NAME=value" entries, because env
    // stops reading options at the first assignment.
    for (const std::string& e : env)
        cmd += e.rfind('-', 0) == 0 ? " -u " + quote(e.substr(1)) : " " + quote(e);
    // On a time-out, timeout itself exits with 124, and that is the exit code the caller sees.
    cmd += " timeout 60 " + quote(PARLOUR_BINARY);
    for (const std::string& a : args) cmd += " " + quote(a);
    ProgramRun r;
    if (file_size_limit_kb >= 0) {
        // The exit code comes last on the pipe: the limited shell can write no file of its own.
        cmd = "(ulimit -f " + std::to_string(file_size_limit_kb) + "; " + cmd +
              " 2>&1 >/dev/null </dev/null; echo \"exit=$?\") | cat >" + quote(dir + "/err");
        // The status of this pipeline is that of cat, so it is dropped and the program's code is
        // read from the text. With 2>&1 ahead of >/dev/null, stderr follows the pipe and only
        // stdout is discarded.
        std::system(cmd.c_str());
        r.err = read_file(dir + "/err");
        // Search from the end, as the program may print "exit=" itself; the shell's mark is the
        // last one. The 5 skips its length.
        std::size_t mark = r.err.rfind("exit=");
        if (mark != std::string::npos) {
            r.exit_code = std::atoi(r.err.c_str() + mark + 5);
            r.err.erase(mark);
        }
        return r;
    }
    cmd += " >" + quote(dir + "/out") + " 2>" + quote(dir + "/err") + " </dev/null";
    int status = std::system(cmd.c_str());
    // -1 means the shell did not exit normally. A signal that ends the program under the shell
    // arrives as an ordinary exit code.
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read_file(dir + "/out");
    r.err = read_file(dir + "/err");
    return r;
}

namespace {

using Clock = std::chrono::steady_clock;

// Polls `done` every 10 ms for up to `seconds`; whether it came to hold.
bool until(double seconds, const std::function<bool()>& done) {
    // The condition is tried before the first sleep, so one that already holds costs no delay; it
    // is not tried again once the time is up.
    for (auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;
         std::this_thread::sleep_for(std::chrono::milliseconds(10)))
        if (done()) return true;
    return false;
}

// Starts the program with the environment made here; the child only sets up its descriptors
// (`in_child`) and runs it.
pid_t start_parlour(const std::vector<std::string>& args, const std::vector<std::string>& env,
                    const std::function<void()>& in_child) {
    std::vector<std::string> argv_strings = {PARLOUR_BINARY};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into argv_strings, which must not grow or change from here on.
    for (std::string& a : argv_strings) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_strings;
    for (char** e = environ; *e; ++e) env_strings.emplace_back(*e);
    for (const std::string& change : env) {
        bool unset = change.rfind('-', 0) == 0;
        std::string name = unset ? change.substr(1) : change.substr(0, change.find('='));
        // Drops the inherited entry for a removal and a new value alike, so a name is not listed
        // twice. The "=" keeps a change to HOME from matching HOMEPAGE=x.
        std::erase_if(env_strings,
                      [&](const std::string& e) { return e.rfind(name + "=", 0) == 0; });
        if (!unset) env_strings.push_back(change);
    }
    std::vector<char*> envp;
    for (std::string& e : env_strings) envp.push_back(e.data());
    envp.push_back(nullptr);
    // Both pointer arrays are finished before the fork, leaving the child nothing to build.
    pid_t pid = fork();
    if (pid == 0) {
        in_child();
        execve(argv[0], argv.data(), envp.data());
        // Reached only if execve failed. _exit leaves the parent's exit handlers and unflushed
        // buffers alone.
        _exit(127);
    }
    return pid;
}

// Waits up to `seconds` for the program to end, then kills it; its exit code, 128 + the
// signal when a signal ended it.
int end_of(pid_t pid, double seconds) {
    int status = 0;
    // With WNOHANG, waitpid gives 0 while the child runs and its pid once it is reaped.
    if (!until(seconds, [&] { return waitpid(pid, &status, WNOHANG) == pid; })) {
        kill(pid, SIGKILL);
        // SIGKILL cannot be caught, so this wait ends and the result is normally 128 + 9 = 137.
        waitpid(pid, &status, 0);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ProgramRun run_parlour_signalled(const std::vector<std::string>& args,
                                 const std::vector<std::string>& env, int signal,
                                 const std::function<bool()>& ready) {
    return run_parlour_meanwhile(args, env, ready, [signal](pid_t pid) { kill(pid, signal); });
}

ProgramRun run_parlour_meanwhile(const std::vector<std::string>& args,
                                 const std::vector<std::string>& env,
                                 const std::function<bool()>& ready,
                                 const std::function<void(pid_t)>& act) {
    std::string dir = make_temp_folder("run");
    std::string out = dir + "/out", err = dir + "/err";
    pid_t pid = start_parlour(args, env, [&] {
        int in = open("/dev/null", O_RDONLY);
        int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(in, 0);
        dup2(o, 1);
        dup2(e, 2);
    });
    int status = 0;
    bool gone = false;
    // The child's end is looked at before ready(), and act is skipped if it has gone, since its
    // pid is then no longer ours. If ready() does not hold within 30 s, act is skipped too and
    // end_of takes over.
    if (until(30, [&] { return (gone = waitpid(pid, &status, WNOHANG) == pid) || ready(); }) &&
        !gone)
        act(pid);
    ProgramRun r;
    r.exit_code =
        gone ? (WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)) : end_of(pid, 60);
    r.out = read_file(out);
    r.err = read_file(err);
    return r;
}

ProgramRun run_parlour_into_head(const std::vector<std::string>& args,
                                 const std::vector<std::string>& env, int lines) {
    int p[2];
    if (pipe(p) != 0) return {};
    // No line read: the pipe has no reader before the program starts.
    if (lines == 0) close(p[0]);
    pid_t pid = start_parlour(args, env, [&] {
        int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(p[1], 1);
        dup2(p[1], 2);
        // The child's own copy of the read end would count as a reader and keep its writes from
        // failing after the parent closes the pipe.
        if (lines > 0) close(p[0]);
    });
    // While the parent held a write end, read would not report the end of input, and a program
    // printing too few lines would block the loop below.
    close(p[1]);
    ProgramRun r;
    if (lines > 0) {
        char c;
        // One byte at a time, to stop exactly after the last newline wanted.
        for (int seen = 0; seen < lines && read(p[0], &c, 1) == 1;) {
            r.err += c;
            if (c == '\n') ++seen;
        }
        close(p[0]);
    }
    r.exit_code = end_of(pid, 60);
    return r;
}

}  // namespace platform_test
