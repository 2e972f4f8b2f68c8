/*
 * Checks TRect's arithmetic, its empty state and its point test. The second corner lies outside
 * the rectangle, so a width is b.x - a.x and equal coordinates mean empty.
 */
#include "framework/core/rect.h"
#include "tests/support/printers.h"
#include <functional>
#include <gtest/gtest.h>

namespace {
TEST(Rect, OperationsChangeTheCornersInPlace) {
    struct Case {
        const char* what;
        std::function<void(TRect&)> apply;
        TRect expected;
    };
    const TRect start(2, 3, 10, 8);
    // Intersecting takes the larger first corner and the smaller second one: (2,3,10,8) with
    // (5,0,20,5) gives (5,3,10,5). The chained case moves to (3,4,11,9) and then shrinks to
    // (4,5,10,8), which needs move to return the rectangle itself.
    const Case cases[] = {
        {"move", [](TRect& r) { r.move(3, -1); }, TRect(5, 2, 13, 7)},
        {"grow", [](TRect& r) { r.grow(1, 2); }, TRect(1, 1, 11, 10)},
        {"shrink", [](TRect& r) { r.grow(-2, -1); }, TRect(4, 4, 8, 7)},
        {"intersect overlapping", [](TRect& r) { r.intersect(TRect(5, 0, 20, 5)); },
         TRect(5, 3, 10, 5)},
        {"intersect inside", [](TRect& r) { r.intersect(TRect(3, 4, 4, 5)); }, TRect(3, 4, 4, 5)},
        {"Union", [](TRect& r) { r.Union(TRect(0, 5, 4, 12)); }, TRect(0, 3, 10, 12)},
        {"chained", [](TRect& r) { r.move(1, 1).grow(-1, -1); }, TRect(4, 5, 10, 8)},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, since the operations change it in place.
        TRect r = start;
        c.apply(r);
        EXPECT_EQ(r, c.expected) << c.what;
    }
}

TEST(Rect, DisjointRectanglesIntersectInAnEmptyOne) {
    TRect r(0, 0, 5, 5);
    r.intersect(TRect(6, 6, 9, 9));
    EXPECT_TRUE(r.isEmpty());
    EXPECT_TRUE(TRect(3, 3, 3, 9).isEmpty()); // no width
    EXPECT_FALSE(TRect(3, 3, 4, 4).isEmpty());
}

TEST(Rect, ContainsItsFirstCornerButNotItsSecond) {
    // Columns 2 to 9 and rows 3 to 7 are inside.
    const TRect r(2, 3, 10, 8);
    EXPECT_TRUE(r.contains({2, 3}));
    EXPECT_TRUE(r.contains({9, 7}));
    EXPECT_FALSE(r.contains({10, 7}));
    EXPECT_FALSE(r.contains({9, 8}));
    EXPECT_FALSE(r.contains({1, 5}));
    EXPECT_TRUE(r == TRect(TPoint{2, 3}, TPoint{10, 8}));
    EXPECT_TRUE(r != TRect(2, 3, 10, 9));
}
} // namespace
