#pragma once
#include "framework/controls/statictext.h"

// The caption of a control: a click on it or its shortcut letter (with Alt, or alone when
// the focused control does not take letters) focuses the linked control while that control
// is shown and enabled, and it shows highlighted while that control has the focus.
//
// Palette (4 entries): 1 normal text, 2 selected text, 3 normal shortcut, 4 selected shortcut.
class TLabel : public TStaticText {
public:
    TLabel(const TRect& bounds, const char* aText, TView* aLink);
    explicit TLabel(StreamableInit);

    void draw() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void shutDown() override;

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    TView* link = nullptr;
    Boolean light = False;

private:
    bool linkReachable() const;
    void focusLink(TEvent& event);
};
