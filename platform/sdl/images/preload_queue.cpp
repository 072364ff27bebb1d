// Preloading's shared lists under one lock.
#include "platform/sdl/images/preload_queue.h"

#include <algorithm>

namespace platform {

namespace {
// Compares names alone, so one image read at two densities counts as the same entry. The caller
// holds the lock.
bool has_name(const std::deque<PreloadJob>& jobs, const std::string& name) {
    return std::any_of(jobs.begin(), jobs.end(),
                       [&](const PreloadJob& j) { return j.name == name; });
}
}  // namespace

PreloadQueue::PreloadQueue(std::vector<PreloadJob> jobs) {
    want(std::move(jobs));
}

// There is one slot for the job under way, so one decoder at a time. Each job handed out must end
// in decoded or put_back, or a take of that name waits for ever.
std::optional<PreloadJob> PreloadQueue::next_to_decode(bool wait) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (stopped_) return std::nullopt;
        auto next = pending_.begin();
        // The order stays that of the pending list: with a, b, c pending and c, b held as first, b
        // is handed out before c.
        if (held_)
            next = std::find_if(pending_.begin(), pending_.end(), [&](const PreloadJob& j) {
                return std::find(first_only_.begin(), first_only_.end(), j.name) !=
                       first_only_.end();
            });
        if (next != pending_.end()) {
            under_way_ = std::move(*next);
            under_way_wanted_ = true;
            pending_.erase(next);
            return under_way_;
        }
        if (!wait) return std::nullopt;
        // Waiting releases the lock; on waking, the loop looks at everything afresh, since the job
        // may already have been taken.
        work_.wait(lock);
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
        // With no hold to lift nobody is woken, so calling this every frame costs little.
        if (!held_) return;
        held_ = false;
    }
    work_.notify_all();
}

void PreloadQueue::decoded(const PreloadJob& job, DecodedImage image) {
    {
        std::lock_guard lock(mutex_);
        if (under_way_wanted_) ready_.emplace_back(job, std::move(image));
        under_way_.reset();
    }
    // Notified even when the image was dropped: take waits for the slot to empty, not for an
    // image.
    done_.notify_all();
    // An image no longer wanted is freed here, outside the lock.
}

void PreloadQueue::put_back(const PreloadJob& job) {
    {
        std::lock_guard lock(mutex_);
        // The job is not put back if want dropped it meanwhile, or has already listed the same
        // name, perhaps with another file.
        if (under_way_wanted_ && !has_name(pending_, job.name)) pending_.push_front(job);
        under_way_.reset();
    }
    done_.notify_all();
    work_.notify_all();
}

void PreloadQueue::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        // With the list empty, a later take claims nothing and its caller decodes for itself;
        // images already decoded can still be taken.
        pending_.clear();
    }
    work_.notify_all();
}

void PreloadQueue::want(std::vector<PreloadJob> jobs) {
    // Declared outside the locked block so that the dropped images are freed after the lock is
    // released.
    std::vector<std::pair<PreloadJob, DecodedImage>> unwanted;
    {
        std::lock_guard lock(mutex_);
        auto wanted = [&jobs](const PreloadJob& j) {
            return std::find(jobs.begin(), jobs.end(), j) != jobs.end();
        };
        // Stable, because take_ready hands out from the front and relies on decoding order.
        auto keep = std::stable_partition(ready_.begin(), ready_.end(),
                                          [&](const auto& r) { return wanted(r.first); });
        std::move(keep, ready_.end(), std::back_inserter(unwanted));
        ready_.erase(keep, ready_.end());
        // Name and file must both match. If a is under way from its 1x file and is now wanted from
        // another, the old result will be dropped and the new job goes on the list.
        if (under_way_) under_way_wanted_ = wanted(*under_way_);
        pending_.clear();
        for (PreloadJob& j : jobs) {
            const bool ready = std::any_of(ready_.begin(), ready_.end(),
                                           [&](const auto& r) { return r.first == j; });
            // A name given twice is listed once, with its first file. Jobs are moved out only
            // here, after the last use of the wanted test.
            if (!ready && !(under_way_ && *under_way_ == j && under_way_wanted_) &&
                !has_name(pending_, j.name))
                pending_.push_back(std::move(j));
        }
    }
    work_.notify_all();
}

PreloadQueue::Taken PreloadQueue::take(const std::string& name) {
    std::unique_lock lock(mutex_);
    // Waits only while this very name is being decoded. If that result was dropped, the search
    // below can still claim the newer job.
    done_.wait(lock, [&] { return !under_way_ || under_way_->name != name; });
    Taken t;
    auto ready = std::find_if(ready_.begin(), ready_.end(),
                              [&](const auto& entry) { return entry.first.name == name; });
    if (ready != ready_.end()) {
        t.image = std::move(ready->second);
        ready_.erase(ready);
        return t;
    }
    auto pending = std::find_if(pending_.begin(), pending_.end(),
                                [&](const PreloadJob& j) { return j.name == name; });
    if (pending != pending_.end()) {
        t.claimed = true;
        t.file = pending->file;
        pending_.erase(pending);
    }
    return t;
}

std::optional<std::pair<std::string, DecodedImage>> PreloadQueue::take_ready() {
    std::lock_guard lock(mutex_);
    if (ready_.empty()) return std::nullopt;
    std::pair<std::string, DecodedImage> first{std::move(ready_.front().first.name),
                                               std::move(ready_.front().second)};
    ready_.erase(ready_.begin());
    return first;
}

// Can turn false again after a later want.
bool PreloadQueue::finished() const {
    std::lock_guard lock(mutex_);
    return pending_.empty() && !under_way_ && ready_.empty();
}

}  // namespace platform
