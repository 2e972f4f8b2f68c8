#include "framework/controls/button.h"
#include "framework/controls/label.h"
#include "framework/dialogs/dialog.h"
#include "framework/views/window.h"
#include "tests/framework/controls/scripted_app.h"
#include <cctype>

namespace {
enum : ushort { cmFirst = 201, cmSecond = 202, cmThird = 203, cmSwitchable = 120 };

// A selectable view that takes letters, as an input line does.
class LetterField : public TView {
public:
    // Without ofSelectable, select() could not give this view the focus.
    explicit LetterField(const TRect& r) : TView(r) { options |= ofSelectable; }
    void handleEvent(TEvent& event) override {
        TView::handleEvent(event);
        // Clearing the event keeps a plain letter from going on to the buttons and the label,
        // which would take it as a shortcut. Alt+letter carries no character code, so it fails
        // isalpha and still reaches them.
        if (event.what == evKeyDown && std::isalpha(event.keyDown.charScan.charCode))
            clearEvent(event);
    }
};

// A gray dialog at the desktop's top left (screen row 1) with four buttons, a view that
// takes letters, and a plain selectable view with a label. Colours through the identity
// application palette: dialog entry d is application entry 31+d.
class ButtonTest : public ScriptedAppTest {
protected:
    ButtonTest() : ScriptedAppTest(true) {
        // Done before the buttons exist, so the Disabled button starts out with sfDisabled and
        // needs no broadcast to learn it.
        TView::disableCommand(cmSwitchable);
        dialog = new TDialog(TRect(0, 0, 40, 14), "Buttons");
        dialog->insert(first = new TButton(TRect(2, 2, 14, 4), "~D~efault", cmFirst, bfDefault));
        dialog->insert(second = new TButton(TRect(16, 2, 28, 4), "~N~ormal", cmSecond, bfNormal));
        dialog->insert(off = new TButton(TRect(2, 5, 14, 7), "D~i~sabled", cmSwitchable, bfNormal));
        dialog->insert(third = new TButton(TRect(16, 5, 28, 7), "~O~ther", cmThird, bfNormal));
        dialog->insert(letters = new LetterField(TRect(2, 8, 12, 9)));
        // A bare view leaves Enter, Space and letters unhandled, so they stay available to the
        // buttons while it has the focus.
        dialog->insert(plain = new TView(TRect(14, 10, 24, 11)));
        plain->options |= ofSelectable;
        dialog->insert(label = new TLabel(TRect(2, 10, 12, 11), "~F~ield", plain));
        app.insertWindow(dialog);
        // Every test starts with the focus off the buttons, which leaves the default look with the
        // Default button.
        letters->select();
    }

    // Attribute of the first cell showing ch on the button's title row (screen coordinates).
    static uchar attrOf(TButton* b, char ch) {
        TPoint at = b->makeGlobal({0, 0});
        std::string row = MemoryTerminal::text(at.x, at.y, b->size.x);
        // Finds the first match only, so the characters passed in must not occur earlier in the
        // title row.
        size_t i = row.find(ch);
        // A missing character gives 0, which equals none of the expected attributes, so the check
        // fails instead of reading a wrong cell.
        return i == std::string::npos ? 0 : MemoryTerminal::attrAt(at.x + int(i), at.y);
    }
    static uchar faceAttr(TButton* b) {
        TPoint at = b->makeGlobal({1, 0});
        return MemoryTerminal::attrAt(at.x, at.y);
    }
    // Only queues the click; the caller must call run(). Column 3 lies on a button's face, clear
    // of the blank column 0.
    void clickOn(TView* v) {
        TPoint at = v->makeGlobal({3, 0});
        term.click(at.x, at.y);
    }

