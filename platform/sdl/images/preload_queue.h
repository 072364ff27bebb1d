// The shared state of image preloading: the images still to decode (each a name and the file
// it is read from), the one being decoded, the decoded images not handed out yet. Safe to use
// from the game thread and one decoding thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/images/decoded_image.h"

namespace platform {

struct PreloadJob {
    std::string name;  // as the game names it
    std::string file;  // the path it is decoded from
    bool operator==(const PreloadJob&) const = default;
};

class PreloadQueue {
  public:
    explicit PreloadQueue(std::vector<PreloadJob> jobs);

    // The decoder's side: the next job (now under way); nothing once none is left (or, with
    // `wait`, not before one comes) or after `stop`. Then its decoded image, which is kept
    // unless the job stopped being wanted meanwhile.
    std::optional<PreloadJob> next_to_decode(bool wait);
    void decoded(const PreloadJob& job, DecodedImage image);
    // The job under way goes back to the front of the list, not decoded (its file is not
    // there yet).
    void put_back(const PreloadJob& job);
    // No more decoding starts (the one under way still finishes); a waiting decoder wakes.
    void stop();
    // Until `all_now`, the decoder is handed only these names (and waits once none of them is
    // left); the others stay on the list, in their order, for the game to take or for later.
    void first_only(std::vector<std::string> names);
    void all_now();
    // From now on exactly these are wanted, in this order: those ready or under way stay, the
    // rest are decoded; a ready image no longer wanted is freed.
    void want(std::vector<PreloadJob> jobs);

    // The game's side. `take`: the image of `name` when ready (waiting for it when it is under
    // way); `claimed` tells whether it was still to decode, now taken off the list for the
    // caller to decode itself from `file`.
    struct Taken {
        std::optional<DecodedImage> image;
        bool claimed = false;
        std::string file;
    };
    Taken take(const std::string& name);
    std::optional<std::pair<std::string, DecodedImage>> take_ready();
    bool finished() const;

  private:
    mutable std::mutex mutex_;
    std::condition_variable done_;  // a decoding ended (or went back)
    std::condition_variable work_;  // a job came, or the queue stopped
    std::deque<PreloadJob> pending_;
    std::optional<PreloadJob> under_way_;
    bool under_way_wanted_ = true;
    std::vector<std::pair<PreloadJob, DecodedImage>> ready_;  // in decoding order
    std::vector<std::string> first_only_;
    bool held_ = false;
    bool stopped_ = false;
};

}  // namespace platform
