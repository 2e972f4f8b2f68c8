#pragma once
#include "framework/controls/cluster.h"

// Check boxes " [ ] " / " [X] ": item i is checked while bit i of value is set; pressing an
// item flips its bit.
class TCheckBoxes : public TCluster {
public:
    TCheckBoxes(const TRect& bounds, TSItem* aStrings) : TCluster(bounds, aStrings) {}
    explicit TCheckBoxes(StreamableInit s) : TCluster(s) {}

    void draw() override;
    Boolean mark(int item) override;
    void press(int item) override;

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }

    static constexpr const char* button = " [ ] ";
};
