#pragma once
// The Riddle level screen's stuck detector: its own model of the letter board, kept in step with
// found answers and falls, answering whether any unfound answer can still be traced.

#include <array>
#include <string>
#include <vector>

class Isstuck {
public:
    // Grid class n (class 0 switches the detector off), x columns, y rows; the board is empty
    // until init.
    Isstuck(int n, int x, int y);

    // Loads the starting board and the answers of the level read last by ReadPuzzle_Rid, so
    // every answer counts as unfound again.
    void init();
    // Marks answer i found.
    void zqW(int i);
    // Takes the cells of the answer just found (indexes row x columns + column, at their
    // positions before the fall) off the board, lets the rest fall, and says whether some
    // unfound answer can still be traced (false: stuck).
    bool panduan(const std::vector<int>& li);

    // The letter at a cell, 0 when the cell is empty.
    char32_t at(int cell) const { return Value[static_cast<std::size_t>(cell)]; }

    // The detector's board: one entry per cell index, 0 for a cell without a letter.
    std::vector<char32_t> Value;
    // The answers as letters; a found answer is empty.
    std::vector<std::u32string> word;
    // Neighbour steps in cell index: left, down-left, up-left, down, up, right, down-right,
    // up-right.
    std::array<int, 8> stept{};
    int linx = 0;
    int liny = 0;
    int level = 0;
    // A trace of the answer searched last was found.
    bool flag = false;

private:
    void gxGame();
    bool getword(const std::u32string& answer);
    bool getchar(int k, int n, const std::u32string& answer);
};
