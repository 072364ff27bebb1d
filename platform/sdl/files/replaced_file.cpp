// Temporary file beside the target, checked writes, rename into place, all through the
// target's open folder.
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

namespace {

// The name of the target in its folder ("." for a path that ends in a slash: the folder).
std::string name_in_folder(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    return name.empty() ? "." : name;
}

// Up to `count` first bytes of the regular file `name` in `folder` (not through a link, never
// waiting on a FIFO put there since it was looked at).
std::string read_start_at(int folder, const std::string& name, std::size_t count) {
    int fd = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return {};
    std::string out;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        out.resize(count);
        std::size_t have = 0;
        while (have < count) {
            ssize_t n = read(fd, out.data() + have, count - have);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            have += static_cast<std::size_t>(n);
        }
        out.resize(have);
    }
    close(fd);
    return out;
}

}  // namespace

std::string check_replaceable(int folder, const std::string& path, Replaces kind) {
    struct stat st {};
    std::string name = name_in_folder(path);
    if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return {};
        return "cannot write " + path + ": " + std::strerror(errno);
    }
    const char* what = kind == Replaces::Png ? "a screenshot" : "a recording";
    if (S_ISLNK(st.st_mode))
        return path + " is a symbolic link; " + what + " is never written through one";
    if (!S_ISREG(st.st_mode)) return path + " is not a regular file; " + what + " replaces none";
    std::string head =
        read_start_at(folder, name, kind == Replaces::Png ? 8 : kRecordingMark.size());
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

ReplacedFile::ReplacedFile(int folder, std::string path, Replaces kind)
    : folder_(folder), path_(std::move(path)), name_(name_in_folder(path_)), kind_(kind) {}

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
    if (!temp_.empty()) unlinkat(folder_, temp_.c_str(), 0);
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
void remove_left_parts(int folder, const std::string& name) {
    int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* dir = fdopendir(listing);
    if (!dir) {
        close(listing);
        return;
    }
    std::string prefix = "." + name + ".part-";
    while (dirent* e = readdir(dir)) {
        pid_t owner = part_owner(e->d_name, prefix);
        if (owner <= 0 || owner == getpid() || kill(owner, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (fstatat(folder, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            unlinkat(folder, e->d_name, 0);
    }
    closedir(dir);
}

}  // namespace

bool ReplacedFile::open() {
    error_ = check_replaceable(folder_, path_, kind_);
    if (!error_.empty()) return false;
    remove_left_parts(folder_, name_);
    std::string stem = "." + name_ + ".part-" + std::to_string(getpid());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temp = stem + "-" + std::to_string(attempt);
        fd_ = openat(folder_, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    std::string refused = check_replaceable(folder_, path_, kind_);
    if (!refused.empty()) {
        error_ = refused;
        discard();
        return false;
    }
    if (renameat(folder_, temp_.c_str(), folder_, name_.c_str()) != 0)
        return fail("cannot write", errno);
    temp_.clear();
    return true;
}

std::string replace_file(int folder, const std::string& path, std::string_view bytes,
                         Replaces kind) {
    ReplacedFile f(folder, path, kind);
    if (!f.open() || !f.write(bytes) || !f.commit()) return f.error();
    return {};
}

}  // namespace platform
