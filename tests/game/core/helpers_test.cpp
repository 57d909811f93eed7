/*
 * Checks small helpers without a running game: the settings table, number formatting, index
 * wrapping, chance rolls, the nearest point on an outline and the text form of saved trees. Most
 * cases sit at the edges of the accepted input.
 */
#include <climits>

#include <gmock/gmock.h>

#include "game/core/csv_config.h"
#include "game/core/extensions.h"
#include "game/core/level.h"
#include "game/core/outline_geometry.h"
#include "game/core/saves/records.h"

namespace rebloom {
namespace {

using testing::ElementsAre;

TEST(SettingsTable, TakesTheRowThenTheKeyThenTheDefault) {
    CSVConfig table;
    // Holds a duplicate key, a carriage return, an empty line, a third column, a row without a
    // value and a key that is itself a number.
    table.ParseCSV("hp,12\r\nhp,99\n\nspeed,1.5,remark\nbare\nlarge,1e2\n7,seven");

    // The first of two rows with one key wins, and the carriage return does not disturb the
    // number.
    EXPECT_EQ(table.GetInt("hp", 3), 12);
    // 1.5 is not cut to 1 but rejected as an int, which leaves the default.
    EXPECT_EQ(table.GetInt("speed", 3), 3);
    EXPECT_EQ(table.GetInt("bare", 3), 3);
    EXPECT_EQ(table.GetInt("", 3), 3);
    EXPECT_EQ(table.GetInt("25", 3), 25);
    // The row's value is no number, so the key itself is read as one.
    EXPECT_EQ(table.GetInt("7", 3), 7);
    EXPECT_EQ(table.GetFloat("speed", 1.0f), 1.5f);
    EXPECT_EQ(table.GetFloat("large", 1.0f), 100.0f);
    EXPECT_EQ(table.GetFloat("0.5", 1.0f), 0.5f);
    EXPECT_EQ(table.GetString("hp"), "12\r");
    EXPECT_EQ(table.GetString("bare"), "");
    // Keys are case sensitive; without a row the text is the key itself.
    EXPECT_EQ(table.GetString("Hp"), "Hp");
}

TEST(FormatNumber, CutsThousandsWithoutRounding) {
    const std::pair<int, std::string> cases[] = {{-5000, "-5000"},  {999, "999"},
                                                 {1000, "1.00K"},   {1059, "1.05K"},
                                                 {12999, "12.99K"}, {100000, "100.00K"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(FormatNumber(number), text);
    }
}

TEST(RepeatIndex, IsExactForEveryInteger) {
    EXPECT_EQ(RepeatIndex(-1, 3), 2);
    EXPECT_EQ(RepeatIndex(3, 3), 0);
    EXPECT_EQ(RepeatIndex(16'777'217, 2), 1);  // the first that a float can't hold
    // INT_MIN is 3 * -715827883 + 1, so the remainder is 1.
    EXPECT_EQ(RepeatIndex(INT_MIN, 3), 1);
    EXPECT_EQ(RepeatIndex(-1, INT_MAX), INT_MAX - 1);
    // A count of zero gives 0 instead of a division by zero.
    EXPECT_EQ(RepeatIndex(5, 0), 0);
}

TEST(Chance, DrawsOnlyBetweenNeverAndAlways) {
    Random random(1);
    EXPECT_FALSE(Level::CheckChance(0.0f, random));
    EXPECT_TRUE(Level::CheckChance(0.9999999f, random));
    // Neither call above drew a number, so the generator still matches a fresh one with the same
    // seed.
    EXPECT_EQ(random.Next(), Random(1).Next());

    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        hits += Level::CheckChance(0.25f, random);
    }
    EXPECT_NEAR(hits, 250, 50);
}

TEST(Outline, IsClosedAndCanIgnoreHeights) {
    SceneObject root;
    std::vector<Ref<Transform>> points;
    for (Vec3 corner : {Vec3(0, 0, 0), Vec3(4, 0, 0), Vec3(4, 0, 4), Vec3(0, 0, 4)}) {
        points.emplace_back(root.CreateChild("Corner"))->SetLocalPosition(corner);
    }

    // The nearest edge runs from the last corner back to the first, so the outline must be closed.
    EXPECT_EQ(GetClosestPointOnBorders(points, {-2, 5, 1}), Vec3(0, 0, 1));
    EXPECT_EQ(GetClosestPointOnBorders(points, {9, 5, 9}, Height::Matched), Vec3(4, 5, 4));
    // The centre is equally far from all four edges; the first one wins.
    EXPECT_EQ(GetClosestPointOnBorders(points, {2, 0, 2}), Vec3(2, 0, 0));
}

TEST(TreesText, BringsFelledTreesBackAsReplaced) {
    const TreeHealth trees[] = {{0, 3, 0}, {1, -2, 0}, {4, 0, 1}};
    // Health below zero is written as 0.
    EXPECT_EQ(ToTreesText(trees), "0-3-0,1-0-0,4-0-1");
    // Health 0 marks a felled tree, which comes back as replaced. A missing third number reads as
    // -1, and the unreadable health x reads as 0, so that tree counts as felled too.
    EXPECT_THAT(FromTreesText("0-3-0,1-0-0,5-3,6-x-0"),
                ElementsAre(TreeHealth{0, 3, 0}, TreeHealth{1, 0, 1}, TreeHealth{5, 3, -1},
                            TreeHealth{6, 0, 1}));
    EXPECT_THAT(FromTreesText(""), ElementsAre());
}

}  // namespace
}  // namespace rebloom
