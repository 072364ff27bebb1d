// The shared state of image preloading: the names still to decode, the one being decoded, the
// decoded images not handed out yet. Safe to use from the game thread and one decoding thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/images/decoded_image.h"

namespace platform {

class PreloadQueue {
  public:
    explicit PreloadQueue(std::vector<std::string> names);

    // The decoder's side: the next name to decode (now under way), nothing once none is left
    // or after `stop`; then the decoded image of that name.
    std::optional<std::string> next_to_decode();
    bool has_pending() const;
    void decoded(const std::string& name, DecodedImage image);
    // The name under way goes back to the front of the list, not decoded (its file is not
    // there yet).
    void put_back(const std::string& name);
    // No more decoding starts (the one under way still finishes).
    void stop();
    // The names go to the front of the list, to be decoded (again), with every decoded image
    // not handed out yet that `stale` says is of a file the folder has replaced; those still
    // on the list or under way stay where they are.
    void again(const std::vector<std::string>& names,
               const std::function<bool(const std::string&, const DecodedImage&)>& stale);
    // Until `all_now`, the decoder is handed only these names (and waits once none of them is
    // left); the others stay on the list, in their order, for the game to take or for later.
    void first_only(std::vector<std::string> names);
    void all_now();

    // The game's side. `take`: the image of `name` when ready (waiting for it when it is under
    // way); `claimed` tells whether the name was still to decode, now taken off the list for
    // the caller to decode itself.
    struct Taken {
        std::optional<DecodedImage> image;
        bool claimed = false;
    };
    Taken take(const std::string& name);
    std::optional<std::pair<std::string, DecodedImage>> take_ready();
    bool finished() const;

  private:
    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::deque<std::string> pending_;
    std::optional<std::string> under_way_;
    std::vector<std::pair<std::string, DecodedImage>> ready_;  // in decoding order
    std::vector<std::string> first_only_;
    bool held_ = false;
    bool stopped_ = false;
};

}  // namespace platform
