/*
 * Runs real dialogs on an in-memory terminal to check how they end, pass data, move focus and
 * choose a palette. Input is queued on the terminal first; then execView or executeDialog runs a
 * modal dialog until a command ends it, while a modeless one is inserted into the application and
 * driven by term.run. Two small views take the place of controls: one turns the default broadcast
 * into a command, the other takes focus and carries an int as its data.
 */
#include "framework/dialogs/dialog.h"
#include "framework/program/application.h"
#include "framework/program/desktop.h"
#include "tests/support/memory_terminal.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
// A stand-in for the default button: takes the cmDefault broadcast and sends its command.
class DefaultPress : public TView {
public:
    DefaultPress(const TRect& r, ushort cmd) : TView(r), command(cmd) { eventMask |= evBroadcast; }
    void handleEvent(TEvent& event) override {
        TView::handleEvent(event);
        if (event.what == evBroadcast && event.message.command == cmDefault) {
            // The command is queued as a new event rather than handled here, so it reaches the
            // dialog by the ordinary route. Clearing the broadcast marks it as taken.
            TEvent e = commandEvent(command, this);
            putEvent(e);
            clearEvent(event);
        }
    }
    ushort command;
};

// A selectable field with one word of data, to show focus and the data record.
class Field : public TView {
public:
    explicit Field(const TRect& r) : TView(r) { options |= ofSelectable; }
    void handleEvent(TEvent& event) override {
        TView::handleEvent(event);
        if (event.what == evKeyDown && event.keyDown.keyCode == kbUp) {
            ++value;
            clearEvent(event);
        }
    }
    // The record passed to executeDialog must be an int when a Field is the one view with data,
    // since getData and setData cast the pointer without a check.
    ushort dataSize() override { return sizeof(int); }
    void getData(void* rec) override { *static_cast<int*>(rec) = value; }
    void setData(void* rec) override { value = *static_cast<int*>(rec); }
    int value = 0;
};

class Dialogs : public ::testing::Test {
protected:
    // Declared before the application, so the terminal is constructed first and destroyed last.
    MemoryTerminal term{60, 20};
    std::unique_ptr<TApplication> app = std::make_unique<TApplication>();

    TDialog* dialog() {
        auto* d = new TDialog(TRect(10, 3, 40, 12), "Dlg");
        d->insert(new DefaultPress(TRect(2, 6, 12, 7), cmOK));
        return d;
    }
};

TEST_F(Dialogs, KeysAndCommandsEndTheModalState) {
    struct Case {
        const char* name;
        TEvent input;
        ushort expected;
    };
    const Case cases[] = {
        {"Esc cancels", keyEvent(kbEsc), cmCancel},
        {"Enter presses the default button", keyEvent(kbEnter), cmOK},
        {"cmYes", commandEvent(cmYes), cmYes},
        {"cmNo", commandEvent(cmNo), cmNo},
        {"cmClose cancels a modal dialog", commandEvent(cmClose), cmCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Queued before the dialog runs, because execView returns only once the modal state has
        // ended.
        term.input().push(c.input);
        TDialog* d = dialog();
        EXPECT_EQ(app->deskTop->execView(d), c.expected);
        EXPECT_FALSE(d->getState(sfModal));
        // execView leaves the dialog to its caller, who may still look at its state and must then
        // destroy it.
        TObject::destroy(d);
    }
}

TEST_F(Dialogs, ModelessDialogIgnoresOkAndClosesOnCmClose) {
    TDialog* d = dialog();
    app->insertWindow(d);
    // The same command that ends a modal dialog leaves this one open and current; cmClose then
    // removes it from the desktop.
    term.command(cmOK);
    term.run(*app);
    EXPECT_EQ(app->deskTop->current, d);
    term.command(cmClose);
    term.run(*app);
    EXPECT_EQ(app->deskTop->current, nullptr);
}

TEST_F(Dialogs, ExecuteDialogFillsAndReadsTheDataRecordUnlessCancelled) {
    struct Case {
        ushort endKey;
        ushort result;
        int after;
    };
    // The record's 5 goes into the field and kbUp makes it 6. Enter ends with cmOK and writes 6
    // back; Esc ends with cmCancel, so the record stays 5.
    for (Case c : {Case{kbEnter, cmOK, 6}, Case{kbEsc, cmCancel, 5}}) {
        TDialog* d = dialog();
        d->insert(new Field(TRect(2, 2, 10, 3)));
        int record = 5;
        term.key(kbUp); // the field counts up while the dialog runs
        term.key(c.endKey);
        EXPECT_EQ(app->executeDialog(d, &record), c.result);
        EXPECT_EQ(record, c.after);
    }
}

TEST_F(Dialogs, ExecuteDialogRefusesAnInvalidDialog) {
    struct Refusing : TDialog {
        using TDialog::TDialog;
        // Fails only the cmValid check, the one asked about a dialog before it is run. No key is
        // queued here, so a dialog that did run would have nothing to end it.
        Boolean valid(ushort command) override { return command != cmValid; }
    };
    int record = 5;
    EXPECT_EQ(app->executeDialog(new Refusing(TRect(0, 0, 20, 6), "R"), &record), cmCancel);
    EXPECT_EQ(app->executeDialog(nullptr, &record), cmCancel);
    EXPECT_EQ(record, 5);
}

TEST_F(Dialogs, TabAndShiftTabMoveFocusInInsertionOrder) {
    auto* d = new TDialog(TRect(0, 0, 30, 10), "Dlg");
    Field* fields[3];
    for (int i = 0; i < 3; ++i)
        d->insert(fields[i] = new Field(TRect(2, 2 + i, 10, 3 + i)));
    d->selectNext(False); // from the last inserted on to the first, as dialogs start
    app->insertWindow(d);
    EXPECT_TRUE(fields[0]->getState(sfFocused));
    // The steps build on each other from field 0: Tab goes to 1, 2 and round to 0, then Shift+Tab
    // goes back round to 2 and on to 1.
    const struct {
        ushort key;
        int focused;
    } steps[] = {{kbTab, 1}, {kbTab, 2}, {kbTab, 0}, {kbShiftTab, 2}, {kbShiftTab, 1}};
    for (const auto& s : steps) {
        term.key(s.key);
        term.run(*app);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fields[i]->getState(sfFocused), i == s.focused) << "field " << i;
    }
}

