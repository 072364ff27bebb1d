// The recording and the screenshots of a script, checked before anything runs, each in its
// folder as it is opened and held for the writes: never a file of the asset folder in use nor
// the program itself, whatever path names it; otherwise only what replaced_file.h allows.
#include "desktop/output_check.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "platform/sdl/files/replaced_file.h"

namespace desktop {

namespace {

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the open folder `parent` (a target's) is `folder` or lies anywhere inside it. The
// folders are compared by device and inode from the target's own up to the root, each found
// through the one below it, so no symbolic link, "..", or second mount of the folder hides it.
bool inside_folder(int parent, const struct stat& folder) {
    int fd = ::openat(parent, ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool inside = false;
    struct stat here {};
    while (fstat(fd, &here) == 0) {
        if (same_file(here, folder)) {
            inside = true;
            break;
        }
        int up = ::openat(fd, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
        struct stat above {};
        if (up < 0 || fstat(up, &above) != 0 || same_file(above, here)) {  // the root
            if (up >= 0) close(up);
            break;
        }
        close(fd);
        fd = up;
    }
    close(fd);
    return inside;
}

// The files no output may replace: the asset folder in use with everything in it, and the
// program. Each folder is looked at once, however many outputs it holds.
class NeverWritten {
  public:
    explicit NeverWritten(const std::string& asset_folder) : folder_name_(asset_folder) {
        have_folder_ = stat(asset_folder.c_str(), &folder_) == 0 && S_ISDIR(folder_.st_mode);
        have_program_ = stat("/proc/self/exe", &program_) == 0;
        if (!have_folder_) return;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(asset_folder, ec)) {
            struct stat art {};
            if (stat(entry.path().c_str(), &art) == 0)
                art_[{art.st_dev, art.st_ino}] = entry.path().filename().string();
        }
    }

    // Why `path`, in the open folder `parent`, must not be written as `what`, or empty.
    std::string why(int parent, const std::string& path, const char* what) {
        auto known = inside_.find(parent);
        bool inside = known != inside_.end()
                          ? known->second
                          : (inside_[parent] = have_folder_ && inside_folder(parent, folder_));
        if (inside)
            return path + " is in the asset folder " + folder_name_ + "; " + what +
                   " never goes among the game's art";
        struct stat target {};
        std::string name = std::filesystem::path(path).filename().string();
        if (name.empty() || fstatat(parent, name.c_str(), &target, 0) != 0) return {};
        if (have_program_ && same_file(target, program_))
            return path + " is the parlour program itself; " + what + " never replaces it";
        auto art = art_.find({target.st_dev, target.st_ino});
        if (art != art_.end())
            return path + " is the asset file \"" + art->second + "\" under another name; " + what +
                   " never replaces the game's art";
        return {};
    }

  private:
    std::string folder_name_;
    struct stat folder_ {};
    struct stat program_ {};
    bool have_folder_ = false, have_program_ = false;
    std::map<std::pair<dev_t, ino_t>, std::string> art_;
    std::map<int, bool> inside_;  // by the folder a target would be written into
};

}  // namespace

std::string check_outputs(const std::optional<std::string>& record,
                          const std::optional<std::string>& script_path,
                          const platform::Script& script, const std::string& asset_folder,
                          platform::OutputFolders& folders) {
    NeverWritten never(asset_folder);
    // Why `path` may not be written as `what` (its folder opened and held), or empty.
    auto refused_for = [&](const std::string& path, const char* what, platform::Replaces kind) {
        std::string error;
        int folder = folders.folder_of(path, error);
        if (folder < 0) return error;
        std::string refused = never.why(folder, path, what);
        return refused.empty() ? platform::check_replaceable(folder, path, kind) : refused;
    };
    if (record) {
        std::error_code ec;
        if (script_path && std::filesystem::equivalent(*record, *script_path, ec))
            return "--record " + *record + " is the script being played; record to another file";
        std::string refused = refused_for(*record, "a recording", platform::Replaces::Recording);
        if (!refused.empty()) return refused;
    }
    std::string last;  // a file named again and again is checked once
    for (const platform::Command& c : script) {
        if (c.kind != platform::Command::Kind::Screenshot || c.file == last) continue;
        last = c.file;
        std::string refused = refused_for(c.file, "a screenshot", platform::Replaces::Png);
        if (!refused.empty())
            return script_path.value_or("the script") + " line " + std::to_string(c.line) + ": " +
                   refused;
    }
    return {};
}

}  // namespace desktop
