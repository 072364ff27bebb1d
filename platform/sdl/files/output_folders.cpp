// Output folders opened once and held.
#include "platform/sdl/files/output_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {

// Turns an output's path into an open descriptor of its folder, kept in a map so that later
// outputs there share it. The descriptors are closed here, so a caller must neither close one nor
// use it after this object is gone.
OutputFolders::~OutputFolders() {
    for (const auto& [name, fd] : held_) close(fd);
}

int OutputFolders::folder_of(const std::string& path, std::string& error) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    auto known = held_.find(folder);
    if (known != held_.end()) return known->second;
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // Saved first, since building the strings below may change errno.
        int err = errno;
        std::string shown = folder.empty() ? "the working folder" : "the folder " + folder;
        if (err == ENOENT)
            error = "cannot write " + path + ": " + shown + " does not exist";
        else if (err == ENOTDIR)
            error = "cannot write " + path + ": " + folder + " is not a folder";
        else
            error = "cannot write " + path + ": cannot open " + shown + ": " + std::strerror(err);
        // Nothing is remembered on failure, so a later call tries the folder again.
        return -1;
    }
    held_[folder] = fd;
    return fd;
}

}  // namespace platform
