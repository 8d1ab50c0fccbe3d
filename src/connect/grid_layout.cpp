/*
 * Sorts a level's answers and turns them into tile centres that fit a given area. The two
 * functions form a chain: layoutGrid does no sorting itself and reads the longest words from fixed
 * places in its input, so sortAnswers must have run on the same vector first. Nothing is kept
 * between calls.
 */
#include "connect/grid_layout.h"

#include <algorithm>

#include "engine/io/text.h"

namespace connect {

namespace {

// Counts code points rather than bytes, so a letter stored as several bytes still takes one tile.
// The result is a float so that the divisions by 10 in layoutGrid keep their fractions.
float lengthOf(const std::string& word) {
    return static_cast<float>(engine::culture::toCodePoints(word).size());
}

}  // namespace

void sortAnswers(std::vector<std::string>& answers) {
    // Passes of neighbour swaps are a stable sort on (length, collation).
    std::stable_sort(answers.begin(), answers.end(),
                     [](const std::string& a, const std::string& b) {
                         const float la = lengthOf(a), lb = lengthOf(b);
                         if (la != lb) return la < lb;
                         return engine::culture::compare(a, b) < 0;
                     });
}

GridLayout layoutGrid(const std::vector<std::string>& sorted, float width, float height) {
    GridLayout out;
    const int n = static_cast<int>(sorted.size());
    if (n == 0) return out;
    const float W = width, H = height;
    const float L = lengthOf(sorted.back());
    out.twoColumns = n >= 4;
    out.rows = out.twoColumns ? (n + 1) / 2 : n;
    const int R = out.rows;
    // The order makes sorted[R - 1] the longest word of the first column. Lengths 3, 3, 4, 5 give
    // R = 2, M = 5 + 3 = 8 and spanShare = 9.2, so a width of 920 allows tiles of 100.
    const float firstColumnLength = out.twoColumns ? lengthOf(sorted[R - 1]) : 0;
    const float M = L + firstColumnLength;
    const float P = H / static_cast<float>(R + 1);
    const float spanShare = out.twoColumns ? (M + 4) / 10 + M : (M - 1) / 10 + M;
    // The tighter of width and height decides; a tile takes at most 10/13 of the row pitch P,
    // which keeps rows apart.
    const float S = std::min(W / spanShare, P / 13 * 10);
    out.tileSize = S;

    const float X1 = S * 0.5f + (W - ((M + 4) / 10 + M) * S) * 0.5f + 35;
    const float X2 = X1 + S * 1.1f * firstColumnLength + S * 0.4f;
    out.tiles.resize(sorted.size());
    for (int i = 0; i < n; ++i) {
        const float m = lengthOf(sorted[i]);
        auto& row = out.tiles[static_cast<std::size_t>(i)];
        for (int j = 0; j < static_cast<int>(m); ++j) {
            const float step = static_cast<float>(j) * 1.1f * S;
            engine::Vec2 at;
            if (!out.twoColumns) {
                at = {S * 0.5f + step + (W - S * ((m - 1) / 10 + m)) * 0.5f + 35,
                      -P * static_cast<float>(i + 1)};
            } else if (i < R) {
                at = {X1 + step, -P * static_cast<float>(i + 1)};
            } else {
                at = {X2 + step, -P * static_cast<float>(i - R + 1)};
            }
            row.push_back(at);
        }
    }
    return out;
}

}  // namespace connect
