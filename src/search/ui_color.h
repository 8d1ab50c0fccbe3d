#pragma once
// The colour tables of the Search screens: one colour per found word in turn, the pack colours,
// and the two locked-level colours the Connect level list reads.

#include <array>

#include "engine/ui/color.h"

class UIColor {
public:
    static const std::array<engine::Color, 8> answerColors;
    static const std::array<engine::Color, 7> directoryColors;
    // Space and Ocean.
    static const engine::Color LevelLock_0_Con;
    static const engine::Color LevelLock_1_Con;

    static const std::array<engine::Color, 8>& AnswerColors() { return answerColors; }
};
