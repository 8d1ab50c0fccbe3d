/*
 * Keeps the bonus words found so far, in one file per language with one word a line. Loading fills
 * bonusWordFound; AddBonusWord only collects words in bonusWordToAddSet, and Save merges them and
 * rewrites the whole file. _hasChanged lets Save return early when nothing new came in.
 * _readFailed marks a file that could not be read, so that Save reads it again first rather than
 * overwrite words it has not seen. A language change loads the set of the language then current.
 */
#include "frame/vx_bonus_word_model.h"

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "frame/vx_game_data_manager.h"

namespace Model {

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0;
        // `min` is the smallest code point that needs this length; a smaller result is an overlong
        // form. In hex, C3 A9 starts with 03, and 03 << 6 | 29 = E9 passes the minimum of 80; C0
        // 80 gives 0 and fails.
        char32_t min = 0;
        if ((b & 0xE0) == 0xC0) {
            extra = 1, cp = b & 0x1F, min = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, cp = b & 0x0F, min = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3, cp = b & 0x07, min = 0x10000;
        } else {
            return false;
        }
        // The last byte sits at i + extra: a two-byte form starting at index 4 of a 5-byte text
        // gives 4 + 1 >= 5, so it is cut off.
        if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

vx_LanguageType currentLanguage() {
    vx_GameDataManager* data = vx_GameDataManager::Instance();
    return data ? data->languageType() : vx_LanguageType::US;
}

}  // namespace

bool OrderedTextSet::add(const std::string& text) {
    // The index decides on duplicates and items_ keeps the order of first insertion, so the two
    // must change together.
    if (!index_.insert(text).second) return false;
    items_.push_back(text);
    return true;
}

void OrderedTextSet::clear() {
    items_.clear();
    index_.clear();
}

void vx_BonusWordModel::Init() {
    LoadBonusWordFound();
    vx_LanguageDialog::OnLanguageChangeHandler.add(
        vx_LanguageDialog::LanguageChangeHandler::Callback(
            this, &vx_BonusWordModel::HandlerLanguageChanged));
}

void vx_BonusWordModel::LoadBonusWordFound() {
    _readFailed = false;
    bonusWordFound = ReadBonusWordsFound(currentLanguage());
    _hasChanged = false;
}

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
    OrderedTextSet words;
    const std::string path = SavePath(languageType);
    if (path.empty()) return words;
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    std::optional<std::string> contents = engine::readFile(path);
    // With no file and no error the set is just empty, and a later Save may create the file.
    if (!contents) {
        // readFile has logged why; keep the file as it is rather than overwrite it on save.
        if (exists || ec) _readFailed = true;
        return words;
    }

    bool damaged = false;
    std::size_t start = 0;
    while (start < contents->size()) {
        const std::size_t end = contents->find('\n', start);
        if (end == std::string::npos) {
            // A last line without its line feed was cut short while written.
            damaged = true;
            break;
        }
        std::string_view line(contents->data() + start, end - start);
        if (isValidUtf8(line))
            words.add(std::string(line));
        else
            damaged = true;
        start = end + 1;
    }

    if (damaged) {
        const std::string aside = path + ".damaged";
        // Copied now, before a later Save can rewrite the file from the readable words alone; a
        // failed copy changes only the warning's text.
        const bool copied = engine::writeFileAtomic(aside, *contents);
        engine::log::warning("Bonus word file " + path + " is damaged; kept " +
                             std::to_string(words.items().size()) + " readable words" +
                             (copied ? ", the original copied to " + aside : ""));
    }
    return words;
}

void vx_BonusWordModel::AddBonusWord(const std::string& bonusWord) {
    engine::log::info("AddBonusWord");
    if (bonusWord.empty()) return;
    // Upper case makes spellings that differ only in case one word. A word already in
    // bonusWordFound still counts as added here; the merge in Save drops the duplicate.
    const bool added = bonusWordToAddSet.add(engine::culture::toUpper(bonusWord));
    engine::log::info(std::string("AddBonusWord") + (added ? "True" : "False"));
    if (added) _hasChanged = true;
}

bool vx_BonusWordModel::IsBonusWordFound(const std::string& bonusWord) const {
    // Compares the text as given, without upper-casing it, and does not see words still waiting
    // for Save.
    return bonusWordFound.contains(bonusWord);
}

void vx_BonusWordModel::Save() {
    if (!_hasChanged) return;
    const vx_LanguageType language = currentLanguage();
    if (_readFailed) {
        // The file could not be read at load: try again so its words join the new ones.
        _readFailed = false;
        OrderedTextSet onDisk = ReadBonusWordsFound(language);
        if (_readFailed) {
            engine::log::error("Bonus words not saved: " + SavePath(language) +
                               " cannot be read, and writing it would lose its words");
            return;
        }
        // Words on disk come first and keep their places; add() drops the ones that both sets
        // hold.
        for (const std::string& word : bonusWordFound.items()) onDisk.add(word);
        bonusWordFound = std::move(onDisk);
    }
    for (const std::string& word : bonusWordToAddSet.items()) bonusWordFound.add(word);
    // The words now live in bonusWordFound, so a failed write below leaves them there with
    // _hasChanged still true, and the next Save tries again.
    bonusWordToAddSet.clear();

    std::string text;
    for (const std::string& word : bonusWordFound.items()) {
        text += word;
        text += '\n';
    }
    const std::string path = SavePath(language);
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
