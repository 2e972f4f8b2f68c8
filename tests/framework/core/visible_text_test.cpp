#include "framework/core/visible_text.h"
#include <gtest/gtest.h>

namespace {

TEST(VisibleText, ControlsAndBrokenBytesShowAsEscapesAndCharactersStay) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"huedemo.RSC", "huedemo.RSC"},
        // A title-setting sequence: nothing of it may reach the terminal raw.
        {"/R\x1b]0;pwned\a.RSC", "/R\\x1b]0;pwned\\x07.RSC"},
        {"tab\tnew\nline\rdel\x7f", "tab\\x09new\\x0aline\\x0ddel\\x7f"},
        {"a b \xc3\xbc\xe2\x82\xac\xe6\xbc\xa2.CFG", "a b \xc3\xbc\xe2\x82\xac\xe6\xbc\xa2.CFG"},
        // CSI as a C1 control, in UTF-8 and as the raw byte of an 8-bit terminal.
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b31m"},
        {"\x9b"
         "31m",
         "\\x9b31m"},
        // Cut short, overlong, a surrogate, beyond U+10FFFF.
        {"end\xe2\x82", "end\\xe2\\x82"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(visibleText(c.text), c.shown) << c.shown;
}

// A terminal of one byte a character takes 0x80-0x9F for C1 controls, also inside what would
// be a UTF-8 character: "ě" is c4 9b, a CSI there.
TEST(VisibleText, ForATerminalOfOneByteACharacterEveryByteFrom0x80IsEscaped) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"huedemo.RSC", "huedemo.RSC"},
        {"\xc4\x9b"
         "31m.CFG",
         "\\xc4\\x9b31m.CFG"},
        {"caf\xe9\x1b[2J", "caf\\xe9\\x1b[2J"},
        {"\x9b\xa0\xff", "\\x9b\\xa0\\xff"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(visibleText(c.text, false), c.shown) << c.shown;
}

} // namespace
