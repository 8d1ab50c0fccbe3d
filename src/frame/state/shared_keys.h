#pragma once
// The preferences keys that every game reads under the same text. The Cross game names them too
// (vx_PlayPrefConstant), as the same values.

namespace frame::keys {

// The one remove-ads state of the whole app: 0 none, 1 purchased, 2 ad-free.
inline constexpr const char* RemoveAds = "remove_ads";
inline constexpr const char* Rated = "rted";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* LanguageType = "language_type";

}  // namespace frame::keys
