#pragma once
// The Search puzzle store: the packs of one language at a time, read from the language's pack file
// in the app package until the player's progress file for it exists, then from that file. It keeps
// which packs and puzzles are playable and each puzzle's best time, advances to the next puzzle
// after a win, and once imports the best times of the game's earlier edition.

#include <string>
#include <vector>

#include "frame/state/language_type.h"
#include "frame/util/singleton.h"
#include "search/puzzle_pack.h"

class ReadPuzzle_Sea : public Singleton<ReadPuzzle_Sea> {
    ENGINE_COMPONENT("ReadPuzzle_Sea", "ReadPuzzle_Sea")

public:
    // Makes the language current and loads its packs: from its progress file when that exists
    // (a damaged one is set aside, logged, and the packs start afresh; one that cannot be read is
    // left alone and no packs are loaded), else from its pack file.
    void Init(PuzzleLanguage language);
    // The one-time import of the earlier edition's best times, guarded by the stored flag
    // "transferGameData"; it may leave another language loaded, so callers Init afterwards.
    void transferGameData();

    PuzzleLanguage CurrentPuzzleLanguage() const { return _currentPuzzleLanguage; }
    std::vector<PuzzlePack>& PuzzlePackList() { return _puzzlePackList; }
    const std::vector<PuzzlePack>& PuzzlePackList() const { return _puzzlePackList; }

    // Indexes outside the lists throw std::out_of_range; callers pass existing ones.
    // The puzzle's own word list, not a copy.
    std::vector<std::string>& GetPuzzles(int groupIndex, int childIndex);
    int GetBestTime(int groupIndex, int childIndex) const;
    // The puzzles of the first pack of that name; null when there is none.
    std::vector<Puzzle>* GetPuzzles(const std::string& packName);

    // Sets the puzzle's time (0 or less changes nothing), recomputes the playable flags and
    // writes the progress file. Whether the time is a new best is the caller's call.
    void saveBestTime(int groupIndex, int childIndex, int gameTime);
    // Writes the progress file of the current language atomically; false (logged) on failure.
    bool saveToFile();
    // The puzzle after a win: the next one of the pack, else the next pack's first (unlocked and
    // saved), else the very last puzzle again.
    void GetNextPuzzle(int& groupIndex, int& childIndex);
    // The running number of the puzzle in SerchData: puzzles of all earlier packs plus its index.
    int GetLevel() const;

    // Sets the time (text; not a number counts as 0) of every puzzle of that name in every pack of
    // that name; nothing is saved.
    void updatePuzzleTime(const std::string& packName, const std::string& puzzleName,
                          const std::string& time);
    bool playerDataFileExist(const std::string& fileName) const;

    // "puzzle_en.pack", "puzzle_fr.pack", ...; English's for Korean and unknown values.
    static std::string getPuzzleFileName(PuzzleLanguage language);
    // "playerData_" + the pack file name.
    static std::string getPlayerDataFileName(const std::string& fileName);

protected:
    ReadPuzzle_Sea* Init() override;

private:
    void updateRunTimeData();
    std::vector<PuzzlePack> getPuzzlePacks(const std::string& fileName) const;
    enum class PlayerData { None, Loaded, Unreadable };
    // None: no progress file (or a damaged one, set aside); Unreadable: it exists but could not
    // be read, and is left untouched.
    PlayerData loadPlayerData(const std::string& fileName);

    PuzzleLanguage _currentPuzzleLanguage = PuzzleLanguage::English;
    std::vector<PuzzlePack> _puzzlePackList;
};
