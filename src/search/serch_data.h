#pragma once
// The play state the Search screens hand to each other: the pack and puzzle being played, the time
// of the last win, whether to reopen the puzzle list, and the count of all Search wins.

class SerchData {
public:
    // Zero-based pack and puzzle of the game being played.
    inline static int GroupIndex = 0;
    inline static int ChildIndex = 0;
    // Seconds of the last won game, and the best time that stood before it.
    inline static int GameTime = 0;
    inline static int BestTime = 0;
    // Set before going back to the pack screen so that it reopens this pack's puzzle list.
    inline static bool Gameback = false;

    // All Search wins, "total_win_count" in the preferences (0 when absent).
    static int TotalWinCount();
    // One more win, stored at once.
    static void AddWinCount();
    // Stores the start of a game screen as Unix seconds under "lanuch_time".
    static void Lanuch();
};
