#pragma once
// The underline under the privacy link: a row of underscores as wide as the link's text, rebuilt
// whenever the object is enabled.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

class UnderLine final : public engine::Component {
    ENGINE_COMPONENT("UnderLine", "UnderLine")
public:
    engine::Handle<engine::Object> URL;
    engine::Handle<engine::Object> URL_UderLine;

    void SetURLUnderLine();
    // How many underscores cover `textWidth`: the ratio rounded half to even; fewer than 2 is 1.
    static int UnderscoreCount(float textWidth, float underscoreWidth);

protected:
    void onEnable() override { SetURLUnderLine(); }
};
