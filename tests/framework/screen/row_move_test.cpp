#include "framework/screen/row_move.h"
#include "tests/support/case_names.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
constexpr int width = 4;
constexpr ushort blank = makeCell(' ', 0x10);

// One letter per row stands for a row of that letter; '.' for a blank row.
std::vector<ushort> frame(const std::string& rows) {
    std::vector<ushort> cells;
    for (char c : rows)
        cells.insert(cells.end(), width, c == '.' ? blank : makeCell(uchar(c), 0x1F));
    return cells;
}

struct MoveCase {
    const char* name;
    const char* shown;
    const char* next;
    int top, bottom, shift; // shift 0: no move
};

class RowMoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(RowMoveTest, FindsTheRegionAndApplyingItGivesTheFrameAsFarAsMoved) {
    const MoveCase& c = GetParam();
    std::vector<ushort> shown = frame(c.shown), next = frame(c.next);
    int last = int(std::string(c.shown).size()) - 1;
    TRowMove m = findRowMove(shown.data(), next.data(), width, 0, last, blank);
    EXPECT_EQ(m.shift, c.shift);
    if (!c.shift) return;
    EXPECT_EQ(m.top, c.top);
    EXPECT_EQ(m.bottom, c.bottom);
    applyRowMove(m, shown.data(), width, blank);
    int moved = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        moved += shown[i] == next[i];
    EXPECT_GT(moved, int(shown.size()) - 2 * width) << "at most one row left to write";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowMoveTest,
    testing::Values(MoveCase{"WholeScreenUpByOne", "abcdefgh", "bcdefghi", 0, 7, -1},
                    MoveCase{"DownByOne", "abcdefgh", "xabcdefg", 0, 7, 1},
                    MoveCase{"UpByThreeBlanksComeIn", "abcdefgh", "defgh...", 0, 7, -3},
                    MoveCase{"ARegionBetweenFixedRows", "AabcdefZ", "AbcdefgZ", 1, 6, -1},
                    MoveCase{"RowsReorderedAreNoBlock", "abcdefgh", "hgfedcba", 0, 0, 0},
                    MoveCase{"OneRowChanged", "abcdefgh", "abcxefgh", 0, 0, 0},
                    MoveCase{"AllChanged", "aaaaaaaa", "bbbbbbbb", 0, 0, 0},
                    MoveCase{"TooLittleToPayForAMove", "ab", "bc", 0, 0, 0},
                    MoveCase{"BlankRowsVoteForNothing", "....abcd", "...abcd.", 0, 7, -1}),
    namedByCase);

// Rows that moved with the block but differ a little (a scroll bar's arrow beside the text)
// join the region, so that the move covers them too.
TEST(RowMove, RowsThatMovedWithSmallChangesJoinTheRegion) {
    std::vector<ushort> shown = frame("Aabcdefg"), next = frame("Abcdefgh");
    next[size_t(1 * width + 3)] = makeCell('^', 0x1F); // the top row's last cell: an arrow
    shown[size_t(1 * width + 3)] = makeCell('^', 0x1F);
    TRowMove m = findRowMove(shown.data(), next.data(), width, 0, 7, blank);
    EXPECT_EQ(m.shift, -1);
    EXPECT_EQ(m.top, 1);
    EXPECT_EQ(m.bottom, 7);
}
} // namespace
