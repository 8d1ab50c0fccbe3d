#include "engine/assets/version.h"

#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The version code is the version with its dots removed, so the text must be dotted digits.
TEST(Version, IsDottedNumbers) {
    EXPECT_TRUE(std::regex_match(std::string(appVersion()), std::regex(R"(\d+(\.\d+)+)")))
        << appVersion();
}

}  // namespace
}  // namespace engine
