#pragma once
// The Search settings dialog ("Search/Setting_Sea"), opened from the Search home: the puzzle
// language (a horizontally scrolled list with a tick on the current one), sound, rating and
// support mail.

#include <array>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "frame/dialogs/dialog.h"

class UISettingDialog : public Dialog {
    ENGINE_COMPONENT("UISettingDialog", "UISettingDialog")

public:
    static constexpr int kLanguageCount = 6;
    static constexpr float kItemWidth = 160;
    static constexpr float kMaxScroll = 370;

    // --- scene data
    // One tick per puzzle language number; Korean has no item, so its entry stays empty.
    std::array<engine::Handle<engine::Object>, kLanguageCount> Language;
    engine::Handle<engine::Object> SoundImage;
    engine::Handle<engine::RectTransform> Content;
    engine::Handle<engine::ScrollView> scrollRect;
    int soundnum = 1;

    // The x of the language list that brings `language` into view.
    static float listOffset(int language);

    void OnCloseBtnClick();
    void OnFeedBackBtnClick();
    void OnRateBtnClick();
    void OnSoundBtnClick();
    void OnLanguageBtnClick(int country);
    void scrrectactive();

protected:
    void onEnable() override;

private:
    // The tick that stands for a language: Korean, which has no item, shows English's.
    engine::Object* tickOf(int language) const;
};
