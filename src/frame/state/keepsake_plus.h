#pragma once
// Typed values over the preferences store: booleans as the integers 1 and 0, 64-bit seconds as
// decimal text.

#include <cstdint>
#include <string>

class KeepsakePlus {
public:
    static void SetBool(const std::string& name, bool value);
    // True exactly when the stored integer is 1; an absent key reads as false.
    static bool GetBool(const std::string& name);
    // `defaultValue` when the key is absent, else true exactly when the stored integer is 1.
    static bool GetBool(const std::string& name, bool defaultValue);
    static void SetTimeSeconds(const std::string& key, std::int64_t value);
};
