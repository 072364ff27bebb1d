// Runs the `parlour` binary through the shell with quoted arguments.
#include "run_program.h"

#include <sys/wait.h>

#include <cstdlib>

#include "fixture_assets.h"

namespace platform_test {

namespace {
std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}
}  // namespace

ProgramRun run_parlour(const std::vector<std::string>& args, const std::vector<std::string>& env,
                       int file_size_limit_kb) {
    std::string dir = make_temp_folder("run");
    std::string cmd = "env";
    for (const std::string& e : env)
        cmd += e.rfind('-', 0) == 0 ? " -u " + quote(e.substr(1)) : " " + quote(e);
    cmd += " timeout 60 " + quote(PARLOUR_BINARY);
    for (const std::string& a : args) cmd += " " + quote(a);
    ProgramRun r;
    if (file_size_limit_kb >= 0) {
        // The exit code comes last on the pipe: the limited shell can write no file of its own.
        cmd = "(trap '' XFSZ; ulimit -f " + std::to_string(file_size_limit_kb) + "; " + cmd +
              " 2>&1 >/dev/null </dev/null; echo \"exit=$?\") | cat >" + quote(dir + "/err");
        std::system(cmd.c_str());
        r.err = read_file(dir + "/err");
        std::size_t mark = r.err.rfind("exit=");
        if (mark != std::string::npos) {
            r.exit_code = std::atoi(r.err.c_str() + mark + 5);
            r.err.erase(mark);
        }
        return r;
    }
    cmd += " >" + quote(dir + "/out") + " 2>" + quote(dir + "/err") + " </dev/null";
    int status = std::system(cmd.c_str());
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read_file(dir + "/out");
    r.err = read_file(dir + "/err");
    return r;
}

}  // namespace platform_test
