/*
 * Tracks which word meanings the player has opened and looks up the meanings themselves. Init
 * reads the opened words and then listens for language changes, each of which runs the same
 * refresh. AddWord puts a word in the in-memory set and, if it is new, has Save append it to the
 * current language's file. Meanings are loaded separately on the first lookup and kept by
 * upper-case word until a refresh in US drops them.
 */
#include "cross/model/vx_word_meaning_model.h"

#include <filesystem>
#include <optional>

#include "cross/model/read_puzzle_cro.h"
#include "cross/model/vx_game_data_manager.h"
#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/json.h"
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
    // Leaves before anything is touched, so the words and meanings already held survive a switch
    // to another language.
    if (language != vx_LanguageType::US) return;
    wordFound = ReadWordsFound(language);
    _hasChanged = false;
    // Cleared together with the map; if the flag stayed set, the next lookup would find an empty
    // map and never load it again.
    _meaningsLoaded = false;
    _meanings.clear();
}

const std::vector<vx_WordMeaningModel::Meaning>& vx_WordMeaningModel::GetMeanings(
    const std::string& word) {
    // Gives a word without meanings something lasting to return by reference. A reference to a
    // found entry holds only until a refresh clears the map, so callers shouldn't keep it across a
    // language change.
    static const std::vector<Meaning> none;
    if (!_meaningsLoaded) LoadMeanings();
    const auto it = _meanings.find(engine::culture::toUpper(word));
    return it == _meanings.end() ? none : it->second;
}

void vx_WordMeaningModel::LoadMeanings() {
    // Set before the work, so a failed read is logged once and not repeated at each lookup; the
    // next refresh in US allows another try.
    _meaningsLoaded = true;
    const vx_LanguageType language = currentLanguage();
    if (language != vx_LanguageType::US) return;
    const std::string path =
        "quillMoor/wordMeaning/" + LanguageTypeExtensions::GetName(language) + "_wordMeanings";
    const std::string text = ReadPuzzle_Cro::readZipTxt(path);
    engine::json::Result<engine::json::Value> doc = engine::json::parse(text);
    if (!doc || !doc->is_array()) {
        engine::log::error("vx_WordMeaningModel: the meanings at " + path + " cannot be read" +
                           (doc ? std::string() : ": " + doc.error.describe()));
        return;
    }
    for (const engine::json::Value& entry : *doc) {
        if (!entry.is_object()) continue;
        const auto word = entry.find("Word");
        const auto parts = entry.find("PartOfSpeechMeanings");
        if (word == entry.end() || !word->is_string() || parts == entry.end() || !parts->is_array())
            continue;
        // Words are keyed in upper case, so an entry "cat" answers a lookup of "Cat". A word that
        // appears twice in the archive collects the meanings of both entries in one list.
        std::vector<Meaning>& meanings =
            _meanings[engine::culture::toUpper(word->get<std::string>())];
        for (const engine::json::Value& part : *parts) {
            if (!part.is_object()) continue;
            Meaning m;
            if (const auto pos = part.find("PartOfSpeech"); pos != part.end() && pos->is_string())
                m.partOfSpeech = pos->get<std::string>();
            if (const auto list = part.find("MeaningList"); list != part.end() && list->is_array())
                for (const engine::json::Value& sense : *list)
                    if (sense.is_string()) m.senses.push_back(sense.get<std::string>());
            // A part of speech without a readable sense is dropped, while one with senses but no
            // name is kept with an empty name.
            if (!m.senses.empty()) meanings.push_back(std::move(m));
        }
    }
}

// An empty result means there is no usable path, either for want of an engine or because the data
// folder gave none; both users of the path test for it.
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
    // The set refuses duplicates, so a word opened again writes nothing. The flag has to be set
    // before Save, which returns at once without it.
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
    // Reset after a failure too; otherwise AddWord would see a pending change and skip saving each
    // later word.
    _hasChanged = false;
}

void vx_WordMeaningModel::HandlerLanguageChanged(vx_LanguageDialog*,
                                                 const LanguageChangeEventArgs&) {
    engine::log::info("HandlerLanguageChanged");
    UpdateWordMeaningAndWordsFound();
}
