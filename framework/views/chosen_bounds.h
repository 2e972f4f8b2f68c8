#pragma once
#include "framework/core/rect.h"

// The bounds last chosen for a view (by whoever made it, its user or the program) and its
// owner's size at that moment. A change of the owner's size derives the view's bounds from
// this choice, never from the bounds it showed before, so that no sequence of sizes wears
// anything away: back at the first size, every view is where it was chosen to be.
class TChosenBounds {
public:
    // Bounds that differ from the ones derived last were chosen since, when the owner had
    // ownerSize.
    void notice(const TRect& shown, TPoint ownerSize) {
        if (known && shown == derived) return;
        chosen = shown;
        chosenOwnerSize = ownerSize;
        known = true;
    }
    void derivedAs(const TRect& shown) { derived = shown; }

    const TRect& bounds() const { return chosen; }
    TPoint ownerSize() const { return chosenOwnerSize; }

private:
    TRect chosen, derived;
    TPoint chosenOwnerSize;
    bool known = false;
};
