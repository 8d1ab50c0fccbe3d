#pragma once
// The random integers of the grid generator: start direction, start row, start column and fill
// letter, each never the same as that chooser's last value (a start direction also never the
// opposite of the last one). The state is kept for the whole run.

#include <cstdint>

class RandomUtil {
public:
    // Each returns an integer in 0 .. n - 1 (0 when n is 1 or less, where no value could differ).
    static int getStartDir(int n);
    static int getX(int n);
    static int getY(int n);
    static int getTmp(int n);

    // Starts the run state afresh (seed and last values 0) and seeds the offset source with
    // `sourceSeed` instead of the clock, so tests see the same numbers on every run.
    static void Reset(std::uint64_t sourceSeed);

    static inline int seed = 0;
    static inline int sStartTemp = 0;
    static inline int sXTemp = 0;
    static inline int sYTemp = 0;
    static inline int sTemp = 0;
};
