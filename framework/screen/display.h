#pragma once
#include "framework/core/point.h"
#include "framework/core/types.h"
#include "framework/screen/damage.h"

struct TCursor {
    TPoint pos;
    bool visible = false;
    bool insert = false; // block shape in insert mode, underline otherwise
};

// What shows the screen's cells: the terminal, or memory in tests. Knows nothing of views.
class TDisplay {
public:
    virtual ~TDisplay() = default;
    // Cells available (columns, rows); the screen is shrunk to fit.
    virtual TPoint size() const = 0;
    // The video mode that fits the display at start-up (smMono / smCO80, plus smFont8x8).
    virtual ushort startupMode() const = 0;
    // Takes the display over (alternate screen, raw input, mouse on).
    virtual void acquire() = 0;
    // Gives it back as it was found; clears the normal screen when clear is set.
    virtual void release(bool clear) = 0;
    // The video mode in force: smMono means no colours are sent.
    virtual void setMode(ushort mode) = 0;
    // Shows width x height cells, row by row. whole: repaint everything, not a diff; else
    // only the cells in damage can differ from the last frame.
    virtual void render(const ushort* cells, int width, int height, const TCursor& cursor,
                        bool whole, const TDamage& damage) = 0;
};
