// The bytes real terminals send (recorded ones, and the Linux console's from terminfo and its
// keymap; see terminal_keys/*.txt and docs/terminals.md), each with the event it must give.
#include "framework/events/input_decoder.h"
#include "tests/support/key_code.h"
#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {
struct Row {
    std::string input; // the recorder's name: "alt+x", "ctrl+F5", "mouse click 1"
    std::string bytes;
};

// "\e[1;5A" and "\x1b" style escapes back to bytes.
std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
        } else if (s[i + 1] == 'e') {
            out += '\x1b';
            ++i;
        } else {
            out += char(std::stoi(s.substr(i + 2, 2), nullptr, 16));
            i += 3;
        }
    }
    return out;
}

std::vector<Row> recorded(const std::string& terminal) {
    std::ifstream in(std::string(TERMINAL_KEYS_DIR) + "/" + terminal + ".txt");
    std::vector<Row> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        rows.push_back({line.substr(0, tab), unescape(line.substr(tab + 1))});
    }
    return rows;
}

// The PC key each named key must give.
std::map<std::string, Key> expectedKeys() {
    std::map<std::string, Key> keys = {
        {"alt+a", {kbAltA, kbAltShift}},
        {"alt+x", {kbAltX, kbAltShift}},
        {"alt+o", {kbAltO, kbAltShift}},
        {"alt+shift+x", {kbAltX, kbAltShift}},
        {"alt+1", {kbAlt1, kbAltShift}},
        {"alt+0", {kbAlt0, kbAltShift}},
        {"alt+minus", {kbAltMinus, kbAltShift}},
        {"alt+space", {kbAltSpace, kbAltShift}},
        {"Escape", {kbEsc, 0}},
        {"Tab", {kbTab, 0}},
        {"shift+Tab", {kbShiftTab, kbShift}},
        {"BackSpace", {kbBack, 0}},
        {"Return", {kbEnter, 0}},
        {"ctrl+a", {kbCtrlA, kbCtrlShift}},
        {"ctrl+z", {kbCtrlZ, kbCtrlShift}},
        // Non-ASCII text stays text: the code page 437 characters.
        {"eacute", {0x82, 0}},
        {"odiaeresis", {0x94, 0}},
    };
    const ushort plain[] = {kbF1, kbF2, kbF3, kbF4,  kbF5,  kbF6,
                            kbF7, kbF8, kbF9, kbF10, kbF11, kbF12};
    const ushort shifted[] = {kbShiftF1, kbShiftF2, kbShiftF3, kbShiftF4,  kbShiftF5,  kbShiftF6,
                              kbShiftF7, kbShiftF8, kbShiftF9, kbShiftF10, kbShiftF11, kbShiftF12};
    const ushort ctrl[] = {kbCtrlF1, kbCtrlF2, kbCtrlF3, kbCtrlF4,  kbCtrlF5,  kbCtrlF6,
                           kbCtrlF7, kbCtrlF8, kbCtrlF9, kbCtrlF10, kbCtrlF11, kbCtrlF12};
    const ushort alt[] = {kbAltF1, kbAltF2, kbAltF3, kbAltF4,  kbAltF5,  kbAltF6,
                          kbAltF7, kbAltF8, kbAltF9, kbAltF10, kbAltF11, kbAltF12};
    for (int n = 0; n < 12; ++n) {
        std::string f = "F" + std::to_string(n + 1);
        keys[f] = {plain[n], 0};
        keys["shift+" + f] = {shifted[n], kbShift};
        keys["ctrl+" + f] = {ctrl[n], kbCtrlShift};
        keys["alt+" + f] = {alt[n], kbAltShift};
    }
    // Plain, Shift, Ctrl, Alt: where the PC has no code of its own the plain one stands.
    struct Editing {
        const char* name;
        ushort plain, shift, ctrl;
    };
    const Editing editing[] = {
        {"Up", kbUp, kbUp, kbUp},
        {"Down", kbDown, kbDown, kbDown},
        {"Left", kbLeft, kbLeft, kbCtrlLeft},
        {"Right", kbRight, kbRight, kbCtrlRight},
        {"Home", kbHome, kbHome, kbCtrlHome},
        {"End", kbEnd, kbEnd, kbCtrlEnd},
        {"Insert", kbIns, kbShiftIns, kbCtrlIns},
        {"Delete", kbDel, kbShiftDel, kbCtrlDel},
        {"Prior", kbPgUp, kbPgUp, kbCtrlPgUp},
        {"Next", kbPgDn, kbPgDn, kbCtrlPgDn},
    };
    for (const Editing& e : editing) {
        keys[e.name] = {e.plain, 0};
        keys[std::string("shift+") + e.name] = {e.shift, kbShift};
        keys[std::string("ctrl+") + e.name] = {e.ctrl, kbCtrlShift};
        keys[std::string("alt+") + e.name] = {e.plain, kbAltShift};
    }
    return keys;
}

