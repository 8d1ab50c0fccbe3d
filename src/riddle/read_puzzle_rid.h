#pragma once
// The Riddle game's level content: the puzzle lines, topic titles, answer-slot layouts and
// lottery words of all levels, loaded once per process from "Cindermoss/Level/", and the
// price-region flag the Riddle and Search shops read.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ReadPuzzle_Rid {
public:
    // One line of the puzzle file per level: "free text;ANSWER,ANSWER;ROW,ROW,...".
    static inline std::vector<std::string> levelword;
    // Topic titles, index = level / 5.
    static inline std::vector<std::string> themes;
    // Slot layouts of levels from index 10 on: entry level - 10.
    static inline std::vector<std::string> pailie;
    // Level index to its lottery word.
    static inline std::map<int, std::string> choudic;
    // Answers and rows of the level read last by readGuan, upper-cased, still ","-joined.
    static inline std::string word;
    static inline std::string linec;
    // Hours part of the zone offset is 5 and the system language English (set by Init).
    static inline bool isindia = false;
    static inline bool isInited = false;

    // Loads the four files once; later calls do nothing. A missing file is logged as an error
    // and keeps what was loaded before, with isInited clear, so the next call tries again; a
    // malformed or repeated lottery line is logged and skipped.
    static void Init();
    // Sets word and linec from the level's line. A level index without a line, or a line of
    // fewer than three fields, is logged as an error and leaves both empty (false).
    static bool readGuan(int guan);
    // Reads level guan (readGuan) and tells what is wrong with its line for a board of `columns`
    // x `rows`, naming the file and line but never quoting it (it may be any bytes). Empty when
    // the level can be played: rows of `columns` letters A to Z each, and answers of such letters
    // that fill the board exactly.
    static std::string levelFault(int guan, int columns, int rows);
    // Whether level guan still has its lottery word due ("choujL" is below guan and the level has
    // one); also points ValueObj's glow at the word's slots, or switches it off.
    static bool ischoul(int guan);

    // Splits at CR and LF, dropping empty lines.
    static std::vector<std::string> splitLines(std::string_view text);
    // Splits at `separator`, keeping empty fields.
    static std::vector<std::string> split(std::string_view text, char separator);
};
