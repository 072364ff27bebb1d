// Runs a fuzz target over files and folders of inputs without libFuzzer, so that ordinary
// builds (and CTest) replay the committed corpus: `fuzz_replay_X FILE_OR_FOLDER...`.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Weak, so a target that defines no initializer still links; the address is then null, which main
// tests before calling.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {
int run_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", p.c_str());
        return 1;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    int failures = 0, inputs = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path p(argv[i]);
        if (std::filesystem::is_directory(p)) {
            // Only files directly in the folder run; subfolders are not entered.
            for (const auto& e : std::filesystem::directory_iterator(p))
                if (e.is_regular_file()) failures += run_file(e.path()), ++inputs;
        } else {
            // A path that does not exist also lands here and counts as a failure when it cannot be
            // opened.
            failures += run_file(p);
            ++inputs;
        }
    }
    std::printf("%d inputs replayed\n", inputs);
    // Replaying nothing is a failure too, so an empty or misplaced corpus cannot pass unnoticed.
    return failures == 0 && inputs > 0 ? 0 : 1;
}
