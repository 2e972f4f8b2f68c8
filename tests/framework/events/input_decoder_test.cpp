/*
 * Feeds raw terminal bytes to a TInputDecoder and checks the key and mouse events, shift states
 * and deadlines that come out. Time is a plain number handed to feed and advance, so nothing
 * sleeps and a timeout can be tested to the microsecond. Key tests mostly go through decodeKeys:
 * feed, drain, move the clock by the ESC timeout, drain again, keep the keys. The keyCases table
 * is run both whole and cut in two at each inner byte, so a new row also tests reads that end in
 * mid-sequence. Mouse tests compare the flat copies made by mouseOf or read the TEvent directly.
 */
#include "framework/events/input_decoder.h"
#include "tests/support/key_code.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// Everything the decoder hands out, after feeding and letting the ESC timeout pass.
std::vector<TEvent> decodeAll(TInputDecoder& d, TTimeUs& now) {
    std::vector<TEvent> out;
    TEvent e;
    // Takes what is already complete before the clock moves; an ESC still waiting comes out in the
    // second drain, behind it in the same list.
    while (d.next(e))
        out.push_back(e);
    // The caller's clock moves too, as now is a reference. Exactly the timeout is enough, since an
    // ESC is due at its deadline and not one microsecond later.
    now += TInputDecoder::defaultEscTimeoutUs;
    d.advance(now);
    while (d.next(e))
        out.push_back(e);
    return out;
}

// Keeps the order of the key presses and passes over other kinds of events. The shift state goes
// with the code, because one code can stand for several modifier combinations.
std::vector<Key> keysOf(const std::vector<TEvent>& events) {
    std::vector<Key> keys;
    for (const TEvent& e : events)
        if (e.what == evKeyDown) keys.push_back({e.keyDown.keyCode, e.keyDown.controlKeyState});
    return keys;
}

// A new decoder for each call means no half-read sequence or setting carries over from the call
// before.
std::vector<Key> decodeKeys(std::string_view bytes, bool gluedEscape = false) {
    TInputDecoder d;
    d.setGluedEscape(gluedEscape);
    TTimeUs now = 1000;
    d.feed(bytes, now);
    return keysOf(decodeAll(d, now));
}

struct KeyCase {
    const char* what;
    // A plain literal ends at its first zero byte when it is converted, so a row cannot hold one
    // that way. A hex escape swallows the hex digits after it, which is why literals are split
    // before letters such as F, a and b, and why the digit 1 after ESC is written \x31.
    std::string bytes;
    std::vector<Key> keys;
};

