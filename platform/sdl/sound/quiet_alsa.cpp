// ALSA's error handler swapped for a silent one, through the library SDL loads itself.
#include "platform/sdl/sound/quiet_alsa.h"

#include <dlfcn.h>

namespace platform {

#ifdef __EMSCRIPTEN__
// A browser page has no ALSA.
QuietAlsa::QuietAlsa() {}
QuietAlsa::~QuietAlsa() {}
#else

namespace {
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void drop_alsa_error(const char*, int, const char*, int, const char*, ...) {}

SetErrorHandler setter(void* library) {
    return library ? reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"))
                   : nullptr;
}
}  // namespace

QuietAlsa::QuietAlsa() : library_(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL)) {
    if (SetErrorHandler set = setter(library_)) set(drop_alsa_error);
}

QuietAlsa::~QuietAlsa() {
    if (SetErrorHandler set = setter(library_)) set(nullptr);  // ALSA's own handler again
    if (library_) dlclose(library_);
}

#endif

}  // namespace platform
