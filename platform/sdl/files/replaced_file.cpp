// Temporary file beside the target, checked writes, rename into place.
#include "platform/sdl/files/replaced_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>

#include "platform/sdl/files/file_headers.h"

namespace platform {

std::string check_replaceable(const std::string& path, Replaces kind) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return {};
        return "cannot write " + path + ": " + std::strerror(errno);
    }
    const char* what = kind == Replaces::Png ? "a screenshot" : "a recording";
    if (S_ISLNK(st.st_mode))
        return path + " is a symbolic link; " + what + " is never written through one";
    if (!S_ISREG(st.st_mode)) return path + " is not a regular file; " + what + " replaces none";
    std::string head = read_file_start(path, kind == Replaces::Png ? 8 : kRecordingMark.size());
    if (kind == Replaces::Png) {
        std::span<const unsigned char> b(reinterpret_cast<const unsigned char*>(head.data()),
                                         head.size());
        if (!is_png_header(b))
            return path +
                   " exists and is not a PNG file; a screenshot replaces only a missing "
                   "file or a PNG";
    } else if (head != kRecordingMark) {
        return path +
               " exists and is not a parlour recording; --record replaces only a missing "
               "file or an earlier recording";
    }
    return {};
}

ReplacedFile::ReplacedFile(std::string path, Replaces kind) : path_(std::move(path)), kind_(kind) {}

ReplacedFile::~ReplacedFile() {
    discard();
}

bool ReplacedFile::fail(const std::string& what, int err) {
    if (error_.empty()) error_ = what + " " + path_ + ": " + std::strerror(err);
    discard();
    return false;
}

void ReplacedFile::discard() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temp_.empty()) unlink(temp_.c_str());
    temp_.clear();
}

namespace {

// The process id in a temporary file's name ".NAME.part-PID-N" of this target, or 0.
pid_t part_owner(std::string_view entry, std::string_view prefix) {
    if (entry.substr(0, prefix.size()) != prefix) return 0;
    entry.remove_prefix(prefix.size());
    std::size_t dash = entry.find('-');
    if (dash == std::string_view::npos) return 0;
    auto digits = [](std::string_view s) {
        return !s.empty() && s.size() <= 9 && s.find_first_not_of("0123456789") == s.npos;
    };
    if (!digits(entry.substr(0, dash)) || !digits(entry.substr(dash + 1))) return 0;
    return static_cast<pid_t>(std::stol(std::string(entry.substr(0, dash))));
}

// Removes the temporary files that writes of this target left when their process ended before
// it could (killed outright): those of a process that no longer exists. A living process's
// are its own business, whoever it is.
void remove_left_parts(const std::filesystem::path& folder, const std::string& name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    std::string prefix = "." + name + ".part-";
    while (dirent* e = readdir(dir)) {
        pid_t owner = part_owner(e->d_name, prefix);
        if (owner <= 0 || owner == getpid() || kill(owner, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            unlinkat(dirfd(dir), e->d_name, 0);
    }
    closedir(dir);
}

}  // namespace

bool ReplacedFile::open() {
    error_ = check_replaceable(path_, kind_);
    if (!error_.empty()) return false;
    std::filesystem::path target(path_);
    std::filesystem::path folder = target.parent_path();
    remove_left_parts(folder, target.filename().string());
    std::string stem = "." + target.filename().string() + ".part-" + std::to_string(getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = stem + "-" + std::to_string(attempt);
        std::string temp = folder.empty() ? name : (folder / name).string();
        fd_ = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            temp_ = temp;
            return true;
        }
        if (errno != EEXIST) return fail("cannot write", errno);
    }
    return fail("cannot write", EEXIST);
}

bool ReplacedFile::write(std::string_view bytes) {
    if (fd_ < 0) return false;
    while (!bytes.empty()) {
        ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fail("cannot write", n < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool ReplacedFile::commit() {
    if (fd_ < 0) return false;
    if (fsync(fd_) != 0) return fail("cannot write", errno);
    int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) return fail("cannot write", errno);
    // The target may have changed while it was being written.
    std::string refused = check_replaceable(path_, kind_);
    if (!refused.empty()) {
        error_ = refused;
        discard();
        return false;
    }
    if (std::rename(temp_.c_str(), path_.c_str()) != 0) return fail("cannot write", errno);
    temp_.clear();
    return true;
}

std::string replace_file(const std::string& path, std::string_view bytes, Replaces kind) {
    ReplacedFile f(path, kind);
    if (!f.open() || !f.write(bytes) || !f.commit()) return f.error();
    return {};
}

}  // namespace platform
