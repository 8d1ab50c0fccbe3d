/*
 * Turns three kinds of play state into short text entries in the running engine's preferences and
 * back: puzzle progress, star-word letters and found bonus words. Each setter joins its data with
 * fixed separators, writes the entry and saves at once; the matching getter splits the text in the
 * same order. Puzzle and bonus-word entries begin with the level number, which the getters compare
 * with the level they are given before restoring progress. Without a running engine nothing is
 * read or written.
 */
#include "cross/model/vx_level_progress.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "cross/model/vx_play_pref_constant.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/text.h"
#include "frame/util/vx_debuger.h"

namespace Model {

namespace {

// The store of the running engine; every operation here needs one, and a call without it is a
// wiring fault, logged.
engine::Preferences* store() {
    engine::Engine* running = engine::Engine::current();
    if (!running) engine::log::error("Cross progress: no running engine, nothing read or saved");
    return running ? &running->prefs() : nullptr;
}

// Keeps empty pieces, so "a,,b" gives three, and even an empty text gives one empty piece. Callers
// rely on this when they read the first piece without checking the size.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// The entries are written only here, so a piece that is not a number means a damaged store.
std::optional<int> parseOrder(std::string_view text, std::string_view key) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12x" parses as 12 with the end
    // short of the text; the second test rejects that. Empty and overflowing text fail through the
    // error code.
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::log::warning("Saved entry " + std::string(key) + " has no level number: '" +
                             std::string(text) + "'");
        return std::nullopt;
    }
    return value;
}

std::string joinFlags(const std::vector<bool>& flags) {
    std::string text;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (i > 0) text += '.';
        text += flags[i] ? '1' : '0';
    }
    return text;
}

}  // namespace

void vx_LevelProgress::SetLastPlayData(LevelItem* levelItem) {
    if (!levelItem) return;
    engine::Preferences* prefs = store();
    if (!prefs) return;
    std::string text = std::to_string(levelItem->order) + "|";
    for (PuzzleItem& item : levelItem->PuzzleItems) {
        std::string flags = joinFlags(item.HintArray());
        // The mark sticks to the last flag, as in "0.0.0e", so the reader has to look for it
        // before it splits the flags at the dots.
        if (item.IsFinished) flags += 'e';
        text += item.puzzle + "," + flags + ";";
    }
    // Drops the ';' after the last puzzle. With no puzzles the last character is the '|' behind
    // the level number, which has to stay.
    if (!levelItem->PuzzleItems.empty()) text.pop_back();
    prefs->setString(vx_PlayPrefConstant::KEY_LAST_LEVEL_PLAY_DATA(levelItem->Language), text);
    prefs->save();
}

// Expects puzzles with no progress yet: finished words add to the current FoundCount, so a second
// call on the same level would count them twice.
void vx_LevelProgress::GetLastPlayData(LevelItem& levelItem, bool deleteOther) {
    engine::Preferences* prefs = store();
    if (!prefs) return;
    const std::string key = vx_PlayPrefConstant::KEY_LAST_LEVEL_PLAY_DATA(vx_LanguageType::NONE);
    const std::string entry = prefs->getString(key);
    levelItem.IsRestore = false;
    if (entry.empty()) return;

    const std::vector<std::string> parts = split(entry, '|');
    const std::optional<int> order = parseOrder(parts[0], key);
    // An unreadable number is an empty optional, which differs from every int, so a damaged entry
    // takes the same path as one of another level.
    if (order != levelItem.order) {
        if (deleteOther) prefs->deleteKey(key);
        return;
    }
    levelItem.IsRestore = true;
    if (parts.size() < 2) return;
    for (const std::string& itemText : split(parts[1], ';')) {
        const std::vector<std::string> fields = split(itemText, ',');
        PuzzleItem* item = levelItem.GetPuzzleItem(fields[0]);
        // Skips puzzles the level doesn't have and pieces without flags, such as the single empty
        // piece left by "12|".
        if (!item || fields.size() < 2) continue;
        const std::string& flags = fields[1];
        if (flags.find('e') != std::string::npos) {
            item->IsFinished = true;
            levelItem.FoundCount(levelItem.FoundCount() + 1);
            continue;
        }
        const std::vector<std::string> hinted = split(flags, '.');
        for (std::size_t i = 0; i < hinted.size(); ++i)
            if (hinted[i] == "1") item->SetLetterHinted(static_cast<int>(i));
    }
}

