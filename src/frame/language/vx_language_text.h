#pragma once
// A Cross label whose text comes from the Cross text service; the service refreshes every
// registered label after the Cross language changes.

#include "engine/core/component.h"

namespace Language {

class vx_LanguageText : public engine::Component {
public:
    virtual void UpdateText() = 0;
};

}  // namespace Language
