// SIGXFSZ and SIGPIPE ignored; SIGHUP and SIGQUIT handed on as SIGTERM.
#include "desktop/end_signals.h"

#include <csignal>

namespace desktop {

namespace {

// SDL ends a window run gently on SIGTERM (a quit event at its next frame) when its handler is
// in place; otherwise the signal takes its own course.
void as_termination(int sig) {
    struct sigaction term {};
    if (sigaction(SIGTERM, nullptr, &term) == 0 && term.sa_handler != SIG_DFL &&
        term.sa_handler != SIG_IGN) {
        raise(SIGTERM);
        return;
    }
    signal(sig, SIG_DFL);
    raise(sig);
}

void hand_on(int sig) {
    struct sigaction now {};
    if (sigaction(sig, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) return;
    struct sigaction a {};
    a.sa_handler = as_termination;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    sigaction(sig, &a, nullptr);
}

}  // namespace

void take_signals() {
    signal(SIGXFSZ, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
    hand_on(SIGHUP);
    hand_on(SIGQUIT);
}

}  // namespace desktop
