#pragma once
#include "framework/controls/cluster.h"

// Radio buttons " ( ) " / " (•) ": value is the index of the chosen item; moving the
// selection chooses the item moved to.
class TRadioButtons : public TCluster {
public:
    TRadioButtons(const TRect& bounds, TSItem* aStrings) : TCluster(bounds, aStrings) {}
    explicit TRadioButtons(StreamableInit s) : TCluster(s) {}

    void draw() override;
    Boolean mark(int item) override;
    void movedTo(int item) override;
    void press(int item) override;
    // Takes value and selects the item it names.
    void setData(void* rec) override;

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }

    static constexpr const char* button = " ( ) ";
    static constexpr char bullet = '\x07';
};