    TDialog* dialog;
    TButton *first, *second, *off, *third;
    TView* letters;
    TView* plain;
    TLabel* label;
};

// Button entries (text, shortcut): disabled (4,4); normal (1,5); in the active dialog the
// selected button (3,7) and the default one (2,6); the shadow 8. The standard palette maps
// the three shortcut entries to one dialog entry (14).
TEST_F(ButtonTest, LooksFollowTheStateWithTheirPaletteEntries) {
    struct Look {
        TButton* button;
        char text, shortcut;
        uchar textAttr, shortcutAttr;
    };
    auto check = [&](const char* when, std::initializer_list<Look> looks) {
        for (const Look& l : looks) {
            EXPECT_EQ(attrOf(l.button, l.text), l.textAttr) << when << ": " << l.button->title;
            EXPECT_EQ(attrOf(l.button, l.shortcut), l.shortcutAttr)
                << when << ": " << l.button->title;
        }
    };
    // The attributes are 31 plus the dialog entry: normal text 31+10=41, default 42, focused 43,
    // disabled 44, and shortcuts 31+14=45.
    check("a field focused", {{first, 'e', 'D', 42, 45},
                              {second, 'o', 'N', 41, 45},
                              {off, 's', 'i', 44, 44},
                              {third, 't', 'O', 41, 45}});
    // The focused button takes over the default, so Default falls from 42 to the normal 41 while
    // Other rises to 43.
    third->select();
    check("a button focused", {{first, 'e', 'D', 41, 45}, {third, 't', 'O', 43, 45}});
    // A newly inserted window becomes the active one, so the dialog loses its focused and default
    // colours without its own selection changing.
    auto* front = new TWindow(TRect(50, 5, 70, 10), "Front", wnNoNumber);
    app.insertWindow(front);
    check("dialog inactive", {{first, 'e', 'D', 41, 45}, {third, 't', 'O', 41, 45}});
    TObject::destroy(front);
    // With the front window gone the dialog is active again, and moving the focus off Other
    // returns the default to its owner.
    letters->select();
    check("the default button again", {{first, 'e', 'D', 42, 45}});
}

TEST_F(ButtonTest, DrawsItsOwnShadowAndShiftsIntoItWhilePressed) {
    TPoint at = second->makeGlobal({0, 0}); // (16, 3) on screen
    // Twelve columns: a blank one, ten for the face with the title centred, and the shadow's half
    // block in column 11.
    EXPECT_EQ(MemoryTerminal::text(at.x, at.y, 12), " " + std::string("  Normal  ") + "\xDC");
    EXPECT_EQ(MemoryTerminal::text(at.x, at.y + 1, 12), "  " + std::string(10, '\xDF'));
    for (int x : {0, 11})
        EXPECT_EQ(MemoryTerminal::attrAt(at.x + x, at.y), 46) << "shadow entry 8";
    EXPECT_EQ(MemoryTerminal::attrAt(at.x + 5, at.y + 1), 46);
    term.mouseDown(at.x + 4, at.y);
    // The button tracks the mouse itself while it is held, so the pressed look exists only in the
    // middle of run() and has to be checked from an idle callback.
    thenAtIdle([&] {
        // Pressed, the face moves one column right into the shadow's place and the shadow glyphs
        // vanish, as the next row shows.
        EXPECT_EQ(MemoryTerminal::text(at.x, at.y, 12), "  " + std::string("  Normal  "));
        EXPECT_EQ(MemoryTerminal::text(at.x, at.y + 1, 12), std::string(12, ' '));
        EXPECT_EQ(MemoryTerminal::attrAt(at.x + 1, at.y), 46);
        term.mouseMove(at.x + 4, at.y + 5); // off the button: shown up again
    });
    // Runs after the move queued by the first callback has been handled, so it sees the button up
    // again, then lets go outside it.
    thenAtIdle([&] {
        EXPECT_EQ(MemoryTerminal::charAt(at.x + 11, at.y), 0xDC);
        term.mouseUp(at.x + 4, at.y + 5);
    });
    run();
    EXPECT_TRUE(app.commands.empty()) << "released off the button";
    // The expected list holds one command, so it proves both that this click works and that the
    // next one is ignored.
    clickOn(second);
    term.click(at.x, at.y); // the shadow column takes no click
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{cmSecond});
}

