#pragma once
#include "framework/menus/menuview.h"

// A framed drop-down box of menu items, with a shadow. Its size follows from the items; it
// is placed inside the given bounds (moved left or up when it would not fit).
class TMenuBox : public TMenuView {
public:
    TMenuBox(const TRect& bounds, TMenu* aMenu, TMenuView* aParentMenu);

    void draw() override;
    TRect getItemRect(TMenuItem* item) override;
};
