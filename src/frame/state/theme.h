#pragma once
// The app's two visual themes; the number is the suffix of every themed scene and template name.

enum class Theme { Space = 0, Ocean = 1 };