// A click focuses the button before it acts: held, it is drawn as the selected button; after
// the click Space presses it, not the field that had the focus.
TEST_F(ButtonTest, AClickFocusesTheButtonFirst) {
    TPoint at = third->makeGlobal({0, 0});
    term.mouseDown(at.x + 4, at.y);
    thenAtIdle([&] {
        EXPECT_TRUE(third->getState(sfSelected));
        EXPECT_EQ(attrOf(third, 't'), 43) << "selected text while held";
        term.mouseUp(at.x + 4, at.y);
    });
    run();
    EXPECT_EQ(app.commands, std::vector<ushort>{cmThird});
    EXPECT_TRUE(third->getState(sfSelected));
    EXPECT_FALSE(letters->getState(sfSelected));
    term.key(' ');
    run();
    EXPECT_EQ(app.commands, (std::vector<ushort>{cmThird, cmThird}));
    clickOn(off);
    run();
    EXPECT_TRUE(third->getState(sfSelected)) << "a disabled button takes no focus";
}

// Which keys press which button, with the focus on a given view.
struct KeyCase {
    const char* name;
    int focus; // 0 the letter field, 1 the plain view, 2 the Other button
    ushort key;
    ushort expected; // 0: none
};

// ButtonTest is a plain fixture, so the parameter comes from WithParamInterface instead of
// TestWithParam.
class ButtonKeyTest : public ButtonTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ButtonKeyTest, PressesTheRightButton) {
    const KeyCase& c = GetParam();
    // The order must match the numbering described at KeyCase::focus.
    TView* focus[] = {letters, plain, third};
    focus[c.focus]->select();
    term.key(c.key);
    run();
    // Comparing whole lists catches a button pressed twice as well as a wrong one; an expected 0
    // becomes an empty list.
    std::vector<ushort> expected;
    if (c.expected != 0) expected.push_back(c.expected);
    EXPECT_EQ(app.commands, expected);
}

