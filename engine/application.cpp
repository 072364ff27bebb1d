// Application: the one application object of a run, and the host message bridge.
#include "engine/application.h"

namespace engine {

namespace {
// The application of this run; set by its constructor, cleared by its destructor.
Application* g_instance = nullptr;
}  // namespace

Application::Application(Services services) : director_(services) {
    g_instance = this;
}

Application::~Application() {
    // The screens go first, while they can still reach the application.
    director_.shut_down();
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::instance() {
    return g_instance;
}

void Application::open_url(const std::string& text) {
    if (HostMessages* host = director_.services().host) host->open_url(text);
}

}  // namespace engine
