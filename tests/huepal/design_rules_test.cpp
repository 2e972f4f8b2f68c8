// check's rules beside contrast, on hand-made schemes: a shortcut letter on another
// background than its control's text, and a control whose background merges with its
// dialog's under a vision; fix mends both.
#include "tests/huepal/huepal_fixture.h"

namespace {

// The gray dialog's buttons Black on Green, their shortcut Blue on LightGray; its inside
// LightGray and its clusters on Cyan.
TConfiguration handMade() {
    // An attribute byte holds the background in its high hex digit and the text colour in its low
    // one: 0x71 is Blue (1) on LightGray (7). The 0 picks AllColor, and the number after it is the
    // entry as huepal prints it.
    TConfiguration c = clean();
    for (int button : {41, 42, 43})
        c = with(c, 0, button, 0x20);
    c = with(c, 0, 45, 0x71);
    c = with(c, 0, 33, 0x70);
    c = with(c, 0, 47, 0x30);
    c = with(c, 0, 48, 0x30);
    // The cluster's shortcut shares Cyan with entries 47 and 48, so the shortcut rule finds
    // nothing here and the buttons' entry 45 stays its only case.
    return with(c, 0, 49, 0x31);
}

TEST_F(Huepal, CheckFlagsAShortcutOnAnotherBackgroundThanItsControl) {
    save("scheme.CFG", handMade());
    // Without --vision the Cyan clusters count as distinct from the LightGray frame, so the
    // shortcut is the one finding. The suggestion keeps the letter's Blue and takes the button's
    // background: 71 becomes 21.
    const THuepalRun run = huepal({"check", "scheme.CFG"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "AllColor 45 Gray Dialog Box / Button shortcut key: shortcut on another "
                       "background, Blue on LightGray (71) in Gray Dialog Box / Normal button, "
                       "Black on Green (20); try Blue on Green (21)\n");
    // One entry serves the normal and the selected label: the state that differs moves.
    save("labels.CFG", with(with(with(clean(), 0, 38, 0x70), 0, 39, 0x1F), 0, 40, 0x74));
    // Entry 40 (74) matches the normal label 70 but not the selected label 1F. Moving the letter
    // to Blue would break the normal label, so the suggestion moves entry 39 to LightGray instead,
    // with a text colour that differs from entry 38's.
    EXPECT_EQ(huepal({"check", "labels.CFG"}).out,
              "AllColor 40 Gray Dialog Box / Label shortcut key: shortcut on another background, "
              "Red on LightGray (74) in Gray Dialog Box / Selected label, White on Blue (1F); try "
              "Gray Dialog Box / Selected label DarkGray on LightGray (78), as the letter's entry "
              "serves other states on its background\n");
    const THuepalRun extended = huepal({"check", "labels.CFG", "--variant", "x"});
    EXPECT_NE(extended.out.find("AllColor 138 Gray Dialog Box / Selected label shortcut key: "
                                "shortcut on another background, White on Black (0F) in Gray "
                                "Dialog Box / Selected label, White on Blue (1F)"),
              std::string::npos)
        << "huedemox gives the selected label a shortcut entry of its own\n"
        << extended.out;
}

TEST_F(Huepal, CheckFlagsAreasThatMergeUnderAVision) {
    // With 0x21 the shortcut stands on the buttons' Green, which leaves the merging areas as the
    // only possible finding.
    save("scheme.CFG", with(handMade(), 0, 45, 0x21));
    EXPECT_EQ(huepal({"check", "scheme.CFG"}).out, "") << "Cyan and LightGray stand apart";
    const THuepalRun run = huepal({"check", "scheme.CFG", "--vision", "protanopia"});
    EXPECT_EQ(run.status, 1);
    // Entries 48 and 49 must follow entry 47 to the new background: a shortcut left at 31 would
    // stand on another background than its cluster at B0.
    EXPECT_EQ(run.out, "AllColor 47 Gray Dialog Box / Cluster normal: merges with Gray Dialog Box "
                       "/ Frame active under protanopia, Black on Cyan (30) on Black on LightGray "
                       "(70), colour difference 6.1 below 10.0; try Black on LightCyan (B0), "
                       "with Gray Dialog Box / Cluster selected Black on LightCyan (B0), Gray "
                       "Dialog Box / Cluster shortcut Blue on LightCyan (B1)\n");
    // The measured 6.1 is below the 10.0 applied above but not below 5, so the same scheme now
    // passes.
    EXPECT_EQ(
        huepal({"check", "scheme.CFG", "--vision", "protanopia", "--merge-distance", "5"}).status,
        0);
    EXPECT_EQ(huepal({"check", "scheme.CFG", "--merge-distance", "x"}).status, 2);
}

TEST_F(Huepal, FixMendsShortcutsAndMergingAreasSoThatCheckFindsNothing) {
    save("scheme.CFG", handMade());
    const THuepalRun run =
        huepal({"fix", "scheme.CFG", "--vision", "normal,protanopia", "-o", "fixed.CFG"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The button letter moves alone, as its control keeps its background, while the cluster moves
    // as three entries, each line naming the one that made it move.
    EXPECT_EQ(run.out, "AllColor 45 Gray Dialog Box / Button shortcut key: Blue on LightGray (71) "
                       "-> Blue on Green (21), onto the background of AllColor 41 Gray Dialog "
                       "Box / Normal button\n"
                       "AllColor 47 Gray Dialog Box / Cluster normal: Black on Cyan (30) -> Black "
                       "on LightCyan (B0), as it merged with AllColor 33 Gray Dialog Box / Frame "
                       "active under protanopia\n"
                       "AllColor 48 Gray Dialog Box / Cluster selected: Black on Cyan (30) -> "
                       "Black on LightCyan (B0), moves with AllColor 47 Gray Dialog Box / Cluster "
                       "normal\n"
                       "AllColor 49 Gray Dialog Box / Cluster shortcut: Blue on Cyan (31) -> Blue "
                       "on LightCyan (B1), moves with AllColor 47 Gray Dialog Box / Cluster "
                       "normal\n");
    // The check repeats fix's visions, since a scheme that passes under normal sight alone may
    // still merge under protanopia.
    const THuepalRun check = huepal({"check", "fixed.CFG", "--vision", "normal,protanopia"});
    EXPECT_EQ(check.status, 0);
    EXPECT_EQ(check.out, "");
}

} // namespace
