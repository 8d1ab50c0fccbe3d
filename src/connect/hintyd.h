#pragma once
// The Connect hint tutorial ("Connect/HintGuide_Con"), shown once over the first wrong word of
// two letters or more: it lifts the answer grid and the hint button above the mask, shakes the
// button and makes the next hint free; that hint closes it and gives both back.

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/tween/tween_ref.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"

class hintyd : public Dialog {
    ENGINE_COMPONENT("hintyd", "hintyd")

public:
    static constexpr const char* kName = "Connect/HintGuide_Con";

    // --- scene data (each may be absent)
    engine::Handle<engine::Text> ydTitleText, ydSubTitleText;

    // --- borrowed while the tutorial shows
    engine::Handle<engine::Object> ValuePanel, Gamepanel, Hint, Ht;
    int HintSibiling = 0;
    engine::SequenceRef myse;

    // Stores "hintyd" = 1 and shows the tutorial without its scale-in.
    static void startYd();

    void BeforClose() override;
    // The tutorial's own close controls. Both close through the framework, so the tutorial never
    // stays current while hidden and the grid and the hint button always come back.
    void backbtn();
    void guanbi();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void giveBack();

    // Where the hint button stood before the shake.
    float hintX_ = 0;
};