TEST_F(Dialogs, TabAndShiftTabSkipHiddenAndDisabledViews) {
    auto* d = new TDialog(TRect(0, 0, 30, 10), "Dlg");
    Field* fields[4];
    for (int i = 0; i < 4; ++i)
        d->insert(fields[i] = new Field(TRect(2, 2 + i, 10, 3 + i)));
    d->selectNext(False);
    app->insertWindow(d);
    // With field 1 hidden and field 2 disabled, only 0 and 3 can take the focus, so each key in
    // either direction moves between these two.
    fields[1]->hide();
    fields[2]->setState(sfDisabled, True);
    fields[0]->select();
    const struct {
        ushort key;
        int focused;
    } steps[] = {{kbTab, 3}, {kbTab, 0}, {kbShiftTab, 3}, {kbShiftTab, 0}};
    for (const auto& s : steps) {
        term.key(s.key);
        term.run(*app);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(fields[i]->getState(sfFocused), i == s.focused) << "field " << i;
    }
}

TEST_F(Dialogs, PaletteFollowsThePaletteNumber) {
    struct Case {
        short palette;
        uchar first;
    };
    // The numbers 7 and -1 name no palette and fall back to the gray one.
    for (Case c : {Case{dpGrayDialog, 0x20}, Case{dpBlueDialog, 0x40}, Case{dpCyanDialog, 0x60},
                   Case{7, 0x20}, Case{-1, 0x20}}) {
        TDialog d(TRect(0, 0, 20, 6), "D");
        d.palette = c.palette;
        const TPalette& p = d.getPalette();
        ASSERT_EQ(p.length(), 32);
        EXPECT_EQ(p[1], c.first) << c.palette;
        // Entries count from 1, so the last of 32 is first + 31: for the blue dialog 0x40 + 31 =
        // 0x5F, just below the cyan dialog's 0x60.
        EXPECT_EQ(p[32], c.first + 31) << c.palette;
        // The dialog is a local variable, so it is shut down in place; TObject::destroy would also
        // delete it.
        d.shutDown();
    }
}

TEST_F(Dialogs, DialogIsMovableClosableAndCastsAShadow) {
    TDialog d(TRect(0, 0, 20, 6), "D");
    EXPECT_EQ(d.flags, wfMove | wfClose);
    EXPECT_TRUE(d.getState(sfShadow));
    EXPECT_TRUE(d.valid(cmCancel));
    d.shutDown();
}
} // namespace
