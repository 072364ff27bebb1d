// ALSA writes error lines of its own to stderr when it finds no sound card, before SDL gives
// up on it; the game says so in one clear line of its own ("no audio device"). While a
// QuietAlsa lives, ALSA's lines are dropped; where there is no ALSA it does nothing.
#pragma once

namespace platform {

class QuietAlsa {
  public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

  private:
    [[maybe_unused]] void* library_ = nullptr;  // none in a browser page
};

}  // namespace platform
