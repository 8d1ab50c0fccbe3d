/*
 * Shows and changes the sound and puzzle language settings. Opening brings ticks, list position
 * and sound mark in line with the saved values. A chosen language is saved and its puzzles are
 * loaded at once, but the home display is refreshed only on closing. Item lookups go through
 * itemLanguage, so that Korean lands on a real item.
 */
#include "search/ui_setting_dialog.h"

#include <algorithm>

#include "engine/engine.h"
#include "frame/sound/play_sound.h"
#include "frame/sound/sound_clips.h"
#include "frame/state/app_links.h"
#include "frame/state/language_type.h"
#include "frame/util/rt_util.h"
#include "search/common_util.h"
#include "search/model/user_setting_model.h"
#include "search/read_puzzle_sea.h"
#include "search/ui_main.h"
#include "services/flurry_manager.h"

namespace {

constexpr int kKorean = static_cast<int>(PuzzleLanguage::Korean);

void click() {
    if (PlaySound* sound = PlaySound::Psound.get()) sound->playsound(frame::kClickSound);
}

engine::Preferences& prefs() {
    return engine::Engine::current()->prefs();
}

int currentLanguage() {
    const UserSettingModel* settings = UserSettingModel::Instance();
    // Without a settings object the language falls back to 0, the item that also stands for
    // Korean.
    return settings ? static_cast<int>(settings->CurrentPuzzleLanguage()) : 0;
}

// Korean has no item of its own and stands where English does.
int itemLanguage(int language) {
    return language == kKorean ? 0 : language;
}

}  // namespace

float UISettingDialog::listOffset(int language) {
    const int n = itemLanguage(language);
    // Korean takes no place in the list, so languages after it move up by one.
    const int s = n > kKorean ? n - 1 : n;
    // Leaves one item visible before the chosen one: position 3 scrolls by two widths. Positions 0
    // and 1 stay at the start, and kMaxScroll keeps the list from running past its end. The result
    // is negative because the content moves left.
    return -std::clamp(static_cast<float>(s) * kItemWidth - kItemWidth, 0.f, kMaxScroll);
}

engine::Object* UISettingDialog::tickOf(int language) const {
    const int n = itemLanguage(language);
    // An unknown language has no tick; callers test for null.
    if (n < 0 || n >= kLanguageCount) return nullptr;
    return Language[static_cast<std::size_t>(n)].get();
}

void UISettingDialog::onEnable() {
    const int language = currentLanguage();
    // All ticks are cleared first, so just one is on whatever state the scene or an earlier
    // opening left.
    for (const auto& tick : Language)
        if (engine::Object* o = tick.get()) o->setActive(false);
    if (engine::Object* tick = tickOf(language)) tick->setActive(true);
    if (engine::RectTransform* list = Content.get())
        list->setAnchoredPosition({listOffset(language), list->anchoredPosition().y});
    // The list holds still while the dialog scales in.
    if (engine::ScrollView* scroll = scrollRect.get()) {
        scroll->stopMovement();
        scroll->setEnabled(false);
    }
    engine::Handle<UISettingDialog> self(this);
    // The handle covers the case that the dialog is destroyed within the quarter second.
    invoke("scrrectactive", 0.25f, [self] {
        if (UISettingDialog* dialog = self.get()) dialog->scrrectactive();
    });
    soundnum = prefs().getInt(frame::kSoundKey, 1);
    if (engine::Object* mark = SoundImage.get()) mark->setActive(soundnum == 1);
}

void UISettingDialog::scrrectactive() {
    if (engine::ScrollView* scroll = scrollRect.get()) scroll->setEnabled(true);
}

void UISettingDialog::OnSoundBtnClick() {
    click();
    // Any stored value other than 1 counts as off, so the first press turns the sound on.
    soundnum = soundnum != 1 ? 1 : 0;
    FlurryManager::LogEvent("[Sound]btn",
                            FlurryManager::GetDictionary("type", std::to_string(soundnum)));
    if (engine::Object* mark = SoundImage.get()) mark->setActive(soundnum == 1);
    prefs().setInt(frame::kSoundKey, soundnum);
}

void UISettingDialog::OnLanguageBtnClick(int country) {
    if (country < 0 || country >= kLanguageCount) return;
    // Must run before the new language is saved, because currentLanguage() reads the saved one and
    // the old tick would otherwise stay on.
    if (engine::Object* tick = tickOf(currentLanguage())) tick->setActive(false);
    if (engine::Object* tick = tickOf(country)) tick->setActive(true);
    const auto language = static_cast<PuzzleLanguage>(country);
    if (UserSettingModel* settings = UserSettingModel::Instance())
        settings->CurrentPuzzleLanguage(language);
    // Reloads the store right away, so OnCloseBtnClick can recompute the home from the new packs.
    if (ReadPuzzle_Sea* store = ReadPuzzle_Sea::Instance()) store->Init(language);
}

void UISettingDialog::OnRateBtnClick() {
    FlurryManager::LogEvent("[RT-2]wSetting-Normal");
    RtUtil::doRate();
}

void UISettingDialog::OnFeedBackBtnClick() {
    CommonUtil::EmailTo(AppLinks::fromSettings().supportMail, "Glimmerash Support",
                        "Edit My Suggestion");
}

void UISettingDialog::OnCloseBtnClick() {
    // Holds the list still while the dialog closes; onEnable arranges for scrolling to return at
    // the next opening.
    if (engine::ScrollView* scroll = scrollRect.get()) scroll->setEnabled(false);
    click();
    // The home shows the new language's progress at once.
    if (UIMain* home = UIMain::Instance.get()) home->OnStart();
    Close();
}
