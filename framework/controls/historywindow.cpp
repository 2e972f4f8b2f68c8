/*
 * Wraps a history viewer in a window with a frame and passes on the string focused in it. The
 * constructor builds the viewer through initViewer, and getSelection needs it to exist.
 */
#include "framework/controls/historywindow.h"
#include "framework/controls/historyviewer.h"
#include "framework/views/class_palettes.h"
#include "framework/views/scrollbar.h"

namespace {
constexpr char cpHistoryWindow[] = "\x13\x13\x15\x18\x19\x13\x14";
} // namespace

THistoryWindow::THistoryWindow(const TRect& bounds, ushort historyId)
    : TWindow(bounds, nullptr, wnNoNumber) {
    flags = wfClose;
    viewer = initViewer(getExtent(), this, historyId);
    if (viewer) insert(viewer);
}

TPalette& THistoryWindow::getPalette() const {
    return classPalette(cpHistoryWindow);
}

void THistoryWindow::getSelection(char* dest) {
    // The 255 includes the terminator, so dest needs 255 bytes.
    viewer->getText(dest, viewer->focused, 255);
}

THistoryViewer* THistoryWindow::initViewer(TRect r, TWindow* win, ushort historyId) {
    // One cell less on each side leaves the frame and the bars on it uncovered.
    r.grow(-1, -1);
    return new THistoryViewer(r, win->standardScrollBar(sbHorizontal | sbHandleKeyboard),
                              win->standardScrollBar(sbVertical | sbHandleKeyboard), historyId);
}
