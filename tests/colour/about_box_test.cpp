// The "AboutBox" resource as the deliverable's resource file holds it, and as it shows.
#include "colour/colortext.h"
#include "framework/controls/button.h"
#include "framework/dialogs/dialog.h"
#include "framework/views/frame.h"
#include "tests/colour/demo_app.h"
#include "tests/support/printers.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Members are initialised in declaration order, so demo stands before about: the application is
// there before its resources are asked for the dialog. The fixture does not destroy the dialog.
// The first two tests do so as their last step, and the third inserts it in the desktop instead.
class AboutBox : public ::testing::Test {
protected:
    DemoApp demo;
    TDialog* about = TPaletteDemoApp::resources()->get<TDialog>("AboutBox");
};

TEST_F(AboutBox, IsTheGrayCentredDialogWithItsThreeViews) {
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->getBounds(), TRect(0, 0, 46, 11));
    EXPECT_STREQ(about->title, "About");
    EXPECT_EQ(about->palette, dpGrayDialog);
    EXPECT_EQ(about->flags, wfMove | wfClose);
    EXPECT_EQ(about->number, wnNoNumber);
    EXPECT_TRUE(about->state & sfShadow);
    EXPECT_EQ(about->options & ofCentered, ofCentered);

    // first() is the frontmost view and nextView() the one behind it, so the test follows the
    // chain button, text, frame, and a null after the frame proves there is no fourth view. Each
    // cast checks the class as well as the presence.
    auto* button = dynamic_cast<TButton*>(about->first());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getBounds(), TRect(17, 8, 29, 10));
    EXPECT_STREQ(button->title, "O~K~");
    EXPECT_EQ(button->command, cmOK);
    EXPECT_EQ(button->flags, bfDefault);
    EXPECT_TRUE(button->options & ofCenterX);
    EXPECT_EQ(about->current, button);

    auto* text = dynamic_cast<TColorText*>(button->nextView());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getBounds(), TRect(1, 1, 45, 7));
    EXPECT_EQ(text->textColor, 1);

    auto* frame = dynamic_cast<TFrame*>(text->nextView());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getBounds(), TRect(0, 0, 46, 11));
    EXPECT_EQ(about->frame, frame);
    EXPECT_EQ(frame->nextView(), nullptr);
    TObject::destroy(about);
}

TEST_F(AboutBox, TextIsFiveLinesWithTheirCentringMarks) {
    ASSERT_NE(about, nullptr);
    auto* text = dynamic_cast<TColorText*>(about->first()->nextView());
    ASSERT_NE(text, nullptr);
    const std::string s = text->text;
    const std::string head = "\n\x03HUEKIT/TINTREV Changes Demo\n\x03\n\x03";
    ASSERT_EQ(s.substr(0, head.size()), head);
    // The credit line and the contact line: each marked, each ended, each fits the width.
    const std::string rest = s.substr(head.size());
    const size_t creditEnd = rest.find('\n');
    ASSERT_NE(creditEnd, std::string::npos);
    ASSERT_EQ(rest[creditEnd + 1], '\x03');
    const std::string credit = rest.substr(0, creditEnd);
    // Skips the line end and the mark after the credit, and drops the final line end. With
    // "ab\n\x03cd\n" (7 characters, creditEnd 2) it starts at 4 and takes 7 - 2 - 3 = 2
    // characters, "cd".
    const std::string contact = rest.substr(creditEnd + 2, rest.size() - creditEnd - 3);
    EXPECT_EQ(rest.back(), '\n');
    for (const std::string& line : {credit, contact}) {
        EXPECT_NE(line.find("huedemo"), std::string::npos) << line;
        EXPECT_LE(line.size(), 44u) << line;
        EXPECT_EQ(line.find_first_of("\n\x03"), std::string::npos) << line;
    }
    TObject::destroy(about);
}

TEST_F(AboutBox, ShowsCentredOnTheDesktopInTheInformationColour) {
    ASSERT_NE(about, nullptr);
    TProgram::deskTop->insert(about);
    TScreen::flush();
    // Centred on the 80 x 23 desktop: column 17, desktop row 6 (screen row 7).
    EXPECT_EQ(about->getBounds(), TRect(17, 6, 63, 17));
    const uchar information = DemoApp::expectedAttr(145);
    const std::string title = "HUEKIT/TINTREV Changes Demo";
    // The title has 27 characters, so its indent is (44 - 27) / 2 = 8 and x is 26. The row adds
    // the desktop's start, the dialog's row, the text view's offset and the empty first line: 9.
    const int x = 17 + 1 + (44 - int(title.size())) / 2, y = 1 + 6 + 1 + 1;
    EXPECT_EQ(MemoryTerminal::text(x, y, int(title.size())), title);
    // The text view's whole rectangle, (1, 1, 45, 7) moved by the dialog's screen corner (17, 7),
    // so blank cells must have the colour too.
    for (int col = 18; col < 62; ++col)
        for (int row = 8; row < 14; ++row)
            ASSERT_EQ(MemoryTerminal::attrAt(col, row), information) << col << "," << row;
    EXPECT_NE(MemoryTerminal::text(17 + 17, 7 + 8, 12).find("OK"), std::string::npos);
}

} // namespace
