#pragma once
// The Connect language picker ("Connect/Language_Con"): the player picks one of the 17 Connect
// languages; closing it applies a new choice at once (preference, leaf total and tree, texts,
// level data and language sprites). space_newLanguageYdText sizes the language tutorial's box.

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/dialogs/dialog.h"
#include "frame/widgets/language_rows.h"

// The rows, their frames and sprites, the list and its scroll view are the shared picker rows.
class Changelange : public Dialog, public frame::LanguageRows {
    ENGINE_COMPONENT("Changelange", "Changelange")

public:
    static constexpr const char* kName = "Connect/Language_Con";
    static constexpr const char* kLanguageKey = "space_selectLanguage";

    engine::Handle<engine::Text> changeLanguageTitle;

    // A copy opened without the framework (openbtn) closes itself; the framework's instance
    // closes through Close().
    bool standalone = false;

    void slect(int index);
    void guan();
    void cguan();
    // Opens a copy of the picker over the mask, outside the framework. The copy, or none.
    Changelange* openbtn();
    static Changelange* openCopy();
    void scrrectactive();
    void AfterClose() override;

protected:
    void start() override;
    void onEnable() override;
};

class space_newLanguageYdText : public engine::Component {
    ENGINE_COMPONENT("space_newLanguageYdText", "space_newLanguageYdText")

public:
    engine::Handle<engine::Text> ydText;
    engine::Handle<engine::RectTransform> rt;

protected:
    void start() override;
};
