/*
 * Fills the win dialog once with the game's time, stars and sound, then takes the player on to
 * another scene. Both fill and the exits work on the position in SerchData and on
 * ShareClass::Pause, which an interstitial raises and each way out lowers.
 */
#include "search/ui_win.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/startup/scene_loader.h"
#include "frame/state/share_class.h"
#include "search/common_util.h"
#include "search/game_score.h"
#include "search/read_puzzle_sea.h"
#include "search/serch_data.h"
#include "search/ui_game.h"
#include "services/ad.h"
#include "services/push_manager.h"

void UIWin::onEnable() {
    // Enabling the dialog again must not replay the sound, push again or ask for a second
    // interstitial.
    if (filled_) return;
    filled_ = true;
    fill();
}

void UIWin::fill() {
    const int seconds = SerchData::GameTime;
    if (engine::Text* label = time.get()) label->setText(UIGame::formatTime(seconds));
    const auto stars = GameScore().getScoreStars(seconds);
    for (std::size_t i = 0; i < xing.size(); ++i)
        if (engine::Image* star = xing[i].get()) star->setSprite(stars[i]);
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kWinSound);

    AD* ad = AD::ad.get();
    // Push stands first in the condition so that it runs even when there is no AD.
    if (PushUtil::PushManager::Instance()->Push() != -1 && ad) ad->SetBannerViewState(false);
    if (ad && ad->ShowInterstitial()) {
        engine::log::info("SearchWin ADshow");
        // AD::onApplicationFocus uses up this flag, so coming back from the interstitial does not
        // start its resume cover.
        ShareClass::Pause = true;
        UIGame::Adt = CommonUtil::CurrentTimeSeconds();
    }
}

void UIWin::onBtnClick(bool ishome) {
    int group = SerchData::GroupIndex;
    int child = SerchData::ChildIndex;
    try {
        if (ReadPuzzle_Sea* store = ReadPuzzle_Sea::Instance()) store->GetNextPuzzle(group, child);
    } catch (const std::out_of_range&) {
        // The packs changed under the game (another language was loaded): nothing to advance.
        engine::log::error("UIWin: pack " + std::to_string(group) + " is not loaded");
    }
    if (ishome) {
        SerchData::Gameback = true;
        SceneLoader::LoadScene("Level_Sea");
    } else {
        NextLevel(group, child);
    }
    ShareClass::Pause = false;
}

void UIWin::NextLevel(int groupIndex, int childIndex) {
    PushUtil::PushManager::Instance()->Pull();
    if (AD* ad = AD::ad.get()) ad->SetBannerPM(true);
    // Without a store the answer stays true and leads to the level list.
    bool last = true;
    if (const ReadPuzzle_Sea* store = ReadPuzzle_Sea::Instance()) {
        const auto& packs = store->PuzzlePackList();
        const auto group = static_cast<std::size_t>(SerchData::GroupIndex);
        // The empty test must come first, since back() needs an element. With 3 packs and 20
        // puzzles in the last, GroupIndex 2 and ChildIndex 19 give 3 >= 3 and 20 >= 20: the end.
        last = packs.empty() ||
               (group + 1 >= packs.size() && SerchData::ChildIndex + 1 >= packs.back().GetSize());
    }
    if (last) {
        SerchData::Gameback = false;
        SceneLoader::LoadScene("Level_Sea");
        return;
    }
    SerchData::GroupIndex = groupIndex;
    SerchData::ChildIndex = childIndex;
    SceneLoader::LoadScene("Game_Sea");
}

void UIWin::AfterClose() {
    Dialog::AfterClose();
    // An interstitial shown with the dialog left the flag set; nothing after a close clears it.
    ShareClass::Pause = false;
    SerchData::Gameback = true;
    SceneLoader::LoadScene("Level_Sea");
}
