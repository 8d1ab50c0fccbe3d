#pragma once
// The pressed look of the Cross screens' touch objects, held while the Cross dim layer or a Cross
// tutorial is up.

#include "frame/widgets/buttonclick.h"

class vx_Buttonclick final : public ButtonclickBase {
    ENGINE_COMPONENT("vx_Buttonclick", "vx_Buttonclick")
public:
    // A press shows the pressed look over the normal one instead of in its place.
    bool showNormalButtonWhenClick = false;

protected:
    engine::Object* mask() const override;
    bool tutorialUp() const override;
    bool keepNormal() const override { return showNormalButtonWhenClick; }
};
