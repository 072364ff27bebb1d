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

ProgramRun run_parlour(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    std::string dir = make_temp_folder("run");
    std::string cmd = "env";
    for (const std::string& e : env)
        cmd += e.rfind('-', 0) == 0 ? " -u " + quote(e.substr(1)) : " " + quote(e);
    cmd += " timeout 60 " + quote(PARLOUR_BINARY);
    for (const std::string& a : args) cmd += " " + quote(a);
    cmd += " >" + quote(dir + "/out") + " 2>" + quote(dir + "/err") + " </dev/null";
    int status = std::system(cmd.c_str());
    ProgramRun r;
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read_file(dir + "/out");
    r.err = read_file(dir + "/err");
    return r;
}

}  // namespace platform_test
