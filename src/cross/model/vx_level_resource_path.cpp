/*
 * Joins a common folder, the current Cross language's name and a suffix for the kind of data, so
 * US levels are at "quillMoor/levels/us_levels". The language is looked up on each call, so a path
 * follows a language change.
 */
#include "cross/model/vx_level_resource_path.h"

#include "cross/model/vx_game_data_manager.h"
#include "frame/state/language_type.h"

namespace {

std::string path(const char* suffix) {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    // US stands in while there is no data manager to ask.
    const vx_LanguageType language = data ? data->languageType() : vx_LanguageType::US;
    return "quillMoor/levels/" + LanguageTypeExtensions::GetName(language) + suffix;
}

}  // namespace

std::string vx_LevelResourcePath::LevelPath() {
    return path("_levels");
}
std::string vx_LevelResourcePath::BonusWordPath() {
    return path("_bonus_words");
}
std::string vx_LevelResourcePath::SpecialWordPath() {
    return path("_special_words");
}
std::string vx_LevelResourcePath::ChapterPath() {
    return path("_chapters");
}
