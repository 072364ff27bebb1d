// The input script the README shows a new player, played exactly as it is printed there with
// the generated art: every line of it runs, and the screenshot it names is written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run_program.h"
#include "tests/platform/fixture_assets.h"

namespace {

// The indented lines after "An input script holds", up to the first line that is not one.
std::string readme_example() {
    std::ifstream readme(PARLOUR_README);
    std::string line, script;
    bool found = false;
    while (std::getline(readme, line)) {
        if (!found) {
            found = line.starts_with("An input script holds");
            continue;
        }
        if (line.starts_with("    "))
            script += line.substr(4) + "\n";
        else if (!script.empty())
            break;
    }
    return script;
}

TEST(ReadmeScript, PlaysToItsLastLineAndWritesItsScreenshot) {
    const std::string script = readme_example();
    ASSERT_NE(script.find("screenshot main.png"), std::string::npos) << script;
    ASSERT_NE(script.find("quit"), std::string::npos) << script;

    // Run from a folder of its own, as a player runs it from theirs: main.png lands there.
    const std::string folder = platform_test::make_temp_folder("readme_script");
    platform_test::write_file(folder + "/example.txt", script);
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const platform_test::ProgramRun run = platform_test::run_parlour(
        {"--headless", "--assets", PARLOUR_ASSET_DIR, "--script", "example.txt"});
    std::filesystem::current_path(here);

    ASSERT_EQ(run.exit_code, 0) << run.err;
    // The main screen's Play opened the trick selection (it hands the host its ad unit).
    EXPECT_NE(run.err.find("open-URL: "), std::string::npos) << run.err;
    // A back key on the main screen would have quit before the screenshot.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/main.png")) << script;
}

}  // namespace
