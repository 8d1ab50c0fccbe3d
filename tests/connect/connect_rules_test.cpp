// The Connect screen's rules that stand apart from any scene: the wheel positions, the progress
// record, the coin flight's values, and the tree's leaves and stages.

#include <cmath>

#include <gtest/gtest.h>

#include "connect/key_position.h"
#include "connect/progress_record.h"
#include "connect/suye.h"
#include "services/scjinbi.h"

namespace {

TEST(ConnectRules, WheelPositionsStartAtTheTopForOddCountsAndAtTheLeftForEven) {
    engine::Random random(7);
    // One odd and one even count, each with a fresh keyPosition, so the second count can't inherit
    // points from the first.
    for (int count : {5, 6}) {
        keyPosition positions;
        positions.InitPosition(count, 250, random);
        ASSERT_EQ(positions.position.size(), static_cast<std::size_t>(count));
        const engine::Vec2 first = count % 2 ? engine::Vec2{0, 250} : engine::Vec2{-250, 0};
        // The search accepts the starting point at any index, so the test pins where the points
        // lie and not their order in the list.
        bool found = false;
        for (engine::Vec2 p : positions.position) {
            EXPECT_NEAR(std::hypot(p.x, p.y), 250, 0.01);
            found = found || (std::abs(p.x - first.x) < 0.01f && std::abs(p.y - first.y) < 0.01f);
        }
        EXPECT_TRUE(found) << count;
        // The radius is not part of the cache.
        positions.InitPosition(count, 280, random);
        // The count is unchanged since the first call, so the points of that call are kept and the
        // distance stays 250 although 280 was asked for.
        EXPECT_NEAR(std::hypot(positions.position[0].x, positions.position[0].y), 250, 0.01);
    }
}

TEST(ConnectRules, ProgressRecordsRoundTripAndBelongOnlyToTheirLevel) {
    const std::vector<std::string> answers{"AND", "DAN", "SAND"};
    connect::ProgressRecord record{{"DAN"}, {"", "", "SA"}};
    // Found words come before the semicolon, then each answer's revealed letters followed by a
    // comma: two untouched answers give ",," and the third gives "SA,".
    EXPECT_EQ(connect::formatProgress(record), "DAN;,,SA,");
    EXPECT_EQ(connect::formatProgress({{}, {"", "", ""}}), ";,,,");
    const auto back = connect::parseProgress("DAN;,,SA,");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->found, record.found);
    EXPECT_EQ(back->revealed[2], "SA");
    EXPECT_TRUE(connect::belongsTo(*back, answers));
    // A word outside the answers marks a record of another level; a record with every answer found
    // is refused as well, since nothing is left to resume.
    EXPECT_FALSE(connect::belongsTo({{"CAT"}, {}}, answers));
    EXPECT_FALSE(connect::belongsTo({answers, {}}, answers));
    EXPECT_FALSE(connect::parseProgress("no separator"));
}

TEST(ConnectRules, CoinFlightValues) {
    // Ten steps of 2.5 coins, each value cut to a whole number: 102.5 becomes 102, 107.5 becomes
    // 107, and the last lands exactly on 125.
    EXPECT_EQ(scjinbi::flightValues(100, 25),
              (std::vector<int>{102, 105, 107, 110, 112, 115, 117, 120, 122, 125}));
    // With fewer than ten coins there is one step per coin, so no value repeats.
    EXPECT_EQ(scjinbi::flightValues(50, 7), (std::vector<int>{51, 52, 53, 54, 55, 56, 57}));
    EXPECT_TRUE(scjinbi::flightValues(50, 0).empty());
}

TEST(ConnectRules, LeavesAndTreeStages) {
    struct Case {
        int finished, leaves, stage;
    };
    // The rate rises with progress: 10 finished levels give 20 leaves, but 34 give 92 where two a
    // level would give 68.
    for (const Case& c :
         {Case{0, 0, 1}, Case{9, 18, 4}, Case{10, 20, 4}, Case{34, 92, 6}, Case{2915, 25935, 18}}) {
        // Grow() takes no argument and reads this shared count, so it has to be set first.
        suye::num = suye::leavesFor(c.finished);
        EXPECT_EQ(suye::num, c.leaves) << c.finished;
        EXPECT_EQ(suye::Grow(), c.stage) << c.finished;
    }
    // Both sides of a threshold: the stage changes exactly at 80 and at 31785 leaves.
    for (auto [leaves, stage] : {std::pair{79, 5}, {80, 6}, {31784, 18}, {31785, 19}}) {
        suye::num = leaves;
        EXPECT_EQ(suye::Grow(), stage) << leaves;
    }
    // The last stage has no next threshold: a full bar, no division by zero.
    suye::num = 40000;
    suye::Grownum = 19;
    EXPECT_EQ(suye::lznum(), suye::lnum());
    EXPECT_EQ(suye::nextlznum(), 0);
    suye::num = -1;
    suye::Grownum = 1;
}

}  // namespace