// Each case's name becomes part of the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Keys, ButtonKeyTest,
    ::testing::Values(KeyCase{"AltLetterFromAnywhere", 0, kbAltN, cmSecond},
                      KeyCase{"PlainLetterTakenByTheFocusedField", 0, 'n', 0},
                      KeyCase{"PlainLetterLeftByTheFocusedView", 1, 'n', cmSecond},
                      KeyCase{"UpperCaseLetterToo", 1, 'N', cmSecond},
                      KeyCase{"SpaceOnTheFocusedButton", 2, ' ', cmThird},
                      KeyCase{"EnterOnTheFocusedButton", 2, kbEnter, cmThird},
                      KeyCase{"EnterElsewhereMeansTheDefaultButton", 1, kbEnter, cmFirst},
                      KeyCase{"SpaceElsewhereNothing", 1, ' ', 0},
                      KeyCase{"DisabledButtonIgnoresItsShortcut", 1, kbAltI, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, FollowsItsCommandBetweenEnabledAndDisabled) {
    EXPECT_TRUE(off->getState(sfDisabled));
    clickOn(off);
    run();
    EXPECT_TRUE(app.commands.empty());
    // Enabling only changes the command set. The button keeps its old state until the broadcast
    // sent from idle() below.
    TView::enableCommand(cmSwitchable);
    app.idle(); // broadcasts cmCommandSetChanged
    EXPECT_FALSE(off->getState(sfDisabled));
    EXPECT_EQ(attrOf(off, 'i'), 45);
    term.key(kbAltI);
    clickOn(off);
    run();
    EXPECT_EQ(app.commands, (std::vector<ushort>{cmSwitchable, cmSwitchable}));
}

// Taking and returning the default happens within select() itself, so no run() is needed. At each
// step one of the two buttons holds it, never both.
TEST_F(ButtonTest, AFocusedButtonTakesTheDefaultAndGivesItBack) {
    EXPECT_TRUE(first->amDefault);
    second->select();
    EXPECT_FALSE(first->amDefault);
    EXPECT_TRUE(second->amDefault);
    plain->select();
    EXPECT_TRUE(first->amDefault);
    EXPECT_FALSE(second->amDefault);
}

TEST_F(ButtonTest, MarkersShowTheFocusedAndDefaultButtonsWhenColoursAreMissing) {
    TView::showMarkers = True;
    third->select();
    // The marker flag is read while drawing, so it must be on during this redraw. It is shared by
    // all views and goes back off at once; the cells already drawn stay for the checks.
    dialog->redraw();
    TView::showMarkers = False;
    TPoint at = third->makeGlobal({0, 0});
    EXPECT_EQ(MemoryTerminal::text(at.x, at.y, 12), " \xAF Other  \xAE ") << "no shadow glyphs";
    EXPECT_EQ(MemoryTerminal::text(at.x, at.y + 1, 12), std::string(12, ' '));
    TPoint d = first->makeGlobal({0, 0});
    EXPECT_EQ(MemoryTerminal::text(d.x + 1, d.y, 1), " ") << "no default while Other has it";
}

// A hidden button or label takes no shortcut, nor a label whose control is hidden or disabled.
TEST_F(ButtonTest, HiddenViewsAndLabelsOfHiddenControlsTakeNoShortcut) {
    // In each row, pressed says whether Alt+N still gives cmSecond, and labelled whether Alt+F or
    // a click on the label still focuses the plain view.
    const struct {
        const char* name;
        TView* hidden;
        Boolean disabled; // the labelled view
        bool pressed, labelled;
    } cases[] = {
        {"hidden button", second, False, false, true},
        {"hidden label", label, False, true, false},
        {"hidden control", plain, False, true, false},
        {"disabled control", nullptr, True, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hidden) c.hidden->hide();
        plain->setState(sfDisabled, c.disabled);
        // Takes the focus back from the plain view, or a success in the previous case would count
        // as one in this case.
        letters->select();
        term.key(kbAltN);
        term.key(kbAltF);
        TPoint at = label->makeGlobal({2, 0});
        term.click(at.x, at.y);
        run();
        EXPECT_EQ(app.commands, c.pressed ? std::vector<ushort>{cmSecond} : std::vector<ushort>{});
        EXPECT_EQ(bool(plain->getState(sfFocused)), c.labelled);
        // Commands, visibility and the disabled state are all put back, so no case depends on the
        // one before.
        app.commands.clear();
        if (c.hidden) c.hidden->show();
        plain->setState(sfDisabled, False);
    }
}

// Labels: normal (1,3) is dialog entries 7 and 9, selected (2,4) entries 8 and 9.
TEST_F(ButtonTest, LabelFocusesItsControlAndLightsWhileItHasTheFocus) {
    TPoint at = label->makeGlobal({0, 0});
    EXPECT_EQ(MemoryTerminal::text(at.x, at.y, 6), " Field");
    // 31 plus the dialog entry: shortcut 31+9=40, normal text 31+7=38, and selected text 31+8=39
    // below.
    EXPECT_EQ(MemoryTerminal::attrAt(at.x + 1, at.y), 40) << "shortcut, normal";
    EXPECT_EQ(MemoryTerminal::attrAt(at.x + 2, at.y), 38) << "text, normal";
    term.click(at.x + 3, at.y);
    run();
    EXPECT_TRUE(plain->getState(sfFocused));
    EXPECT_EQ(MemoryTerminal::attrAt(at.x + 1, at.y), 40) << "shortcut, selected";
    EXPECT_EQ(MemoryTerminal::attrAt(at.x + 2, at.y), 39) << "text, selected";

    letters->select();
    // The label goes dark as soon as its control loses the focus, without a run().
    EXPECT_EQ(MemoryTerminal::attrAt(at.x + 2, at.y), 38);
    term.key('f'); // taken by the letter field
    run();
    EXPECT_TRUE(letters->getState(sfFocused));
    term.key(kbAltF);
    run();
    EXPECT_TRUE(plain->getState(sfFocused));
    third->select();
    term.key('f'); // buttons leave letters alone
    run();
    EXPECT_TRUE(plain->getState(sfFocused));
}
} // namespace
