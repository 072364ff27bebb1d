// The view the game asks for: a title, a design size and its fit policy. The platform opens
// the real window from it and maps window pixels to design units.
#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {

// ShowAll: the whole design rectangle is visible, scaled uniformly and centred, with black
// bars on the two sides that do not fill.
enum class ResolutionPolicy { ShowAll };

class View {
public:
    explicit View(std::string title) : title_(std::move(title)) {}
    const std::string& title() const { return title_; }
    void set_design_resolution_size(float width, float height, ResolutionPolicy policy) {
        design_ = {width, height};
        policy_ = policy;
    }
    Size design_resolution_size() const { return design_; }
    ResolutionPolicy policy() const { return policy_; }

private:
    std::string title_;
    Size design_{768, 1024};
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
};

}  // namespace engine
