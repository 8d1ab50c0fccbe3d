/*
 * Fills the dialog with one clickable item per word when it is enabled, and empties it again after
 * closing. A click goes through OnItemClick, which removes the item, hands the word to the game
 * screen and closes the dialog. The fill depends on that emptying, because a list that still has
 * children is not built again.
 */
#include "search/hint_panel.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "search/ui_game.h"

void HintPanel::onEnable() {
    engine::Object* content = Content.get();
    UIGame* game = UIGame::Instance.get();
    if (!content || !game || !content->children().empty()) return;
    // A copy: a reveal erases its word from the game's list.
    const std::vector<std::string> words = game->AnswerWords();
    engine::Object* last = nullptr;
    engine::Handle<HintPanel> self(this);
    for (const std::string& word : words) {
        engine::Object* item = world().instantiate(itemTemplate, content);
        if (!item) return;
        item->setLocalScale({1, 1, 1});
        if (engine::Object* hint = item->find("hint_text")) {
            if (auto* label = hint->getComponentInChildren<engine::Text>()) label->setText(word);
            if (auto* button = hint->getComponent<engine::Button>()) {
                engine::Handle<engine::Object> held(item);
                // The listener holds handles rather than raw pointers, and its null check covers a
                // panel that is gone by the time of the click.
                button->onClick.addListener([self, held, word] {
                    if (HintPanel* panel = self.get()) panel->OnItemClick(held, word);
                });
            }
        }
        last = item;
    }
    // A divider separates an item from the next one, so the final item hides its own; with no
    // words there is nothing to change.
    if (last)
        if (engine::Object* divider = last->find("hint_item_divider")) divider->setActive(false);
}

void HintPanel::OnItemClick(engine::Handle<engine::Object> item, const std::string& word) {
    if (engine::Object* o = item.get()) world().destroy(o);
    if (UIGame* game = UIGame::Instance.get()) game->OnHintItemClick(word);
    Close();
}

void HintPanel::OnCloseBtnClick() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
    Close();
}

void HintPanel::AfterClose() {
    Dialog::AfterClose();
    if (engine::Object* content = Content.get())
        for (engine::Object* child : content->children()) world().destroy(child);
}
