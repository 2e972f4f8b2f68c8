/*
 * Opens message boxes inside a running application and checks what they draw and which command
 * they return. Each test stores a call to messageBox in app.showBox, queues cmTestShowBox to
 * trigger it, and queues idle stages that look at the screen and press the closing key while the
 * box is open. Nothing happens until run(), after which app.boxResults holds what the box
 * returned.
 */
#include "framework/dialogs/msgbox.h"
#include "framework/menus/menubar.h"
#include "tests/framework/controls/scripted_app.h"
#include <string>
#include <vector>

namespace {
// The box is 40 x 9, centred on the desktop's 80 x 23 and run on the application: columns
// 20-59, rows 7-15; its title on row 7, the text from row 9 at column 23, the buttons on row 13.
constexpr int boxX = 20, titleRow = 7, textRow = 9, buttonRow = 13;

struct BoxCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits and underscores.
    const char* name;
    ushort options;
    const char* title;
    std::vector<std::string> buttons; // left to right
    ushort key;
    ushort result;
};

class MessageBoxTest : public ScriptedAppTest, public ::testing::WithParamInterface<BoxCase> {
protected:
    MessageBoxTest() : ScriptedAppTest(true) {}
    static std::string row(int y) { return MemoryTerminal::text(boxX, y, 40); }
    static bool contains(const std::string& s, const std::string& part) {
        return s.find(part) != std::string::npos;
    }
};

TEST_P(MessageBoxTest, ShowsTitleTextAndButtonsAndReturnsTheClosingCommand) {
    const BoxCase& c = GetParam();
    app.showBox = [&] {
        // The literal is split because a hex escape takes every hex digit that follows: joined up,
        // the C and e of "Centred" would become part of \x03, the mark that centres the line.
        return messageBox("\x03"
                          "Centred text",
                          c.options);
    };
    term.command(cmTestShowBox);
    thenAtIdle([&] {
        EXPECT_TRUE(contains(row(titleRow), std::string(" ") + c.title + " ")) << row(titleRow);
        // The text area is 35 columns wide and the text 12, which leaves 23: 11 before it and, as
        // the odd column goes to the right, 12 after.
        EXPECT_EQ(row(textRow).substr(3, 35),
                  std::string(11, ' ') + "Centred text" + std::string(12, ' '));
        EXPECT_EQ(MemoryTerminal::attrAt(boxX + 4, textRow), 31 + 6) << "a gray dialog's text";
        std::string buttons = row(buttonRow);
        size_t at = 0;
        for (const std::string& b : c.buttons) {
            size_t found = buttons.find(b, at);
            EXPECT_NE(found, std::string::npos) << b << " in " << buttons;
            // The next search starts behind the label just found, so the labels must appear in the
            // order given. A missing one leaves the position alone, and the others are still
            // looked for.
            at = found == std::string::npos ? at : found + b.size();
        }
        term.key(c.key);
    });
    run();
    EXPECT_EQ(app.boxResults, std::vector<ushort>{c.result});
    EXPECT_FALSE(contains(MemoryTerminal::row(titleRow), c.title)) << "the box is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageBoxTest,
    ::testing::Values(
        BoxCase{"ErrorOkByEnter", mfError | mfOKButton, "Error", {"OK"}, kbEnter, cmOK},
        BoxCase{"WarningNoByLetter",
                mfWarning | mfYesButton | mfNoButton,
                "Warning",
                {"Yes", "No"},
                'n',
                cmNo},
        BoxCase{"InformationEscCancels",
                mfInformation | mfOKButton | mfCancelButton,
                "Information",
                {"OK", "Cancel"},
                kbEsc,
                cmCancel},
        BoxCase{"ConfirmYesByAltLetter",
                mfConfirmation | mfYesNoCancel,
                "Confirm",
                {"Yes", "No", "Cancel"},
                kbAltY,
                cmYes},
        BoxCase{"EnterPressesTheFirstButton",
                mfConfirmation | mfYesNoCancel,
                "Confirm",
                {"Yes", "No", "Cancel"},
                kbEnter,
                cmYes}),
    [](const auto& info) { return std::string(info.param.name); });

// A suite for tests without a parameter: they share row() and contains() but must not call
// GetParam().
class MessageBoxRun : public MessageBoxTest {};

TEST_F(MessageBoxRun, FormatsItsTextAndRunsOnTheApplicationIgnoringMenuCommands) {
    app.showBox = [&] {
        return messageBox(mfError | mfOKButton, "Could not open %s: %d", "demo.cfg", 2);
    };
    term.command(cmTestShowBox);
    thenAtIdle([&] {
        // Columns 3 to 25 of the box hold the 23 characters up to the end of the file name, which
        // shows that %s was filled in.
        EXPECT_EQ(row(textRow).substr(3, 23), "Could not open demo.cfg");
        EXPECT_NE(app.current, TProgram::deskTop) << "modal on the application";
        term.command(cmMenu); // as the application's idle puts it when no window is open
        term.key(kbF10);
    });
    thenAtIdle([&] {
        // The stage after the key press sees its effect: the menu bar was not activated and the
        // box is still open.
        EXPECT_FALSE(TProgram::menuBar->getState(sfSelected));
        EXPECT_TRUE(contains(row(titleRow), "Error"));
        term.key(kbEnter);
    });
    run();
    EXPECT_EQ(app.boxResults, std::vector<ushort>{cmOK});
    // Neither cmMenu nor F10 left a command for the application to handle.
    EXPECT_TRUE(app.commands.empty());
}
} // namespace
