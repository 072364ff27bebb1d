// A failed write to stdout or stderr whose pipe has lost its reader.
#include "platform/sdl/host/closed_output.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

namespace {

// The write end of a pipe with no reader polls as an error; a socket whose peer has gone, as a
// hang-up.
bool lost_reader(int fd) {
    pollfd p{fd, POLLOUT, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & (POLLERR | POLLHUP)) != 0;
}

}  // namespace

bool output_closed() {
    return (std::ferror(stderr) && lost_reader(STDERR_FILENO)) ||
           (std::ferror(stdout) && lost_reader(STDOUT_FILENO));
}

}  // namespace platform
