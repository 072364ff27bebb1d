// Preloading's shared lists under one lock.
#include "platform/sdl/images/preload_queue.h"

#include <algorithm>

namespace platform {

PreloadQueue::PreloadQueue(std::vector<std::string> names) {
    for (std::string& n : names)
        if (std::find(pending_.begin(), pending_.end(), n) == pending_.end())
            pending_.push_back(std::move(n));
}

std::optional<std::string> PreloadQueue::next_to_decode() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopped_ || pending_.empty()) return std::nullopt;
        auto next = pending_.begin();
        if (held_)
            next = std::find_first_of(pending_.begin(), pending_.end(), first_only_.begin(),
                                      first_only_.end());
        if (next != pending_.end()) {
            under_way_ = std::move(*next);
            pending_.erase(next);
            return under_way_;
        }
        done_.wait(lock);
    }
}

void PreloadQueue::first_only(std::vector<std::string> names) {
    std::lock_guard lock(mutex_);
    first_only_ = std::move(names);
    held_ = !first_only_.empty();
}

void PreloadQueue::all_now() {
    {
        std::lock_guard lock(mutex_);
        if (!held_) return;
        held_ = false;
    }
    done_.notify_all();
}

bool PreloadQueue::has_pending() const {
    std::lock_guard lock(mutex_);
    return !stopped_ && !pending_.empty();
}

void PreloadQueue::decoded(const std::string& name, DecodedImage image) {
    {
        std::lock_guard lock(mutex_);
        ready_.emplace_back(name, std::move(image));
        under_way_.reset();
    }
    done_.notify_all();
}

void PreloadQueue::put_back(const std::string& name) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_front(name);
        under_way_.reset();
    }
    done_.notify_all();
}

void PreloadQueue::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        pending_.clear();
    }
    done_.notify_all();
}

void PreloadQueue::again(
    const std::vector<std::string>& names,
    const std::function<bool(const std::string&, const DecodedImage&)>& stale) {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    std::vector<std::string> front;
    auto add = [&](const std::string& n) {
        if (under_way_ == n || std::find(front.begin(), front.end(), n) != front.end() ||
            std::find(pending_.begin(), pending_.end(), n) != pending_.end())
            return;
        front.push_back(n);
    };
    for (const std::string& n : names) add(n);
    for (auto it = ready_.begin(); it != ready_.end();) {
        if (stale(it->first, it->second)) {
            add(it->first);
            it = ready_.erase(it);
        } else {
            ++it;
        }
    }
    pending_.insert(pending_.begin(), front.begin(), front.end());
    done_.notify_all();  // a decoder waiting for the first frame's images may have one again
}

PreloadQueue::Taken PreloadQueue::take(const std::string& name) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return under_way_ != name; });
    Taken t;
    auto ready = std::find_if(ready_.begin(), ready_.end(),
                              [&](const auto& entry) { return entry.first == name; });
    if (ready != ready_.end()) {
        t.image = std::move(ready->second);
        ready_.erase(ready);
        return t;
    }
    auto pending = std::find(pending_.begin(), pending_.end(), name);
    if (pending != pending_.end()) {
        pending_.erase(pending);
        t.claimed = true;
    }
    return t;
}

std::optional<std::pair<std::string, DecodedImage>> PreloadQueue::take_ready() {
    std::lock_guard lock(mutex_);
    if (ready_.empty()) return std::nullopt;
    auto first = std::move(ready_.front());
    ready_.erase(ready_.begin());
    return first;
}

bool PreloadQueue::finished() const {
    std::lock_guard lock(mutex_);
    return pending_.empty() && !under_way_ && ready_.empty();
}

}  // namespace platform