std::vector<TEvent> decode(const std::string& bytes) {
    TInputDecoder d;
    TTimeUs now = 1000;
    d.feed(bytes, now);
    d.advance(now + TInputDecoder::defaultEscTimeoutUs);
    std::vector<TEvent> events;
    for (TEvent e; d.next(e);)
        events.push_back(e);
    return events;
}

// A mouse row: the events its report must give, at the cell the first report names.
void expectMouse(const std::string& terminal, const Row& row) {
    std::vector<TEvent> events = decode(row.bytes);
    int code = 0, x = 0, y = 0;
    char final = 0;
    ASSERT_EQ(std::sscanf(row.bytes.c_str(), "\x1b[<%d;%d;%d%c", &code, &x, &y, &final), 4);
    ASSERT_FALSE(events.empty()) << terminal << " " << row.input;
    EXPECT_EQ(events[0].mouse.where, (TPoint{x - 1, y - 1})) << terminal << " " << row.input;
    std::vector<std::pair<ushort, uchar>> got;
    for (const TEvent& e : events)
        got.push_back({e.what, e.what == evMouseWheel ? e.mouse.wheel : e.mouse.buttons});
    using Events = std::vector<std::pair<ushort, uchar>>;
    const std::map<std::string, Events> expected = {
        {"mouse click 1", {{evMouseDown, mbLeftButton}, {evMouseUp, 0}}},
        {"mouse click 3", {{evMouseDown, mbRightButton}, {evMouseUp, 0}}},
        {"mouse click 4", {{evMouseWheel, mwUp}}},
        {"mouse click 5", {{evMouseWheel, mwDown}}},
    };
    Events want = expected.at(row.input);
    // tmux keeps the right button's press for itself (its own menu) and passes the release.
    if (terminal == "tmux" && row.input == "mouse click 3") want = {{evMouseUp, 0}};
    EXPECT_EQ(got, want) << terminal << " " << row.input;
}

class RecordedTerminal : public testing::TestWithParam<const char*> {};

TEST_P(RecordedTerminal, EveryInputGivesItsEvent) {
    const std::string terminal = GetParam();
    std::map<std::string, Key> keys = expectedKeys();
    // rxvt and the Linux console send Shift+F1 and Shift+F2 as F11 and F12, with the same
    // bytes: nothing tells them apart.
    if (terminal == "urxvt" || terminal == "linux") {
        keys["shift+F1"] = {kbF11, 0};
        keys["shift+F2"] = {kbF12, 0};
    }
    // st sends Ctrl+Home and Alt+Home as Home, and Alt with Insert, Delete, End, PgUp and PgDn
    // as the plain key; Ctrl+Delete as CSI M, which begins an X10 mouse report.
    if (terminal == "st") {
        for (const char* plain : {"Home", "End", "Insert", "Delete", "Prior", "Next"})
            keys[std::string("alt+") + plain] = keys.at(plain);
        keys["ctrl+Home"] = keys.at("Home");
        keys.erase("ctrl+Delete");
    }
    std::vector<Row> rows = recorded(terminal);
    ASSERT_GE(rows.size(), 50u) << terminal;
    for (const Row& row : rows) {
        if (row.bytes.empty()) continue; // the terminal kept the key
        if (!keys.count(row.input) && row.input.rfind("mouse ", 0) != 0) continue; // no key
        if (row.input.rfind("mouse ", 0) == 0) {
            expectMouse(terminal, row);
            continue;
        }
        std::vector<TEvent> events = decode(row.bytes);
        ASSERT_EQ(events.size(), 1u) << terminal << " " << row.input;
        ASSERT_EQ(events[0].what, evKeyDown) << terminal << " " << row.input;
        Key got{events[0].keyDown.keyCode, events[0].keyDown.controlKeyState};
        EXPECT_EQ(got, keys.at(row.input)) << terminal << " " << row.input;
    }
}

INSTANTIATE_TEST_SUITE_P(Terminals, RecordedTerminal,
                         testing::Values("xterm", "xterm-mse", "urxvt", "st", "mlterm", "vte",
                                         "tmux", "linux"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });
} // namespace
