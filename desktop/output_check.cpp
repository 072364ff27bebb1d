// The recording and the screenshots of a script, checked before anything runs.
#include "desktop/output_check.h"

#include <filesystem>
#include <system_error>

#include "platform/sdl/files/replaced_file.h"

namespace desktop {

std::string check_outputs(const std::optional<std::string>& record,
                          const std::optional<std::string>& script_path,
                          const std::vector<platform::Command>& script) {
    if (record) {
        std::error_code ec;
        if (script_path && std::filesystem::equivalent(*record, *script_path, ec))
            return "--record " + *record + " is the script being played; record to another file";
        std::string refused = platform::check_replaceable(*record, platform::Replaces::Recording);
        if (!refused.empty()) return refused;
    }
    for (const platform::Command& c : script) {
        if (c.kind != platform::Command::Kind::Screenshot) continue;
        std::string refused = platform::check_replaceable(c.file, platform::Replaces::Png);
        if (!refused.empty())
            return script_path.value_or("the script") + " line " + std::to_string(c.line) + ": " +
                   refused;
    }
    return {};
}

}  // namespace desktop
