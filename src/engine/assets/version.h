#pragma once
// The app's version text ("0.1.0"), the one the app reports and derives its version code from.

#include <string_view>

namespace engine {

std::string_view appVersion();

}  // namespace engine
