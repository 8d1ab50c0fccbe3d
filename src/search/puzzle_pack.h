#pragma once
// The Search puzzle data: a puzzle (a named word list and its best time), a pack of puzzles, and
// `Glimmerash`, the root of the progress file that holds every pack of one language.

#include <string>
#include <utility>
#include <vector>

class Puzzle {
public:
    Puzzle() = default;
    explicit Puzzle(std::string name) : Name(std::move(name)) {}

    std::string Name;
    // Playable; rebuilt after every load and save, never stored.
    bool CanPlay = false;

    // Best time in seconds, 0 while unsolved.
    int Time() const { return _time; }
    // Keeps only a positive time, which also makes the puzzle playable; 0 or less changes nothing.
    void Time(int value);

    const std::vector<std::string>& Words() const { return _words; }
    std::vector<std::string>& Words() { return _words; }
    void addWord(std::string word) { _words.push_back(std::move(word)); }

private:
    int _time = 0;
    std::vector<std::string> _words;
};

class PuzzlePack {
public:
    PuzzlePack() = default;
    explicit PuzzlePack(std::string name) : Name(std::move(name)) {}

    std::string Name;
    // Unlocked; stored in the progress file.
    bool CanPlay = false;

    const std::vector<Puzzle>& Puzzles() const { return _puzzles; }
    std::vector<Puzzle>& Puzzles() { return _puzzles; }
    void AddPuzzle(Puzzle puzzle) { _puzzles.push_back(std::move(puzzle)); }
    int GetSize() const { return static_cast<int>(_puzzles.size()); }

    // Share of solved puzzles (time above 0), 0 to 1; 0 for an empty pack.
    float CompletedRadio() const;

private:
    std::vector<Puzzle> _puzzles;
};

struct Glimmerash {
    std::vector<PuzzlePack> PuzzlePacks;
};
