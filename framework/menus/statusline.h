#pragma once
#include "framework/views/view.h"

// One key of a status line: shown as text with "~key~" highlighted; an item without text is
// not shown but its key still works. Owns its text.
class TStatusItem {
public:
    TStatusItem(const char* aText, ushort aKeyCode, ushort aCommand, TStatusItem* aNext = nullptr);
    TStatusItem(const TStatusItem&) = delete;
    TStatusItem& operator=(const TStatusItem&) = delete;
    ~TStatusItem();

    TStatusItem* next = nullptr;
    char* text = nullptr;
    ushort keyCode = 0;
    ushort command = 0;
};

// The items shown while the help context lies in min..max. Owns its items.
class TStatusDef {
public:
    TStatusDef(ushort aMin, ushort aMax, TStatusItem* someItems = nullptr,
               TStatusDef* aNext = nullptr);
    TStatusDef(const TStatusDef&) = delete;
    TStatusDef& operator=(const TStatusDef&) = delete;
    ~TStatusDef();

    TStatusDef* next = nullptr;
    ushort min = 0;
    ushort max = 0;
    TStatusItem* items = nullptr;
};

// Construction by chaining: *new TStatusDef(0, 0xFFFF) + *new TStatusItem(...) + ...
// Adding an item appends it to the last definition; adding a definition chains it.
TStatusDef& operator+(TStatusDef& s1, TStatusItem& s2);
TStatusDef& operator+(TStatusDef& s1, TStatusDef& s2);

// The bottom line: the items of the definition that covers the current help context.
// TProgram::getEvent hands it keys and clicks on it before anyone else, so its keys work
// everywhere, also while a menu is open. Owns its definitions.
//
// Palette (6 entries, application entries 2-7): 1 normal text, 2 disabled text, 3 shortcut,
// 4 selected (pressed) item, 5 selected disabled, 6 selected shortcut.
class TStatusLine : public TView {
public:
    TStatusLine(const TRect& bounds, TStatusDef& aDefs);
    explicit TStatusLine(StreamableInit);
    ~TStatusLine() override;

    void draw() override;
    TPalette& getPalette() const override;
    // Keys of the shown items become their commands (when enabled); a click tracks the item
    // under the mouse and sends its command on release.
    void handleEvent(TEvent& event) override;
    // A hint for the help context (none by default).
    virtual const char* hint(ushort aHelpCtx);
    // Chooses the definition for the current help context; redraws when it changed.
    void update();

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    TStatusDef* defs = nullptr;
    TStatusItem* items = nullptr;

protected:
    void findItems();

private:
    void drawSelect(TStatusItem* selected);
    TStatusItem* itemMouseIsIn(TPoint mouse);
    void trackClick(TEvent& event);
};
