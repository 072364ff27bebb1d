// Every loaded library marked never to be unloaded, in sanitizer builds only.
#include "platform/sdl/host/sanitizer_support.h"

#if defined(__SANITIZE_ADDRESS__)
#define PARLOUR_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PARLOUR_LEAK_CHECKED 1
#endif
#endif

#ifdef PARLOUR_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>
#endif

namespace platform {

void pin_loaded_libraries() {
#ifdef PARLOUR_LEAK_CHECKED
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0])
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace platform
