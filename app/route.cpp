// The one place that knows every screen: a route's scene.
#include "app/route.h"

#include "app/screen_art.h"
#include "screens/level_screen.h"
#include "screens/main_screen.h"
#include "tricks/trick1/magic_1_play_area.h"
#include "tricks/trick2/magic_2_0_play_area.h"
#include "tricks/trick3/magic_play_area_3.h"

namespace parlour {

namespace {
std::unique_ptr<engine::Scene> make_scene(Route route) {
    switch (route) {
        case Route::Main:
            return Main_Screen::createScene();
        case Route::Selection:
            return Level_Screen::createScene();
        case Route::Trick1:
            return Magic_1_Play_Area::createScene();
        case Route::Trick2:
            return Magic_2_0_Play_Area::createScene();
        case Route::Trick3:
            return Magic_Play_Area_3::createScene();
    }
    // Reached only when route holds a value outside the enumerators, since every case returns;
    // scene_of then hands back the null.
    return nullptr;
}
}  // namespace

std::unique_ptr<engine::Scene> scene_of(Route route) {
    std::unique_ptr<engine::Scene> scene = make_scene(route);
    // A null scene skips this and is returned as it is. A made scene gets a list that is not
    // empty, so Screen::replace_scene leaves it alone instead of copying the running scene's
    // images.
    if (scene) scene->set_art(art_to_keep(art_of(route)));
    return scene;
}

}  // namespace parlour
