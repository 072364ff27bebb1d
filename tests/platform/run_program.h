// Runs the real `parlour` program with arguments and an environment, capturing its exit code,
// stdout and stderr.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace platform_test {

struct ProgramRun {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// env: extra "NAME=value" entries; "-NAME" removes a variable. Bounded by a 60 s time-out.
// A file size limit (in KB, as `ulimit -f`) stands in for a full disk: writes beyond it fail
// with EFBIG, SIGXFSZ left as it is; stderr still reaches the caller through a pipe, stdout is
// dropped.
ProgramRun run_parlour(const std::vector<std::string>& args,
                       const std::vector<std::string>& env = {}, int file_size_limit_kb = -1);

// The same (with no file size limit), sending the program `signal` as soon as `ready()` holds
// (within 30 s). The exit code is 128 + the signal when a signal ended it.
ProgramRun run_parlour_signalled(const std::vector<std::string>& args,
                                 const std::vector<std::string>& env, int signal,
                                 const std::function<bool()>& ready);

// The same, doing `act` to the running program (its process id) once `ready()` holds.
ProgramRun run_parlour_meanwhile(const std::vector<std::string>& args,
                                 const std::vector<std::string>& env,
                                 const std::function<bool()>& ready,
                                 const std::function<void(pid_t)>& act);

// The program's stdout and stderr into a pipe that is read for `lines` lines and then closed,
// as `parlour ... 2>&1 | head -N` (0: the pipe has no reader from the start). `err` holds the
// lines read.
ProgramRun run_parlour_into_head(const std::vector<std::string>& args,
                                 const std::vector<std::string>& env, int lines);

}  // namespace platform_test