// The modifier parameter is 1 plus Shift 1, Alt 2 and Ctrl 4. In ESC [15;7~ the 7 leaves 6, Alt
// and Ctrl: the code is kbAltF5, as a code names one modifier, while the shift state keeps both
// bits. Where no modified code exists the plain one stays, so ESC [1;2A is kbUp with kbShift. In a
// paste CR LF makes one Enter, and kbPaste marks the keys up to the end sequence.
const KeyCase keyCases[] = {
    {"plain letters", "aZ", {{'a', 0}, {'Z', 0}}},
    {"Enter, Tab, Backspace (DEL and ^H)",
     "\r\t\x7f\b",
     {{kbEnter, 0}, {kbTab, 0}, {kbBack, 0}, {kbBack, 0}}},
    {"Ctrl+letters",
     "\x01\x18\x1a",
     {{kbCtrlA, kbCtrlShift}, {kbCtrlX, kbCtrlShift}, {kbCtrlZ, kbCtrlShift}}},
    {"lone Esc after the timeout", "\x1b", {{kbEsc, 0}}},
    {"Esc Esc is two Esc keys", "\x1b\x1b", {{kbEsc, 0}, {kbEsc, 0}}},
    {"ESC before a special key is Alt (rxvt)",
     "\x1b\x1b[12~\x1b\x1bOA\x1b\x1b[[B",
     {{kbAltF2, kbAltShift}, {kbUp, kbAltShift}, {kbAltF2, kbAltShift}}},
    {"Esc before a paste", "\x1b\x1b[200~p\x1b[201~", {{kbEsc, 0}, {'p', kbPaste}}},
    {"Esc before Alt+letter", "\x1b\x1bx", {{kbEsc, 0}, {kbAltX, kbAltShift}}},
    {"Alt+letter as ESC prefix",
     "\x1bx\x1b"
     "F",
     {{kbAltX, kbAltShift}, {kbAltF, kbAltShift}}},
    {"Alt+Space", "\x1b ", {{kbAltSpace, kbAltShift}}},
    {"Alt+digit, minus, equal",
     "\x1b\x31\x1b-\x1b=",
     {{kbAlt1, kbAltShift}, {kbAltMinus, kbAltShift}, {kbAltEqual, kbAltShift}}},
    {"Alt+other character keeps the character", "\x1b/", {{'/', kbAltShift}}},
    {"arrows, CSI and SS3",
     "\x1b[A\x1b[B\x1bOC\x1bOD",
     {{kbUp, 0}, {kbDown, 0}, {kbRight, 0}, {kbLeft, 0}}},
    {"Home/End in every form",
     "\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
     {{kbHome, 0},
      {kbEnd, 0},
      {kbHome, 0},
      {kbEnd, 0},
      {kbHome, 0},
      {kbEnd, 0},
      {kbHome, 0},
      {kbEnd, 0}}},
    {"Ins Del PgUp PgDn",
     "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
     {{kbIns, 0}, {kbDel, 0}, {kbPgUp, 0}, {kbPgDn, 0}}},
    {"F1-F4 SS3 and CSI",
     "\x1bOP\x1bOS\x1b[11~\x1b[14~",
     {{kbF1, 0}, {kbF4, 0}, {kbF1, 0}, {kbF4, 0}}},
    {"F5-F12",
     "\x1b[15~\x1b[17~\x1b[21~\x1b[23~\x1b[24~",
     {{kbF5, 0}, {kbF6, 0}, {kbF10, 0}, {kbF11, 0}, {kbF12, 0}}},
    {"modified function keys take the PC codes",
     "\x1b[12;3~\x1b[12;5~\x1b[17;2~\x1b[15;5~\x1b[1;3R",
     {{kbAltF2, kbAltShift},
      {kbCtrlF2, kbCtrlShift},
      {kbShiftF6, kbShift},
      {kbCtrlF5, kbCtrlShift},
      {kbAltF3, kbAltShift}}},
    {"Alt wins over Ctrl, Ctrl over Shift",
     "\x1b[15;7~\x1b[15;6~",
     {{kbAltF5, kbAltShift | kbCtrlShift}, {kbCtrlF5, kbShift | kbCtrlShift}}},
    {"F11/F12 with modifiers",
     "\x1b[23;2~\x1b[24;5~\x1b[24;3~",
     {{kbShiftF11, kbShift}, {kbCtrlF12, kbCtrlShift}, {kbAltF12, kbAltShift}}},
    {"modified SS3 F1 forms", "\x1bO2P\x1bO1;5Q", {{kbShiftF1, kbShift}, {kbCtrlF2, kbCtrlShift}}},
    {"Ctrl+arrows and editing keys",
     "\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F\x1b[5;5~\x1b[6;5~",
     {{kbCtrlLeft, kbCtrlShift},
      {kbCtrlRight, kbCtrlShift},
      {kbCtrlHome, kbCtrlShift},
      {kbCtrlEnd, kbCtrlShift},
      {kbCtrlPgUp, kbCtrlShift},
      {kbCtrlPgDn, kbCtrlShift}}},
    {"Shift/Ctrl with Ins and Del",
     "\x1b[2;2~\x1b[2;5~\x1b[3;2~\x1b[3;5~",
     {{kbShiftIns, kbShift},
      {kbCtrlIns, kbCtrlShift},
      {kbShiftDel, kbShift},
      {kbCtrlDel, kbCtrlShift}}},
    {"Shift+arrow keeps the code, shift state differs", "\x1b[1;2A", {{kbUp, kbShift}}},
    {"rxvt finals $ ^ @",
     "\x1b[2$\x1b[3^\x1b[11^\x1b[12@",
     {{kbShiftIns, kbShift},
      {kbCtrlDel, kbCtrlShift},
      {kbCtrlF1, kbCtrlShift},
      {kbCtrlF2, kbShift | kbCtrlShift}}},
    {"rxvt shifted F keys and arrows",
     "\x1b[25~\x1b[34~\x1b[a\x1bOd",
     {{kbShiftF3, kbShift}, {kbShiftF10, kbShift}, {kbUp, kbShift}, {kbCtrlLeft, kbCtrlShift}}},
    {"Linux console F1-F5", "\x1b[[A\x1b[[E", {{kbF1, 0}, {kbF5, 0}}},
    {"Shift+Tab", "\x1b[Z", {{kbShiftTab, kbShift}}},
    {"keypad in application mode",
     "\x1bOM\x1bOk\x1bOm\x1bOq",
     {{kbEnter, 0}, {kbGrayPlus, 0}, {kbGrayMinus, 0}, {'1', 0}}},
    {"UTF-8 to code page 437", "\xc3\xa9\xe2\x96\x91\xc3\x9c", {{0x82, 0}, {0xB0, 0}, {0x9A, 0}}},
    {"UTF-8 without a CP437 glyph is a key of its own, to be refused",
     "\xe2\x82\xac"
     "a\x1b[200~\xe6\xbc\xa2\x1b[201~",
     {{kbNoGlyph, 0}, {'a', 0}, {kbNoGlyph, kbPaste}}},
    {"unknown sequences are swallowed whole",
     "\x1b[99~\x1b[?1;2c\x1b[I"
     "b",
     {{'b', 0}}},
    {"ESC [ alone is Alt+[", "\x1b[", {{'[', kbAltShift}}},
    {"a sequence broken by a control byte", "\x1b[1\r", {{kbEnter, 0}}},
    {"bracketed paste gives typed characters",
     "\x1b[200~a\r\nb\tc\x1b[201~d",
     {{'a', kbPaste},
      {kbEnter, kbPaste},
      {'b', kbPaste},
      {kbTab, kbPaste},
      {'c', kbPaste},
      {'d', 0}}},
    {"escape inside a paste is not a key", "\x1b[200~\x1bx\x1b[201~", {{'x', kbPaste}}},
};

