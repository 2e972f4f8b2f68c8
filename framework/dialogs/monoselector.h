#pragma once
#include "framework/controls/cluster.h"
#include "framework/controls/sitem.h"

// The colour dialog's choices for a monochrome screen, in place of the colour
// selectors: "Normal", "Highlight", "Underline" and "Inverse", the attributes
// 0x07, 0x0F, 0x01 and 0x70. Choosing one broadcasts its foreground and
// background halves to the owner (cmColorForegroundChanged,
// cmColorBackgroundChanged); a cmColorSet broadcast marks the choice that
// equals the attribute (none for any other attribute).
class TMonoSelector : public TCluster {
public:
    explicit TMonoSelector(const TRect& bounds);
    explicit TMonoSelector(StreamableInit);

    void draw() override;
    void handleEvent(TEvent& event) override;
    Boolean mark(int item) override;
    void movedTo(int item) override;
    void press(int item) override;

    // Tells the owner the two halves of color.
    void newColor();
    // Moves the keyboard's choice to the one marked for color, if any.
    void followColor();

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void write(opstream& os) override;
    void* read(ipstream& is) override;

    uchar color = 0x07;

    static constexpr uchar monoColors[] = {0x07, 0x0F, 0x01, 0x70};
};
