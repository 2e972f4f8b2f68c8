#pragma once
#include "framework/views/group.h"

class TBackground;

// Holds the function that makes the desktop's background; a virtual base of TDeskTop.
class TDeskInit {
public:
    TDeskInit();
    explicit TDeskInit(TBackground* (*cBackground)(TRect));

protected:
    TBackground* (*createBackground)(TRect);
};

// The area between the menu bar and the status line that holds the windows, in front of its
// background. Arranges its windows (tile, cascade) and cycles through them (cmNext, cmPrev).
// Its palette is empty: its views' colours pass to the application unchanged.
class TDeskTop : public TGroup, public virtual TDeskInit {
public:
    explicit TDeskTop(const TRect& bounds);
    explicit TDeskTop(StreamableInit);
    void shutDown() override;

    void handleEvent(TEvent& event) override;

    // Places the visible ofTileable views side by side in a near-square grid filling r.
    void tile(const TRect& r);
    // Places the visible ofTileable views in r, each one cell down and right of the one behind.
    void cascade(const TRect& r);
    // Called when r is too small for tile or cascade; does nothing by default.
    virtual void tileError();
    static TBackground* initBackground(TRect r);

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    TBackground* background = nullptr;
    // Tile puts more columns than rows when true; more rows by default.
    Boolean tileColumnsFirst = False;

    static constexpr char defaultBkgrnd = '\xB0';
};
