/*
 * Owns the single Cross text service and the list of labels it refreshes. Instance() creates it
 * and loads its content on first use, starting from the data manager's language. Labels add and
 * remove themselves, and UpdateText() calls each one that is still alive.
 */
#include "cross/model/text/vx_language_service.h"

#include <algorithm>
#include <array>

#include "cross/model/text/vx_language_text.h"
#include "cross/model/vx_game_data_manager.h"

namespace Language {

std::unique_ptr<vx_LanguageService> vx_LanguageService::_instance;

vx_LanguageService::vx_LanguageService()
    : LanguageServiceBase({"LocalizationConfig", "Localization/", "/", true, false}) {}

vx_LanguageService& vx_LanguageService::Instance() {
    if (!_instance) {
        // Stored before LoadContent(), so a call to Instance() during the load gets this object
        // instead of starting a second one.
        _instance.reset(new vx_LanguageService());
        _instance->LoadContent();
    }
    return *_instance;
}

// References from earlier Instance() calls become invalid, and the registered labels go with the
// object; the next Instance() call starts with an empty pool.
void vx_LanguageService::DropInstance() {
    _instance.reset();
}

vx_LanguageInfo vx_LanguageService::initialLanguage() const {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    return data ? LanguageTypeToLanguageInfo(data->languageType()) : vx_LanguageInfo::English;
}

void vx_LanguageService::AddLanguageText(vx_LanguageText* text) {
    languageTextPool_.emplace_back(text);
}

// Removes one entry per call; a label that is not in the pool is ignored.
void vx_LanguageService::RemoveLanguageText(vx_LanguageText* text) {
    auto it = std::find(languageTextPool_.begin(), languageTextPool_.end(), text);
    if (it != languageTextPool_.end()) languageTextPool_.erase(it);
}

void vx_LanguageService::UpdateText() {
    // A label may unregister, or another register, while the labels refresh.
    std::vector<engine::Handle<vx_LanguageText>> snapshot = languageTextPool_;
    for (const auto& text : snapshot)
        if (text) text->UpdateText();
}

vx_LanguageInfo vx_LanguageService::LanguageTypeToLanguageInfo(vx_LanguageType languageType) {
    // The position is the numeric language type, so the order must follow that enum: 1 gives
    // German and 15 Russian. Slot 0 fills the place of US, which the range check already answers
    // with English.
    static const std::array<const vx_LanguageInfo*, 16> kByType{
        &vx_LanguageInfo::English, &vx_LanguageInfo::German,     &vx_LanguageInfo::French,
        &vx_LanguageInfo::Italy,   &vx_LanguageInfo::Spain,      &vx_LanguageInfo::Holland,
        &vx_LanguageInfo::Denmark, &vx_LanguageInfo::Portuguesa, &vx_LanguageInfo::Polish,
        &vx_LanguageInfo::Svenska, &vx_LanguageInfo::Hungary,    &vx_LanguageInfo::Czech,
        &vx_LanguageInfo::Norge,   &vx_LanguageInfo::Finland,    &vx_LanguageInfo::Japanese,
        &vx_LanguageInfo::Russian};
    int index = static_cast<int>(languageType);
    if (index < 1 || index > 15) return vx_LanguageInfo::English;
    return *kByType[static_cast<std::size_t>(index)];
}

}  // namespace Language
