// Application: the object the host creates and calls at start-up and on the lifecycle
// events. It owns the director; screens reach it through Application::instance(), the
// engine's application instance (one per run).
#pragma once

#include <string>

#include "engine/director.h"
#include "engine/services.h"

namespace engine {

struct GLContextAttrs {
    int red_bits = 0;
    int green_bits = 0;
    int blue_bits = 0;
    int alpha_bits = 0;
    int depth_bits = 0;
    int stencil_bits = 0;
};

class Application {
public:
    explicit Application(Services services);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application of this run, or null when none exists.
    static Application* instance();

    Director& director() { return director_; }

    virtual bool application_did_finish_launching() = 0;
    virtual void application_did_enter_background() = 0;
    virtual void application_will_enter_foreground() = 0;
    virtual void init_gl_context_attrs() {}

    void set_gl_context_attrs(GLContextAttrs attrs) { gl_attrs_ = attrs; }
    GLContextAttrs gl_context_attrs() const { return gl_attrs_; }

    // Hands the text unchanged to the host application layer; nothing comes back.
    void open_url(const std::string& text);

private:
    Director director_;
    GLContextAttrs gl_attrs_{};
};

}  // namespace engine
