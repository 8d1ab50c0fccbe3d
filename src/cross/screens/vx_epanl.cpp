/*
 * Runs the bonus-words panel and its found-word record. init must come first: it ties the panel to
 * a level item, splits the bonus words into that item and restores the words saved earlier.
 * containtype then judges a word, records and saves a new find at once, and lets its row appear
 * after a delay. Show opens and closes the panel and keeps the shared Epanlf flag in step. The
 * level item is held by plain pointer, so it must outlive the panel's use of it.
 */
#include "cross/screens/vx_epanl.h"

#include <algorithm>

#include "cross/core/vx_game_controller.h"
#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_data_manager.h"
#include "cross/model/vx_play_pref_constant.h"
#include "cross/model/vx_share_class.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/core/object.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "engine/tween/object_tweens.h"
#include "frame/sound/sound_clips.h"
#include "frame/util/text_split.h"

void vx_Epanl::Show(bool btn) {
    // The letters get the opposite of the panel's state, and this happens even when no body is
    // set.
    if (vx_GameController* game = vx_GameController::gam.get()) game->SetLettersState(!btn);
    if (btn)
        if (vx_SoundManager* sound = vx_SoundManager::Instance.get())
            sound->playsound(frame::kClickSound);
    engine::Object* panel = body.get();
    if (!panel) return;
    engine::Tweens& tweens = engine::Engine::current()->tweens();
    // Finishes a scaling still under way first, so an opening and a closing tween do not pull the
    // same scale in two directions.
    tweens.complete(panel);
    // A repeated call with the same state starts no new tween; it still refreshes Epanlf below.
    if (btn != IsShowing) {
        IsShowing = btn;
        if (btn) {
            panel->setActive(true);
            panel->setLocalScale({0, 0, 0});
            engine::tweenScale(tweens, *panel, 1, 0.25f).setEase(engine::Ease::OutBack);
        } else {
            engine::Handle<engine::Object> held(panel);
            // The body stays active until the shrink ends, since hiding it sooner would cut the
            // animation off.
            engine::tweenScale(tweens, *panel, 0, 0.25f).onComplete([held] {
                if (engine::Object* p = held.get()) p->setActive(false);
            });
        }
    }
    vx_ShareClass::Epanlf = btn;
}

void vx_Epanl::init(LevelItem& levelItem) {
    totalCoins = 0;
    BounsWordNum = 0;
    _levelItem = &levelItem;
    _rows.clear();
    if (engine::Text* list = rows.get()) list->setText("");
    if (engine::Text* count = countText.get()) count->setText("0");
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    // Bonus words count only on the player's latest level. On a replayed one the button is hidden
    // and the saved words are not loaded.
    if (!data || vx_ShareClass::level != data->GetLatestLevel()) {
        if (engine::Object* b = button.get()) b->setActive(false);
        return;
    }
    if (engine::Object* b = button.get()) b->setActive(true);
    if (!ReadPuzzle_Cro::moreW) return;
    levelItem.BonusWordList = frame::split(*ReadPuzzle_Cro::moreW, ';');
    data->GetLastBonusWordFound(levelItem);
    const std::vector<std::string>& list = *levelItem.BonusWordList;
    // Saved words missing from this level's list are not shown. This match is exact, while
    // containtype ignores case.
    for (const std::string& word : levelItem.finishedBonusWords)
        if (std::find(list.begin(), list.end(), word) != list.end()) addRow(word);
}

int vx_Epanl::containtype(const std::string& word) {
    // Before init, or when the level has no bonus list, every word counts as no bonus word.
    if (!_levelItem || !_levelItem->BonusWordList) return 0;
    const std::vector<std::string>& list = *_levelItem->BonusWordList;
    const auto same = [&word](const std::string& w) {
        return engine::culture::equalsOrdinalIgnoreCase(w, word);
    };
    const auto inList = std::find_if(list.begin(), list.end(), same);
    if (inList == list.end()) return 0;
    std::vector<std::string>& found = _levelItem->finishedBonusWords;
    if (std::any_of(found.begin(), found.end(), same)) return 2;
    // The list's own spelling is stored, not the caller's: with "Tea" in the list, "TEA" is kept
    // as "Tea", and a later "tea" returns 2.
    found.push_back(*inList);
    ++BounsWordNum;
    const std::string shown = *inList;
    // Code points are counted rather than bytes, so accented letters are not counted twice. A
    // five-letter word waits 5 * 0.1 + 0.3 = 0.8 seconds.
    const float delay =
        static_cast<float>(engine::culture::toCodePoints(shown).size()) * 0.1f + 0.3f;
    engine::Handle<vx_Epanl> self(this);
    invoke("row", delay, [self, shown] {
        if (vx_Epanl* panel = self.get()) panel->addRow(shown);
    });
    // Saved now rather than with the delayed row, so leaving the screen during the wait does not
    // lose the word.
    if (Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance())
        data->SetLastBonusWordFound(*_levelItem);
    return 1;
}

void vx_Epanl::addRow(const std::string& word) {
    if (!_rows.empty()) _rows += "\n";
    _rows += word;
    if (engine::Text* list = rows.get()) list->setText(_rows);
    // The number is BounsWordNum, not the count of rows. containtype raises it before the delay,
    // so a row may show a total that includes a word still waiting.
    if (engine::Text* count = countText.get()) count->setText(std::to_string(BounsWordNum));
}

void vx_Epanl::clear() {
    _rows.clear();
    if (engine::Text* list = rows.get()) list->setText("");
    if (engine::Text* count = countText.get()) count->setText("0");
    // Without this a row still waiting would land in the emptied list.
    cancelInvoke("row");
    engine::Engine::current()->prefs().deleteKey(
        vx_PlayPrefConstant::KEY_BONUS_WORD_FOUND(vx_LanguageType::NONE));
}
