#pragma once
// Marks the part of a dialog template whose look the theme decides.

#include "engine/core/component.h"

class DialogThemeCtrl final : public engine::Component {
    ENGINE_COMPONENT("DialogThemeCtrl", "DialogThemeCtrl")
};
