// Instant actions: show, hide and call back. They take effect on their first step and hand the
// whole time step on (they consume no time).
#include <functional>
#include <memory>

#include "engine/action.h"
#include "engine/node.h"

namespace engine {

namespace {

class InstantAction : public Action {
  public:
    void start(Node* target) override {
        Action::start(target);
        done_ = false;
    }
    float step(float dt) override {
        if (!done_) {
            done_ = true;
            fire();
        }
        return dt >= 0 ? dt : 0;
    }
    bool done() const override { return done_; }
    float duration() const override { return 0; }
    // Its effect comes on its first step, and may change anything (a callback may).
    Aim aim() const override { return Aim::of(Aim::Kind::Instant, done_); }

  protected:
    virtual void fire() = 0;

  private:
    bool done_ = false;
};

class SetVisible : public InstantAction {
  public:
    explicit SetVisible(bool visible) : visible_(visible) {}

  protected:
    void fire() override {
        if (target_) target_->set_visible(visible_);
    }

  private:
    bool visible_;
};

class CallFunc : public InstantAction {
  public:
    explicit CallFunc(std::function<void()> f) : f_(std::move(f)) {}

  protected:
    void fire() override {
        if (f_) f_();
    }

  private:
    std::function<void()> f_;
};

}  // namespace

ActionPtr show() {
    return std::make_unique<SetVisible>(true);
}
ActionPtr hide() {
    return std::make_unique<SetVisible>(false);
}
ActionPtr call_func(std::function<void()> callback) {
    return std::make_unique<CallFunc>(std::move(callback));
}

}  // namespace engine
