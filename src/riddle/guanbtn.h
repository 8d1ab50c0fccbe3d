#pragma once
// A topic row of the Riddle level list. What the level screen reads of it: the level chosen
// last, kept for the whole run.

class Guanbtn {
public:
    static inline int Gnum = 0;
};
