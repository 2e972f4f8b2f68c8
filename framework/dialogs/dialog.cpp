/*
 * Gives a window the behaviour of a dialog: keys become commands, and closing commands end a modal
 * run. Esc and Enter are not acted on directly but queued as new events, so they take the same
 * path as a pressed button. The stream methods add nothing to the window's record.
 */
#include "framework/dialogs/dialog.h"
#include "framework/streams/objstrm.h"

TDialog::TDialog(const TRect& bounds, const char* aTitle)
    : TWindowInit(&TDialog::initFrame), TWindow(bounds, aTitle, wnNoNumber) {
    growMode = 0;
    flags = wfMove | wfClose;
    palette = dpGrayDialog;
}

void TDialog::handleEvent(TEvent& event) {
    // The window and its controls see the event first, so a key that one of them clears does not
    // reach the Esc and Enter handling below.
    TWindow::handleEvent(event);
    switch (event.what) {
    case evKeyDown:
        if (event.keyDown.keyCode == kbEsc) {
            TEvent cancel = commandEvent(cmCancel);
            putEvent(cancel);
            clearEvent(event);
        } else if (event.keyDown.keyCode == kbEnter) {
            TEvent pressDefault = commandEvent(cmDefault, nullptr, evBroadcast);
            putEvent(pressDefault);
            clearEvent(event);
        }
        break;
    case evCommand:
        switch (event.message.command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
            // A dialog that is not modal has no run to end, so the command stays uncleared.
            if (state & sfModal) {
                endModal(event.message.command);
                clearEvent(event);
            }
            break;
        }
        break;
    }
}

Boolean TDialog::valid(ushort command) {
    return command == cmCancel ? True : TGroup::valid(command);
}

// The record of TDialog is the TWindow record.
const char* const TDialog::name = "TDialog";

TStreamable* TDialog::build() {
    return new TDialog(streamableInit);
}

TStreamableClass RDialog(TDialog::name, TDialog::build, streamableOffset<TDialog>());

TDialog::TDialog(StreamableInit s) : TWindowInit(nullptr), TWindow(s) {}

void TDialog::write(opstream& os) {
    TWindow::write(os);
}

void* TDialog::read(ipstream& is) {
    TWindow::read(is);
    return this;
}
