/*
 * Stands in for a terminal in tests. The constructor installs a memory display and an event source
 * in TScreen, the input methods put events on that source's queue, and run feeds them to the
 * program and flushes the screen. The text and attribute readers then look at TScreen's cells, so
 * a test queues input, calls run, and only then reads.
 */
#include "tests/support/memory_terminal.h"
#include "framework/program/program.h"

MemoryTerminal::MemoryTerminal(int width, int height, ushort mode,
                               std::unique_ptr<TMemoryEventSource> source) {
    // The member initialisers have already put the new context in charge, so the hook reads the
    // old state through before and writes into the new one.
    if (carryOver) carryOver(before);
    auto d = std::make_unique<TMemoryDisplay>(width, height, mode);
    auto e = source ? std::move(source) : std::make_unique<TMemoryEventSource>();
    // The plain pointers are taken before ownership moves to TScreen. They are for use only while
    // TScreen holds the two objects.
    display = d.get();
    events = e.get();
    TScreen::install(std::move(d), std::move(e));
    TScreen::resume();
    TScreen::setVideoMode(mode);
}

MemoryTerminal::~MemoryTerminal() {
    TScreen::suspend();
    TScreen::uninstall();
}

std::string MemoryTerminal::row(int y) {
    return text(0, y, TScreen::buffer->width());
}

std::string MemoryTerminal::text(int x, int y, int width) {
    std::string s;
    for (int i = x; i < x + width; ++i)
        s += char(charAt(i, y));
    return s;
}

uchar MemoryTerminal::charAt(int x, int y) {
    return cellChar(TScreen::at(x, y));
}

uchar MemoryTerminal::attrAt(int x, int y) {
    return cellAttr(TScreen::at(x, y));
}

void MemoryTerminal::key(ushort keyCode, ushort shift) {
    events->pushKey(keyCode, shift);
}

void MemoryTerminal::command(ushort cmd, void* info) {
    events->push(commandEvent(cmd, info));
}

void MemoryTerminal::mouse(ushort what, int x, int y, uchar buttons, ushort flags, uchar wheel,
                           ushort shift) {
    TEvent e;
    e.what = what;
    e.mouse.where = {x, y};
    e.mouse.buttons = buttons;
    e.mouse.eventFlags = flags;
    e.mouse.controlKeyState = shift;
    e.mouse.wheel = wheel;
    events->push(e);
}

void MemoryTerminal::mouseDown(int x, int y, bool doubleClick, uchar buttons) {
    mouse(evMouseDown, x, y, buttons, doubleClick ? meDoubleClick : 0);
}

void MemoryTerminal::mouseMove(int x, int y, uchar buttons) {
    mouse(evMouseMove, x, y, buttons, meMouseMoved);
}

void MemoryTerminal::mouseAuto(int x, int y, uchar buttons) {
    mouse(evMouseAuto, x, y, buttons, 0);
}

void MemoryTerminal::mouseUp(int x, int y) {
    mouse(evMouseUp, x, y, 0, 0);
}

void MemoryTerminal::wheel(int x, int y, uchar direction, ushort shift) {
    mouse(evMouseWheel, x, y, 0, 0, direction, shift);
}

void MemoryTerminal::click(int x, int y, bool doubleClick) {
    mouseDown(x, y, doubleClick);
    mouseUp(x, y);
}

void MemoryTerminal::drag(TPoint from, TPoint to) {
    mouseDown(from.x, from.y);
    TPoint p = from;
    // Each move goes one cell nearer on both axes until one is level: from (2, 1) to (5, 2) it
    // visits (3, 2), (4, 2) and (5, 2). With equal ends there is no move, just a press and a
    // release.
    while (p != to) {
        p.x += (to.x > p.x) - (to.x < p.x);
        p.y += (to.y > p.y) - (to.y < p.y);
        mouseMove(p.x, p.y);
    }
    mouseUp(to.x, to.y);
}

void MemoryTerminal::run(TProgram& program) {
    // An event put back by a handler waits in pending, not in the queue, so both must be empty.
    // Events queued during handling are delivered in the same call.
    while (!events->queue.empty() || TProgram::pending->what != evNothing) {
        TEvent e;
        program.getEvent(e);
        if (e.what != evNothing) program.handleEvent(e);
    }
    TScreen::flush();
}
