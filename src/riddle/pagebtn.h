#pragma once
// A pack row of the Riddle pack screen. What the level screen reads of it: the pack and the grid
// class chosen last, kept for the whole run.

class Pagebtn {
public:
    static inline int pnum = 0;
    static inline int level = 0;
};
