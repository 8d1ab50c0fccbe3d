#pragma once
// Escaping text for a URL, as the mail link of the settings screens needs it.

#include <string>
#include <string_view>

namespace engine {

// Every UTF-8 byte outside A-Z a-z 0-9 - _ . ~ as a percent code with upper-case hex digits, so a
// blank becomes "%20" and a '+' becomes "%2B".
std::string escapeUrl(std::string_view text);

}  // namespace engine
