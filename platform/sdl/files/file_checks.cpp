// The CRC of PNG chunks and the bounded whole-file reads.
#include "platform/sdl/files/file_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {

std::uint32_t crc32(std::span<const unsigned char> bytes, std::uint32_t crc) {
    return static_cast<std::uint32_t>(::crc32_z(crc, bytes.data(), bytes.size()));
}

namespace {

// Opens a regular file of at most max_bytes for reading: its descriptor and size, or what is
// wrong (then no descriptor is left open).
std::string open_regular(const std::string& path, std::size_t max_bytes, int& fd,
                         std::size_t& size) {
    // Not blocking on a FIFO: it is refused after the open like any other non-file.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    std::string problem;
    if (fstat(fd, &st) != 0)
        problem = std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        problem = "a folder, not a file";
    else if (!S_ISREG(st.st_mode))
        problem = "not a regular file";
    else if (static_cast<std::uint64_t>(st.st_size) > max_bytes)
        problem = "larger than " + std::to_string(max_bytes >> 20) + " MB";
    if (!problem.empty()) {
        close(fd);
        fd = -1;
        return problem;
    }
    size = static_cast<std::size_t>(st.st_size);
    return {};
}

// Reads up to n bytes at p, retrying when interrupted: the count, or -1.
ssize_t read_some(int fd, char* p, std::size_t n) {
    while (true) {
        ssize_t got = ::read(fd, p, n);
        if (got >= 0 || errno != EINTR) return got;
    }
}

}  // namespace

std::string read_whole_file(const std::string& path, std::string& out, std::size_t max_bytes) {
    out.clear();
    int fd = -1;
    std::size_t size = 0;
    std::string problem = open_regular(path, max_bytes, fd, size);
    if (!problem.empty()) return problem;
    out.resize(size);
    std::size_t got = 0;
    // A file that grows while it is read is read up to the size it had.
    while (got < out.size()) {
        ssize_t n = read_some(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            problem = std::strerror(errno);
            break;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    close(fd);
    if (!problem.empty()) out.clear();
    return problem;
}

std::string read_file_in_blocks(const std::string& path, std::size_t max_bytes,
                                const std::function<bool(std::string_view)>& block) {
    int fd = -1;
    std::size_t size = 0;
    std::string problem = open_regular(path, max_bytes, fd, size);
    if (!problem.empty()) return problem;
    std::string buffer(std::min<std::size_t>(size, 1 << 20), '\0');
    std::size_t left = size;  // a file that grows while it is read is read up to this size
    while (left > 0) {
        ssize_t n = read_some(fd, buffer.data(), std::min(left, buffer.size()));
        if (n < 0) {
            problem = std::strerror(errno);
            break;
        }
        if (n == 0) break;
        left -= static_cast<std::size_t>(n);
        if (!block(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) break;
    }
    close(fd);
    return problem;
}

}  // namespace platform
