/*
 * Returns the version text that the build supplies as a macro.
 */
#include "engine/assets/version.h"

#ifndef WG_APP_VERSION
#error "WG_APP_VERSION must be defined by the build (the CMake project version)"
#endif

namespace engine {

std::string_view appVersion() {
    return WG_APP_VERSION;
}

}  // namespace engine
