#pragma once
#include "framework/views/view.h"

// The colour dialog's sample: its text repeated over the whole view in the
// attribute it is given (drawn as it is, not through the palette). It edits
// that attribute in place as the selectors broadcast their choices: a
// foreground colour sets the low half, a background colour the high half. Owns
// its text, not the attribute.
class TColorDisplay : public TView {
public:
    TColorDisplay(const TRect& bounds, const char* aText);
    explicit TColorDisplay(StreamableInit);
    ~TColorDisplay() override;

    // An attribute of 0 (invisible) is shown in the error attribute, so the
    // sample stays readable; without an attribute nothing but blanks is shown.
    void draw() override;
    void handleEvent(TEvent& event) override;

    // Shows and edits *aColor from now on, and tells the owner (cmColorSet) so
    // that the selectors show it too.
    virtual void setColor(uchar* aColor);

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    uchar* color = nullptr;
    const char* text = nullptr;

private:
    void changeColor(uchar keep, uchar value);
};
