#pragma once
#include "framework/screen/screen.h"
#include "framework/views/group.h"
#include "framework/views/window.h"
#include <vector>

// The windows of a group whose frame the screen shows in the active double line: a window
// counts when a cell of its top row that no view in front of it covers holds a double-line
// character. Windows whose whole top row is covered are not seen, so tests keep each one's
// top row in sight.
inline std::vector<TWindow*> windowsDrawnActive(TGroup* g) {
    auto covered = [g](TView* w, TPoint p) {
        for (TView* f = g->first(); f && f != w; f = f->nextView())
            if ((f->state & sfVisible) && f->getBounds().contains(p)) return true;
        return false;
    };
    std::vector<TWindow*> active;
    for (TView* v = g->first(); v; v = v->nextView()) {
        auto* w = dynamic_cast<TWindow*>(v);
        if (!w || !(w->state & sfVisible)) continue;
        for (int x = w->origin.x; x < w->origin.x + w->size.x; ++x) {
            TPoint p{x, w->origin.y};
            TPoint s = g->makeGlobal(p);
            if (covered(w, p) || s.x < 0 || s.y < 0 || s.x >= TScreen::buffer->width() ||
                s.y >= TScreen::buffer->height())
                continue;
            uchar c = cellChar(TScreen::at(s.x, s.y));
            if (c == 0xC9 || c == 0xCD || c == 0xBB) {
                active.push_back(w);
                break;
            }
        }
    }
    return active;
}