TEST(InputDecoder, DecodesTheKeyTable) {
    for (const KeyCase& c : keyCases)
        EXPECT_EQ(decodeKeys(c.bytes), c.keys) << c.what;
}

// Covers a read boundary inside escape sequences, UTF-8 characters and paste marks alike. For ESC
// [ A the cuts are 1 and 2; a row of one byte has no inner cut and is skipped.
TEST(InputDecoder, EverySequenceDecodesTheSameSplitAtAnyByte) {
    for (const KeyCase& c : keyCases) {
        for (size_t cut = 1; cut < c.bytes.size(); ++cut) {
            TInputDecoder d;
            TTimeUs now = 1000;
            d.feed(std::string_view(c.bytes).substr(0, cut), now);
            now += 5; // well within the ESC timeout
            // Running the timer between the halves must not give up the bytes held so far. With
            // ESC [ A cut at 1, an ESC released here would give Esc, [ and A instead of Up.
            d.advance(now);
            d.feed(std::string_view(c.bytes).substr(cut), now);
            EXPECT_EQ(keysOf(decodeAll(d, now)), c.keys) << c.what << ", cut at " << cut;
        }
    }
}

// Recorded in GNU screen 4.09 (mouse reporting on) inside tmux 3.3a: Esc, then a key a moment
// later, arrive as one read. Where the rest is a complete key sequence it is Esc and that key;
// before a character it stays Alt, as screen sends Alt+letter the same way.
TEST(InputDecoder, InsideGnuScreenAnEscGluedToACompleteSequenceIsEscThenTheKey) {
    // The same bytes are decoded under both settings. With the setting on, ESC ESC [15;2~ is Esc,
    // then Shift+F5; with it off the first ESC adds Alt to the Shift of the parameter, so the code
    // is kbAltF5 and the state holds both bits. The last two rows expect the same keys either way.
    const struct {
        const char* what;
        std::string bytes;
        std::vector<Key> glued, alt; // inside screen, and elsewhere
    } cases[] = {
        {"Esc, F10", "\x1b\x1b[21~", {{kbEsc, 0}, {kbF10, 0}}, {{kbAltF10, kbAltShift}}},
        {"Esc, Up", "\x1b\x1b[A", {{kbEsc, 0}, {kbUp, 0}}, {{kbUp, kbAltShift}}},
        {"Esc, F1", "\x1b\x1bOP", {{kbEsc, 0}, {kbF1, 0}}, {{kbAltF1, kbAltShift}}},
        {"Esc, Del", "\x1b\x1b[3~", {{kbEsc, 0}, {kbDel, 0}}, {{kbDel, kbAltShift}}},
        {"Esc, Shift+F5",
         "\x1b\x1b[15;2~",
         {{kbEsc, 0}, {kbShiftF5, kbShift}},
         {{kbAltF5, kbShift | kbAltShift}}},
        {"Alt+x stays", "\x1bx", {{kbAltX, kbAltShift}}, {{kbAltX, kbAltShift}}},
        {"Esc, Alt+x",
         "\x1b\x1bx",
         {{kbEsc, 0}, {kbAltX, kbAltShift}},
         {{kbEsc, 0}, {kbAltX, kbAltShift}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeKeys(c.bytes, true), c.glued) << c.what;
        EXPECT_EQ(decodeKeys(c.bytes, false), c.alt) << c.what << ", outside screen";
        for (size_t cut = 1; cut < c.bytes.size(); ++cut) {
            TInputDecoder d;
            d.setGluedEscape(true);
            TTimeUs now = 1000;
            d.feed(std::string_view(c.bytes).substr(0, cut), now);
            // The setting must give the same keys when the bytes come in two reads, even when the
            // first holds nothing but the ESC. The clock then catches up, so that decodeAll counts
            // its timeout from the later read.
            d.feed(std::string_view(c.bytes).substr(cut), now + 5);
            now += 5;
            EXPECT_EQ(keysOf(decodeAll(d, now)), c.glued) << c.what << ", cut at " << cut;
        }
    }
}

TEST(InputDecoder, LoneEscWaitsAtMostTheTimeout) {
    TInputDecoder d;
    TEvent e;
    d.feed("\x1b", 100);
    EXPECT_FALSE(d.next(e));
    // The deadline is an absolute time on the clock passed to feed, not the time left to wait.
    EXPECT_EQ(d.deadline(), 100 + TInputDecoder::defaultEscTimeoutUs);
    // Tests both sides of the limit: one microsecond early gives nothing, the deadline itself
    // gives the key.
    d.advance(100 + TInputDecoder::defaultEscTimeoutUs - 1);
    EXPECT_FALSE(d.next(e));
    d.advance(100 + TInputDecoder::defaultEscTimeoutUs);
    ASSERT_TRUE(d.next(e));
    EXPECT_EQ(e.keyDown.keyCode, kbEsc);
    EXPECT_EQ(d.deadline(), -1); // nothing left to time
}

// The timeout is kept in microseconds: an ESC that arrived 0.9 ms into a millisecond still
// waits its full time and no more. ESCDELAY sets it in milliseconds.
TEST(InputDecoder, TheEscTimeoutIsKeptInMicrosecondsAndCanBeSet) {
    for (TTimeUs timeout : {TInputDecoder::defaultEscTimeoutUs, TTimeUs(100), TTimeUs(0)}) {
        TInputDecoder d;
        d.setEscTimeout(timeout);
        TEvent e;
        d.feed("\x1b", 1900);
        EXPECT_EQ(d.deadline(), 1900 + timeout);
        // A zero timeout makes the ESC due at the moment it arrived, 1900. The early check is left
        // out for it because 1899 would lie before the feed.
        if (timeout > 0) {
            d.advance(1900 + timeout - 1);
            EXPECT_FALSE(d.next(e)) << timeout;
        }
        d.advance(1900 + timeout);
        ASSERT_TRUE(d.next(e)) << timeout;
        EXPECT_EQ(e.keyDown.keyCode, kbEsc);
    }
}

// The value -1 means that there is nothing to time, as 0 is a valid time here. The three letters
// are still queued when the deadline is read: finished events waiting to be taken do not count as
// pending.
TEST(InputDecoder, NothingPendingMeansNoDeadline) {
    TInputDecoder d;
    EXPECT_EQ(d.deadline(), -1);
    d.feed("abc", 5);
    EXPECT_EQ(d.deadline(), -1);
}

// A flat copy of the compared mouse fields, so that whole lists can be checked with one ==. The
// wheel defaults to 0, which lets rows for buttons leave it out. The modifier state is not copied
// and has a test of its own.
struct Mouse {
    ushort what;
    int x, y;
    uchar buttons;
    ushort flags;
    uchar wheel = 0;
    // The defaulted operator takes in each member, so a field added to the struct is compared
    // without a change here; mouseOf must still fill it and the printer show it.
    friend bool operator==(const Mouse&, const Mouse&) = default;
};

// Lets gtest print a readable list when a comparison fails. The casts to int make the uchar fields
// come out as numbers instead of characters.
std::ostream& operator<<(std::ostream& os, const Mouse& m) {
    return os << "{what " << m.what << " at " << m.x << "," << m.y << " buttons " << int(m.buttons)
              << " flags " << m.flags << " wheel " << int(m.wheel) << "}";
}

std::vector<Mouse> mouseOf(const std::vector<TEvent>& events) {
    std::vector<Mouse> out;
    // evMouse is used as a mask that covers the several mouse event kinds. The wheel field is
    // copied for all of them, so a value left over in a press or release would fail the
    // comparison.
    for (const TEvent& e : events)
        if (e.what & evMouse)
            out.push_back({e.what, e.mouse.where.x, e.mouse.where.y, e.mouse.buttons,
                           e.mouse.eventFlags, e.mouse.wheel});
    return out;
}

TEST(InputDecoder, SgrMouseReportsPressDragReleaseWheel) {
    TInputDecoder d;
    TTimeUs now = 0;
    // SGR reports count cells from 1 and events from 0, so 5;3 becomes (4, 2). Code 0 is the left
    // button and 2 the right, 32 is added for motion, and 64 to 67 are the wheel directions. A
    // final M is a press and m a release, whose event shows no button held.
    d.feed("\x1b[<0;5;3M\x1b[<32;6;3M\x1b[<0;6;3m\x1b[<2;1;1M\x1b[<2;1;1m\x1b[<64;2;2M\x1b[<65;2;2M"
           "\x1b[<66;2;2M\x1b[<67;2;2M",
           now);
    std::vector<Mouse> expected = {
        {evMouseDown, 4, 2, mbLeftButton, 0},
        {evMouseMove, 5, 2, mbLeftButton, meMouseMoved},
        {evMouseUp, 5, 2, 0, 0},
        {evMouseDown, 0, 0, mbRightButton, 0},
        {evMouseUp, 0, 0, 0, 0},
        {evMouseWheel, 1, 1, 0, 0, mwUp},
        {evMouseWheel, 1, 1, 0, 0, mwDown},
        {evMouseWheel, 1, 1, 0, 0, mwLeft},
        {evMouseWheel, 1, 1, 0, 0, mwRight},
    };
    EXPECT_EQ(mouseOf(decodeAll(d, now)), expected);
}

TEST(InputDecoder, MouseModifiersBecomeTheShiftState) {
    TInputDecoder d;
    TEvent e;
    // The code 20 is 16 for Ctrl plus 4 for Shift plus 0 for the left button; 69 further down is
    // 65, wheel down, plus 4.
    d.feed("\x1b[<20;1;1M", 0); // Ctrl + Shift + left
    ASSERT_TRUE(d.next(e));
    EXPECT_EQ(e.mouse.controlKeyState, kbShift | kbCtrlShift);
    // The decoder keeps the modifiers of the last report itself, so they can be read after the
    // event has been taken.
    EXPECT_EQ(d.shiftState(), kbShift | kbCtrlShift);
    d.feed("\x1b[<69;1;1M", 0); // Shift + wheel down
    ASSERT_TRUE(d.next(e));
    EXPECT_EQ(e.what, evMouseWheel);
    EXPECT_EQ(e.mouse.wheel, mwDown);
    EXPECT_EQ(e.mouse.controlKeyState, kbShift);
}

// Each X10 value is one byte with 32 added, and cells count from 1: byte 42 is column 10, which
// becomes 9, and 37 becomes row 4. Button byte 35 is 3, a release that does not say which button,
// and 97 is 65, wheel down.
TEST(InputDecoder, LegacyX10MouseReports) {
    TInputDecoder d;
    TTimeUs now = 0;
    // press left at (0,0), release (button 3) at (9,4), wheel down
    d.feed(std::string("\x1b[M") + char(32) + char(33) + char(33) + "\x1b[M" + char(35) + char(42) +
               char(37) + "\x1b[M" + char(97) + char(33) + char(33),
           now);
    std::vector<Mouse> expected = {{evMouseDown, 0, 0, mbLeftButton, 0},
                                   {evMouseUp, 9, 4, 0, 0},
                                   {evMouseWheel, 0, 0, 0, 0, mwDown}};
    EXPECT_EQ(mouseOf(decodeAll(d, now)), expected);
}

TEST(InputDecoder, EscFollowedByAMouseReportGivesBoth) {
    TInputDecoder d;
    TTimeUs now = 0;
    // Before a key sequence such an ESC would mean Alt, but a mouse report is no key, so the ESC
    // stands alone even with the glued setting off.
    d.feed("\x1b\x1b[<0;3;4M", now);
    auto events = decodeAll(d, now);
    // The left button is still held when decodeAll moves the clock, so the count of two also
    // relies on the ESC timeout ending before the first auto-repeat is due.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].keyDown.keyCode, kbEsc);
    EXPECT_EQ(events[1].what, evMouseDown);
    EXPECT_EQ(events[1].mouse.where, (TPoint{2, 3}));
}

TEST(InputDecoder, DoubleClickNeedsSameButtonPlaceAndTime) {
    struct Click {
        const char* press;
        TTimeMs at;
        ushort flags;
    };
    // Each press is judged against the one before it. The fourth comes 1000 ms after the third and
    // starts over; the next two are only 100 ms apart but change the cell, then the button. The
    // last comes exactly doubleClickMs after its predecessor and still counts.
    const Click clicks[] = {
        {"\x1b[<0;1;1M", 0, 0},
        {"\x1b[<0;1;1M", 300, meDoubleClick},
        {"\x1b[<0;1;1M", 500, meTripleClick},
        {"\x1b[<0;1;1M", 1500, 0}, // too late
        {"\x1b[<0;2;1M", 1600, 0}, // elsewhere
        {"\x1b[<2;2;1M", 1700, 0}, // another button
        {"\x1b[<2;2;1M", 1700 + TMouseTracker::doubleClickMs, meDoubleClick},
    };
    TInputDecoder d;
    for (const Click& c : clicks) {
        // Click times are in milliseconds, while the decoder's clock runs in microseconds.
        d.feed(c.press, c.at * 1000);
        TEvent e;
        ASSERT_TRUE(d.next(e));
        EXPECT_EQ(e.mouse.eventFlags, c.flags) << "click at " << c.at;
        // In SGR form a release differs from its press only in the final letter, so M becomes m.
        std::string release = c.press;
        release.back() = 'm';
        d.feed(release, (c.at + 10) * 1000);
        // Empties the queue, so that the first event of the next round is its own press.
        while (d.next(e)) {
        }
    }
}

TEST(InputDecoder, MouseAutoRepeatsOnlyWhileAButtonIsHeld) {
    constexpr TTimeUs ms = 1000;
    TInputDecoder d;
    TEvent e;
    d.feed("\x1b[<0;4;2M", 0);
    ASSERT_TRUE(d.next(e));
    // The press at time 0 starts the longer first delay. After an auto event the deadline moves on
    // by autoRepeatMs instead.
    EXPECT_EQ(d.deadline(), TMouseTracker::autoDelayMs * ms);
    d.advance(TMouseTracker::autoDelayMs * ms - 1);
    EXPECT_FALSE(d.next(e));
    d.advance(TMouseTracker::autoDelayMs * ms);
    ASSERT_TRUE(d.next(e));
    EXPECT_EQ(e.what, evMouseAuto);
    EXPECT_EQ(e.mouse.where, (TPoint{3, 1}));
    EXPECT_EQ(e.mouse.buttons, mbLeftButton);
    EXPECT_EQ(d.deadline(), (TMouseTracker::autoDelayMs + TMouseTracker::autoRepeatMs) * ms);
    // A long sleep yields one auto event, not a burst.
    d.advance(5000 * ms);
    ASSERT_TRUE(d.next(e));
    EXPECT_FALSE(d.next(e));
    d.feed("\x1b[<0;4;2m", 5001 * ms);
    ASSERT_TRUE(d.next(e));
    EXPECT_EQ(e.what, evMouseUp);
    // With the button up nothing is left to repeat, so the timer is off again.
    EXPECT_EQ(d.deadline(), -1);
}

TEST(InputDecoder, OverlongAndGarbageInputIsDropped) {
    // The 200 digits and the final x must go as one sequence: if the decoder stopped halfway, the
    // remaining digits or the x would appear as typed keys before the q.
    std::string junk = "\x1b[" + std::string(200, '1') + "x";
    EXPECT_EQ(decodeKeys(junk + "q"), (std::vector<Key>{{'q', 0}}));
    // These bytes cannot occur in UTF-8 and give no key at all, unlike a valid character without a
    // glyph, which gives kbNoGlyph.
    EXPECT_EQ(decodeKeys("\xff\xfe"
                         "q"),
              (std::vector<Key>{{'q', 0}}));
}
} // namespace
