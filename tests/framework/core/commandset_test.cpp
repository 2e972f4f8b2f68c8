/*
 * Checks that TCommandSet tracks commands 0 to 255 individually, reports larger ones as present
 * whatever was done to them, and combines sets with the usual operators.
 */
#include "framework/core/commandset.h"
#include <gtest/gtest.h>

namespace {
TEST(CommandSet, OnlyCommandsUpTo255CanBeDisabled) {
    TCommandSet s;
    s.enableAll();
    for (int cmd : {0, 1, 100, 255, 256, 1000, 65535}) {
        s.disableCmd(cmd);
        EXPECT_EQ(s.has(cmd), cmd > 255) << cmd;
        s.enableCmd(cmd);
        EXPECT_TRUE(s.has(cmd)) << cmd;
    }
    EXPECT_TRUE(TCommandSet().has(300)) << "even in an empty set";
    EXPECT_FALSE(TCommandSet().has(-1));
}

TEST(CommandSet, SetsCombineByUnionIntersectionAndDifference) {
    TCommandSet a, b;
    a += 1;
    a += 2;
    b += 2;
    b += 3;
    EXPECT_TRUE((a | b).has(1) && (a | b).has(3));
    EXPECT_TRUE((a & b).has(2));
    EXPECT_FALSE((a & b).has(1));
    // {1, 2} less {2, 3} leaves {1}; subtracting the single command 1 then empties it.
    TCommandSet c = a;
    c -= b;
    EXPECT_TRUE(c.has(1));
    EXPECT_FALSE(c.has(2));
    c -= 1;
    EXPECT_TRUE(c.isEmpty());
    EXPECT_EQ(a, a | TCommandSet());
    EXPECT_NE(a, b);
}
} // namespace
