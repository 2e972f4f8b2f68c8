#pragma once
// An application for the tests of menus, controls and message boxes: a menu bar and a status
// line like a real program's, the commands that reach it recorded, and "stages" that run when
// the event loop finds no input (as idle), so that a test can look at the screen while a
// menu or a modal dialog is open and then queue the next input.
#include "framework/controls/button.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/program/application.h"
#include "framework/program/desktop.h"
#include "tests/support/memory_terminal.h"
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

enum : ushort {
    cmTestAbout = 100,
    cmTestBlue = 109,
    cmTestGray = 110,
    cmTestGrayDialog = 112,
    cmTestOther = 150,
    cmTestShowBox = 151,
};

class ScriptedApp : public TApplication {
public:
    // identityPalette: application entry i is the attribute i, so that an attribute on the
    // screen names the application entry it came from.
    explicit ScriptedApp(bool identityPalette = false)
        : TProgInit(&ScriptedApp::makeStatusLine, &ScriptedApp::makeMenuBar,
                    &TProgram::initDeskTop),
          identity(identityPalette) {}

    // Title columns on the bar: " \xF0 " 1-3, " Demo " 4-9, " Windows " 10-18.
    static TMenuBar* makeMenuBar(TRect r) {
        r.b.y = r.a.y + 1;
        return new TMenuBar(
            r,
            *new TSubMenu("~\xF0~", kbAltSpace) +
                *new TMenuItem("~A~bout...", cmTestAbout, kbNoKey) +
                *new TSubMenu("~D~emo", kbAltD) +
                *new TMenuItem("Insert ~B~lue Window", cmTestBlue, kbF2, hcNoContext, "F2") +
                *new TMenuItem("Insert ~G~ray Window", cmTestGray, kbAltF2, hcNoContext, "Alt+F2") +
                newLine() +
                *new TMenuItem("Insert Gray ~D~ialog Box", cmTestGrayDialog, kbF4, hcNoContext,
                               "F4") +
                newLine() + *new TMenuItem("~D~OS shell", cmDosShell, kbNoKey) +
                *new TMenuItem("~Q~uit", cmQuit, kbAltX, hcNoContext, "Alt+X") +
                *new TSubMenu("~W~indows", kbAltW) +
                *new TMenuItem("~Z~oom", cmZoom, kbF5, hcNoContext, "F5") +
                *new TMenuItem("~T~ile", cmTile, kbNoKey) +
                *new TMenuItem("~A~rrange", kbNoKey,
                               new TMenu(*new TMenuItem("~O~ther", cmTestOther, kbNoKey))));
    }

    // Help contexts 0-9: an invisible F10, "Alt+X Exit", "F1 Help"; from 10: "F9 Other".
    static TStatusLine* makeStatusLine(TRect r) {
        r.a.y = r.b.y - 1;
        return new TStatusLine(r, *new TStatusDef(0, 9) + *new TStatusItem(nullptr, kbF10, cmMenu) +
                                      *new TStatusItem("~Alt+X~ Exit", kbAltX, cmQuit) +
                                      *new TStatusItem("~F1~ Help", kbF1, cmHelp) +
                                      *new TStatusDef(10, 0xFFFF) +
                                      *new TStatusItem("~F9~ Other", kbF9, cmTestOther));
    }

    TPalette& getPalette() const override {
        if (!identity) return TApplication::getPalette();
        static TPalette palette = [] {
            char entries[135];
            for (int i = 0; i < 135; ++i)
                entries[i] = char(i + 1);
            return TPalette(entries, 135);
        }();
        return palette;
    }

    void idle() override {
        TApplication::idle();
        if (stages.empty()) return;
        auto stage = std::move(stages.front());
        stages.pop_front();
        stage();
    }

    void handleEvent(TEvent& event) override {
        TApplication::handleEvent(event);
        if (event.what != evCommand) return;
        if (event.message.command == cmTestShowBox && showBox) {
            clearEvent(event);
            boxResults.push_back(showBox());
            return;
        }
        commands.push_back(event.message.command);
        clearEvent(event);
    }

    bool identity;
    std::deque<std::function<void()>> stages;
    std::vector<ushort> commands;
    // Run on cmTestShowBox (for message boxes); its results are kept in order.
    std::function<ushort()> showBox;
    std::vector<ushort> boxResults;
};

// The memory terminal with a ScriptedApp on it, destroyed in the right order.
class ScriptedAppTest : public ::testing::Test {
protected:
    // Drawn again once the application is complete, in its own palette.
    explicit ScriptedAppTest(bool identityPalette = false) : app(identityPalette) { app.redraw(); }
    ~ScriptedAppTest() override { app.shutDown(); }

    // Queues what a stage does when the loop next runs out of input inside a modal view.
    void thenAtIdle(std::function<void()> stage) { app.stages.push_back(std::move(stage)); }
    void run() { term.run(app); }

    MemoryTerminal term;
    ScriptedApp app;
};
