// The X display a window test program runs on, and its turn there. A window test moves the
// pointer and takes the keyboard focus, so two must never share a display at once.
//
// Under ctest the display is handed out as a resource (the "displays" group of the test's
// RESOURCE_GROUPS): an id "xN" is the X server on display :N (scripts/test.sh starts several
// private Xvfb servers and names them so), "given" is DISPLAY as the caller set it. Whichever it
// is, the program then holds a lock file named after the display for as long as its tests run,
// so window tests started by two ctest runs, or without ctest's resources (ctest --test-dir),
// still take turns on one display instead of sharing it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// The id ctest gave the display group ("" when it gave none).
std::string display_id_from_ctest() {
    const char* count = std::getenv("CTEST_RESOURCE_GROUP_COUNT");
    if (!count) return "";
    int groups = std::atoi(count);
    for (int i = 0; i < groups; ++i) {
        std::string group = "CTEST_RESOURCE_GROUP_" + std::to_string(i);
        const char* name = std::getenv(group.c_str());
        if (!name || std::string(name) != "displays") continue;
        const char* given = std::getenv((group + "_DISPLAYS").c_str());
        if (!given) return "";
        // "id:x12,slots:1"
        std::string value = given;
        if (value.rfind("id:", 0) != 0) return "";
        return value.substr(3, value.find(',') - 3);
    }
    return "";
}

// An id "xN" with N all digits, as display ":N"; "" for any other id.
std::string display_of(const std::string& id) {
    if (id.size() < 2 || id[0] != 'x') return "";
    if (id.find_first_not_of("0123456789", 1) != std::string::npos) return "";
    return ":" + id.substr(1);
}

class DisplayTurn : public ::testing::Environment {
  public:
    void SetUp() override {
        std::string id = display_id_from_ctest();
        if (!id.empty() && id != "given") {
            std::string display = display_of(id);
            ASSERT_FALSE(display.empty()) << "ctest gave the display \"" << id
                                          << "\", which names no X display (xN or given)";
            setenv("DISPLAY", display.c_str(), 1);
        }
        const char* display = std::getenv("DISPLAY");
        if (!display) return;  // the tests say so themselves
        std::string name = display;
        for (char& c : name)
            if (c == '/' || c == ':') c = '_';
        const char* tmp = std::getenv("TMPDIR");
        std::string path =
            std::string(tmp && *tmp ? tmp : "/tmp") + "/parlour-x-display" + name + ".lock";
        fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(fd_, 0) << "cannot open the display's lock file " << path;
        int locked;
        while ((locked = flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {
        }
        ASSERT_EQ(locked, 0) << "cannot lock the display's lock file " << path;
    }
    void TearDown() override {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
};

const ::testing::Environment* const kDisplayTurn =
    ::testing::AddGlobalTestEnvironment(new DisplayTurn);

}  // namespace
