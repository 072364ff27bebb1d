// Runs the real `parlour` program with arguments and an environment, capturing its exit code,
// stdout and stderr.
#pragma once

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
// with EFBIG; stderr still reaches the caller through a pipe, stdout is dropped.
ProgramRun run_parlour(const std::vector<std::string>& args,
                       const std::vector<std::string>& env = {}, int file_size_limit_kb = -1);

}  // namespace platform_test
