#pragma once
// The short compliments the Connect level-complete dialog shows as its title, one list per
// Connect language in language order.

#include <array>
#include <string_view>
#include <vector>

#include "frame/state/share_class.h"

class L10N {
public:
    using Phrases = std::vector<std::string_view>;

    static const Phrases ConArr;
    static const Phrases ConArr1;
    static const Phrases ConArr2;
    static const Phrases ConArr3;
    static const Phrases ConArr4;
    static const Phrases ConArr5;
    static const Phrases ConArr6;
    static const Phrases ConArr7;
    static const Phrases ConArr8;
    static const Phrases ConArr9;
    static const Phrases ConArr10;
    static const Phrases ConArr11;
    static const Phrases ConArr12;
    static const Phrases ConArr13;
    static const Phrases ConArr14;
    static const Phrases ConArr15;
    static const Phrases ConArr16;
    // Indexed by ShareClass::languenow.
    static const std::array<const Phrases*, ShareClass::kLanguageCount> ConArrs;
};
