#pragma once
#include "framework/menus/menuview.h"

// The horizontal menu across the top of the application. It sees every event before the
// focused view (ofPreProcess), so Alt+letters and hot keys work from anywhere. Owns its menu.
class TMenuBar : public TMenuView {
public:
    TMenuBar(const TRect& bounds, TMenu* aMenu);
    TMenuBar(const TRect& bounds, TSubMenu& aMenu);
    explicit TMenuBar(StreamableInit);
    ~TMenuBar() override;

    void draw() override;
    TRect getItemRect(TMenuItem* item) override;

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;
};
