#pragma once
// The Search hint dialog ("Search/HintPanel_Sea"): one item per word still to find, in the
// generator's order; the chosen word is revealed and paid with one hint.

#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "frame/dialogs/dialog.h"

class HintPanel : public Dialog {
    ENGINE_COMPONENT("HintPanel", "HintPanel")

public:
    // --- scene data
    engine::Handle<engine::Object> Content;
    // The word item's template: children "hint_text" (label and button) and "hint_item_divider".
    std::string itemTemplate;

    void OnCloseBtnClick();
    // Empties the list, so the next opening shows the words still missing then.
    void AfterClose() override;

protected:
    void onEnable() override;

private:
    void OnItemClick(engine::Handle<engine::Object> item, const std::string& word);
};
