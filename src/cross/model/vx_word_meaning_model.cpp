#include "cross/model/vx_word_meaning_model.h"

#include <filesystem>
#include <optional>

#include "cross/model/vx_game_data_manager.h"
#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"

namespace {

vx_LanguageType currentLanguage() {
    Model::vx_GameDataManager* data = Model::vx_GameDataManager::Instance();
    return data ? data->languageType() : vx_LanguageType::US;
}

}  // namespace

void vx_WordMeaningModel::Init() {
    UpdateWordMeaningAndWordsFound();
    Model::OnCrossLanguageChange.add(
        Model::LanguageChangeHandler::Callback(this, &vx_WordMeaningModel::HandlerLanguageChanged));
}

void vx_WordMeaningModel::UpdateWordMeaningAndWordsFound() {
    const vx_LanguageType language = currentLanguage();
    if (language != vx_LanguageType::US) return;
    wordFound = ReadWordsFound(language);
    _hasChanged = false;
}

std::string vx_WordMeaningModel::SavePath(vx_LanguageType languageType) {
    const std::string name =
        "/" + LanguageTypeExtensions::GetName(languageType) + "_WordMeaningFound";
    engine::Engine* running = engine::Engine::current();
    if (!running) {
        engine::log::error("vx_WordMeaningModel: no running engine, no data folder");
        return {};
    }
    std::optional<std::filesystem::path> path = running->paths().dataFile(name);
    return path ? path->string() : std::string();
}

Model::OrderedTextSet vx_WordMeaningModel::ReadWordsFound(vx_LanguageType languageType) {
    const std::string path = SavePath(languageType);
    if (path.empty()) return {};
    Model::WordListRead read = Model::readWordListFile(path, "Word meaning file");
    // New words are appended, so a line cut short would swallow the next one: the readable
    // words are written back first (the original is already copied aside).
    if (read.damaged && !engine::writeFileAtomic(path, Model::wordListText(read.words)))
        engine::log::error("Word meaning file " + path + " could not be repaired");
    return std::move(read.words);
}

void vx_WordMeaningModel::AddWord(const std::string& word) {
    engine::log::info("AddWord");
    if (word.empty()) return;
    const std::string upper = engine::culture::toUpper(word);
    if (wordFound.add(upper) && !_hasChanged) {
        _hasChanged = true;
        Save(upper);
    }
}

void vx_WordMeaningModel::Save(const std::string& word) {
    engine::log::info("SaveBonusWord");
    if (!_hasChanged) return;
    const std::string path = SavePath(currentLanguage());
    if (path.empty() || !engine::appendLine(path, word)) {
        // Kept in memory for this run; the next opened word tries the file again.
        engine::log::error("Opened word meaning not saved to " + path);
    }
    _hasChanged = false;
}

void vx_WordMeaningModel::HandlerLanguageChanged(vx_LanguageDialog*,
                                                 const LanguageChangeEventArgs&) {
    engine::log::info("HandlerLanguageChanged");
    UpdateWordMeaningAndWordsFound();
}
