#pragma once
// The splitting the games' data files share: lines cut at CR and LF (empty lines dropped) and
// fields cut at every separator (empty fields kept, so a count of fields means what the file
// says).

#include <string>
#include <string_view>
#include <vector>

namespace frame {

std::vector<std::string> splitLines(std::string_view text);
std::vector<std::string_view> splitViews(std::string_view text, char separator);
std::vector<std::string> split(std::string_view text, char separator);

}  // namespace frame
