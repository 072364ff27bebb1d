// The rendering context a real window gets when the game asks for its own: eight bits a
// colour channel and alpha, a depth and a stencil buffer, read back from the context itself.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "engine/testing/recording_services.h"
#include "platform/sdl/host/context_request.h"
#include "platform/sdl/host/game_window.h"
#include "platform/sdl/host/sanitizer_support.h"

namespace {

// The game states its wishes first, they are passed on before the window opens, and the sizes are
// then queried from the context that is current once the window exists. The checks on the
// renderer's name and the current context come before the queries because SDL_GL_GetAttribute
// answers for the current context.
TEST(RealWindowContext, TheWindowGetsTheEightBitContextWithDepthAndStencilTheGameAsksFor) {
    if (!std::getenv("DISPLAY")) {
#ifdef PARLOUR_REQUIRE_DISPLAY
        // ADD_FAILURE does not return, so the skip below still ends the test, and gtest reports it
        // as failed rather than skipped.
        ADD_FAILURE() << "no X display (DISPLAY unset): the window tests must run here";
#endif
        GTEST_SKIP() << "no X display (DISPLAY unset)";
    }
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    engine::testing::RecordingServices rec;
    parlour::GameApp app(rec.services());
    app.init_gl_context_attrs();
    // SDL applies GL attributes when it creates a window, so this has to come before open.
    platform::request_context(app.gl_context_attrs());
    std::string error;
    std::unique_ptr<platform::GameWindow> window = platform::GameWindow::open(
        {"parlour context test", {768, 1024}, platform::WindowSize{384, 512}, false}, error);
    ASSERT_TRUE(window) << error;

    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(window->renderer(), &info), 0) << SDL_GetError();
    ASSERT_EQ(std::string(info.name), "opengl") << "the window draws without an OpenGL context";
    ASSERT_NE(SDL_GL_GetCurrentContext(), nullptr);
    struct Wanted {
        SDL_GLattr attr;
        const char* name;
        // A minimum, since a driver may grant more than was asked: 32 depth bits pass against 24,
        // 16 fail.
        int at_least;
    };
    const Wanted wanted[] = {
        {SDL_GL_RED_SIZE, "red", 8},      {SDL_GL_GREEN_SIZE, "green", 8},
        {SDL_GL_BLUE_SIZE, "blue", 8},    {SDL_GL_ALPHA_SIZE, "alpha", 8},
        {SDL_GL_DEPTH_SIZE, "depth", 24}, {SDL_GL_STENCIL_SIZE, "stencil", 8},
    };
    for (const Wanted& w : wanted) {
        int bits = -1;
        ASSERT_EQ(SDL_GL_GetAttribute(w.attr, &bits), 0) << w.name << ": " << SDL_GetError();
        EXPECT_GE(bits, w.at_least) << w.name;
    }
    // Destroyed here because the pointer would otherwise outlive SDL_Quit and release its window
    // after SDL has shut down.
    window.reset();
    platform::pin_loaded_libraries();
    SDL_Quit();
}

}  // namespace