void vx_LevelProgress::ClearLastPlayData(vx_LanguageType languageType) {
    engine::Preferences* prefs = store();
    if (!prefs) return;
    prefs->deleteKey(vx_PlayPrefConstant::KEY_LAST_LEVEL_PLAY_DATA(languageType));
}

void vx_LevelProgress::SetLastSpecailWordFound(PuzzleItem& item) {
    engine::Preferences* prefs = store();
    if (!prefs) return;
    const std::string text = item.puzzle + "|" + joinFlags(item.SpecialWordArray());
    prefs->setString(vx_PlayPrefConstant::KEY_SPECIAL_WORD_FOUND(vx_LanguageType::NONE), text);
    XQ::Foundation::vx_Debuger::LogError("vx_GameDataManager", "SetLastSpecailWordFound",
                                         "speicalWord save" + text);
    prefs->save();
}

// The result has one flag per code point of the word, all false unless a matching entry says
// otherwise. For PEARL, "PEARL|1.0.0.1.0" sets places 0 and 3.
std::vector<bool> vx_LevelProgress::GetLastSpecailWordFound(const std::string& specialWord) {
    std::vector<bool> found(engine::culture::toCodePoints(specialWord).size(), false);
    engine::Preferences* prefs = store();
    if (!prefs) return found;
    const std::string entry =
        prefs->getString(vx_PlayPrefConstant::KEY_SPECIAL_WORD_FOUND(vx_LanguageType::NONE));
    XQ::Foundation::vx_Debuger::LogError("vx_GameDataManager", "GetLastSpecailWordFound",
                                         "speicalWord " + specialWord);
    XQ::Foundation::vx_Debuger::LogError("vx_GameDataManager", "GetLastSpecailWordFound",
                                         "speicalWord " + entry);
    if (entry.find(engine::culture::toUpper(specialWord)) == std::string::npos) return found;
    const std::size_t bar = entry.find('|');
    if (bar == std::string::npos) return found;
    const std::vector<std::string> flags = split(std::string_view(entry).substr(bar + 1), '.');
    for (std::size_t i = 0; i < flags.size() && i < found.size(); ++i)
        if (flags[i] == "1") found[i] = true;
    return found;
}

void vx_LevelProgress::SetLastBonusWordFound(const LevelItem& levelItem) {
    // An empty list leaves the earlier entry in place; its level number lets the reader turn it
    // down for another level.
    if (levelItem.finishedBonusWords.empty()) return;
    engine::Preferences* prefs = store();
    if (!prefs) return;
    std::string text = std::to_string(levelItem.order) + "|";
    for (std::size_t i = 0; i < levelItem.finishedBonusWords.size(); ++i) {
        if (i > 0) text += ',';
        text += levelItem.finishedBonusWords[i];
    }
    prefs->setString(vx_PlayPrefConstant::KEY_BONUS_WORD_FOUND(levelItem.Language), text);
    XQ::Foundation::vx_Debuger::LogError("vx_GameDataManager", "SetLastBonusWordFound",
                                         "bonus word save" + text);
    prefs->save();
}

void vx_LevelProgress::GetLastBonusWordFound(LevelItem& levelItem) {
    engine::Preferences* prefs = store();
    if (!prefs) return;
    const std::string key = vx_PlayPrefConstant::KEY_BONUS_WORD_FOUND(levelItem.Language);
    const std::string entry = prefs->getString(key);
    if (entry.empty()) return;
    // From here on an entry that is malformed or of another level leaves the list empty, while a
    // missing entry above leaves it unchanged.
    levelItem.finishedBonusWords.clear();
    const std::vector<std::string> parts = split(entry, '|');
    // Without the empty check, splitting "" would restore one bonus word with no letters.
    if (parts.size() < 2 || parts[1].empty()) return;
    if (parseOrder(parts[0], key) != levelItem.order) return;
    levelItem.finishedBonusWords = split(parts[1], ',');
}

}  // namespace Model
