// [SECTION] the ask-a-friend picture of the Cross level screen: the puzzle as the player sees it
// (letters found or hinted, empty cells, star cells, the wheel letters) handed cell by cell to
// the app package's picture builder, and the saved picture offered to other apps.

#include <exception>

#include "cross/core/core_access.h"
#include "cross/core/vx_game_controller.h"
#include "cross/model/text/vx_language_service.h"
#include "cross/model/vx_share_class.h"
#include "cross/model/vx_sound_manager.h"
#include "engine/core/log.h"
#include "engine/device/android.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "frame/dialogs/vx_dialog_manager.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/device_link.h"
#include "frame/state/share_class.h"
#include "frame/util/vx_common_util.h"

using cross::core::text;

namespace {

// Every cell of the level's words, in word-list order; a crossing is sent once per word.
void sendCells(LevelItem& level, engine::AskFriendImageBuilder& builder) {
    const bool hasStar = level.SpecialWord && !level.SpecialWord->empty();
    const std::string star = hasStar ? engine::culture::toUpper(*level.SpecialWord) : std::string();
    const int starCount = level.GetSpcialWordRewardCount();
    for (PuzzleItem& word : level.PuzzleItems) {
        const std::u32string shown = engine::culture::toCodePoints(word.GetText());
        const bool starWord = hasStar && star == word.puzzle;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const int step = static_cast<int>(i);
            const int row = word.row + (word.IsVertical() ? step : 0);
            const int column = word.column + (word.IsVertical() ? 0 : step);
            if (shown[i] != U'?')
                builder.setTableItem(column, row, shown[i]);
            else if (starWord && !(i > 0 && starCount == 1))
                builder.setTableItemSpecial(column, row);
            else
                builder.setTableItemNotFound(column, row);
        }
    }
}

}  // namespace

void vx_GameController::OnAskFriendBtnClcik() {
    if (vx_SoundManager* player = vx_SoundManager::Instance.get())
        player->playsound(frame::kClickSound);
    // Closed for good, not only out of sight: a pause left marked open would hold the wheel once
    // the player is back from sharing.
    if (vx_PauseAnds* dialog = pause.get()) dialog->CloseAtOnce();
    if (engine::Object* background = vx_ShareClass::dialogBackground())
        background->setActive(false);
    startRoutine(CreateAndShareAskFriendImage());
}

engine::Routine vx_GameController::CreateAndShareAskFriendImage() {
    co_await engine::nextFrame();
    if (!_levelItem) co_return;
    engine::AndroidRuntime* android = frame::DeviceLink::android();
    if (!android) {
        engine::log::info("vx_GameController: no Android activity; the ask-a-friend picture waits");
        co_return;
    }
    try {
        LevelItem& level = *_levelItem;
        const std::u32string keys = engine::culture::toCodePoints(level.words);
        std::unique_ptr<engine::AskFriendImageBuilder> builder = android->newAskFriendImageBuilder(
            0, level.columnLength, level.rowLength, static_cast<int>(keys.size()));
        if (!builder) co_return;
        sendCells(level, *builder);
        for (std::size_t i = 0; i < keys.size(); ++i)
            builder->setKeyChar(static_cast<int>(i), keys[i]);
        const std::string path = builder->saveAsExternalFiles(
            "share_temp.jpg",
            text("ask_friend_image_title", "Come and have a look! What is this word?"),
            text("ask_friend_image_qrcode_text", "Play Now"));
        if (path.empty()) co_return;
        // Leaving for the share sheet is a way out of the app like any other: the return shows
        // no resume advert.
        ShareClass::isSuccessAd = true;
        kxUtil::vx_CommonUtil::ShareImage(
            path, text("ask_friend_share_subject", "Help me out on Tanglewick!"),
            text("AskFriendContent", ""));
    } catch (const std::exception& e) {
        engine::log::error(std::string("vx_GameController: the ask-a-friend picture failed: ") +
                           e.what());
    }
}
