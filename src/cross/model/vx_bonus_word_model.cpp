/*
 * Keeps the found bonus words of the current Cross language in one file per language. Loading
 * fills bonusWordFound; AddBonusWord() collects new words in a separate set, and Save() merges the
 * two and writes the file. _hasChanged skips needless writes, and _readFailed guards a file that
 * could not be read from being overwritten.
 */
#include "cross/model/vx_bonus_word_model.h"

#include <filesystem>
#include <optional>

#include "cross/model/vx_game_data_manager.h"
#include "cross/model/word_list_file.h"
#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"

namespace Model {

namespace {

vx_LanguageType currentLanguage() {
    vx_GameDataManager* data = vx_GameDataManager::Instance();
    return data ? data->languageType() : vx_LanguageType::US;
}

}  // namespace

void vx_BonusWordModel::Init() {
    LoadBonusWordFound();
    Model::OnCrossLanguageChange.add(
        Model::LanguageChangeHandler::Callback(this, &vx_BonusWordModel::HandlerLanguageChanged));
}

void vx_BonusWordModel::LoadBonusWordFound() {
    // Cleared first, because ReadBonusWordsFound() can set the flag but does not reset it.
    _readFailed = false;
    bonusWordFound = ReadBonusWordsFound(currentLanguage());
    _hasChanged = false;
}

// An empty result means there is no usable path; reading then gives an empty set and Save()
// reports an error.
std::string vx_BonusWordModel::SavePath(vx_LanguageType languageType) const {
    const std::string name =
        "/" + LanguageTypeExtensions::GetName(languageType) + "_bonusWordFound";
    engine::Engine* running = engine::Engine::current();
    if (!running) {
        engine::log::error("vx_BonusWordModel: no running engine, no data folder");
        return {};
    }
    std::optional<std::filesystem::path> path = running->paths().dataFile(name);
    return path ? path->string() : std::string();
}

OrderedTextSet vx_BonusWordModel::ReadBonusWordsFound(vx_LanguageType languageType) {
    const std::string path = SavePath(languageType);
    if (path.empty()) return {};
    WordListRead read = readWordListFile(path, "Bonus word file");
    if (read.readFailed) _readFailed = true;
    return std::move(read.words);
}

void vx_BonusWordModel::AddBonusWord(const std::string& bonusWord) {
    engine::log::info("AddBonusWord");
    if (bonusWord.empty()) return;
    // Stored in upper case, so "cat" and "CAT" count as one word and the second leaves the set
    // unchanged.
    const bool added = bonusWordToAddSet.add(engine::culture::toUpper(bonusWord));
    engine::log::info(std::string("AddBonusWord") + (added ? "True" : "False"));
    if (added) _hasChanged = true;
}

bool vx_BonusWordModel::IsBonusWordFound(const std::string& bonusWord) const {
    // Searches the loaded and merged words, not those waiting for Save(), and compares the text
    // exactly as given.
    return bonusWordFound.contains(bonusWord);
}

void vx_BonusWordModel::Save() {
    if (!_hasChanged) return;
    const vx_LanguageType language = currentLanguage();
    if (_readFailed) {
        // The file could not be read at load: try again so its words join the new ones.
        _readFailed = false;
        OrderedTextSet onDisk = ReadBonusWordsFound(language);
        // Leaving here keeps the waiting words and both flags, so the next Save() tries the read
        // again.
        if (_readFailed) {
            engine::log::error("Bonus words not saved: " + SavePath(language) +
                               " cannot be read, and writing it would lose its words");
            return;
        }
        // The file's words come first and those in memory follow: A and B on disk with C in memory
        // give A, B, C.
        for (const std::string& word : bonusWordFound.items()) onDisk.add(word);
        bonusWordFound = std::move(onDisk);
    }
    for (const std::string& word : bonusWordToAddSet.items()) bonusWordFound.add(word);
    bonusWordToAddSet.clear();

    const std::string text = wordListText(bonusWordFound);
    const std::string path = SavePath(language);
    // After a failed write _hasChanged stays true, so a later Save() writes again; the new words
    // are already in bonusWordFound by then.
    if (path.empty() || !engine::writeFileAtomic(path, text)) {
        engine::log::error("Bonus words not saved to " + path);
        return;
    }
    _hasChanged = false;
}

void vx_BonusWordModel::HandlerLanguageChanged(vx_LanguageDialog*, const LanguageChangeEventArgs&) {
    engine::log::info("HandlerLanguageChanged");
    LoadBonusWordFound();
}

}  // namespace Model
