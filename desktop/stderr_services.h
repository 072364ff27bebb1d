// Desktop host messages and debug log: both go to stderr. The open-URL handler can be
// replaced by the host (a browser launcher, a test probe); by default it writes one line
// "open-URL: <text>". The debug log is off unless switched on (--log).
#pragma once

#include <functional>
#include <string>

#include "engine/services.h"

namespace desktop {

class StderrHostMessages : public engine::HostMessages {
  public:
    using Handler = std::function<void(const std::string&)>;
    StderrHostMessages();
    void set_handler(Handler handler) { handler_ = std::move(handler); }
    void open_url(const std::string& text) override;

  private:
    Handler handler_;
};

class StderrLog : public engine::DebugLog {
  public:
    explicit StderrLog(bool enabled) : enabled_(enabled) {}
    void write(const std::string& line) override;
    bool enabled() const { return enabled_; }

  private:
    bool enabled_ = false;
};

}  // namespace desktop
