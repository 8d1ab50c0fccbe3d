#pragma once
// The Connect game's level store: for the current Connect language, the level lines, the bonus
// and special words keyed by a level's wheel letters, the chapter names and group titles, and the
// chapter ranges. Loaded once per process and again on every language change.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "frame/state/share_class.h"

class ReadPuzzle_Con {
public:
    using LanguageTable = ShareClass::LanguageTable;

    // Level lines "LETTERS-WORDS", index = level number.
    static inline std::vector<std::string> levelword;
    // The line, bonus words (";"-separated) and special word of the level read last by readGuan.
    static inline std::string puzzleW;
    static inline std::optional<std::string> moreW;
    static inline std::optional<std::string> sW;
    // Wheel letters to bonus-word list, and to special word.
    static inline std::unordered_map<std::string, std::string> Dic;
    static inline std::unordered_map<std::string, std::string> sDic;
    // Chapter names, index = chapter number.
    static inline std::vector<std::string> Chapter;
    static inline bool isInited = false;

    // Level archive and chapter file of each language, under "SPACE\Language\".
    static const LanguageTable Country;
    static const LanguageTable Langue;

    // Chapter-group titles, index = group number.
    static const std::vector<std::string>& Title() { return title_; }
    static void Title(std::vector<std::string> value) { title_ = std::move(value); }

    // Loads the stored language the first time; later calls do nothing.
    static void Init();
    // (Re)loads every table of language n, or of the stored language for -1. A missing plain
    // resource, a zipped line of fewer than four fields or a level file shorter than its chapters
    // throws std::runtime_error, ending the load where it stands. Any other n is refused with an
    // error and changes nothing.
    static void initLanguage(int n);
    // On the first run, stores the language the device's system language maps to; then makes the
    // stored language current.
    static void InitLanguagePlayerPref();
    // Sets puzzleW, moreW and sW for a level; a level past the last is read as the last.
    static void readGuan(int guan);
    // {first level, level count} of chapter n of the current language.
    static std::array<int, 2> packValue(int n);
    // The chapter that holds level guan in the current language (the inverse of packValue).
    static int packIndexOf(int guan);

    // The steps of a load.
    static void initEnglish();
    static void initOther(int n);
    static void GuanWordMaxL();
    static void ReadChapter();
    static void tongbujdu();

    // Splits at CR and LF, dropping empty lines.
    static std::vector<std::string> splitLines(std::string_view text);
    // Splits at "-", keeping empty fields.
    static std::vector<std::string> splitFields(std::string_view line);

private:
    static inline std::vector<std::string> title_;
};
