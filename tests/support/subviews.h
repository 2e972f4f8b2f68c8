#pragma once
#include "framework/views/group.h"
#include <vector>

// The subviews of a group, front to back, for tests that check a layout view by view.
inline std::vector<TView*> subviews(TGroup* g) {
    std::vector<TView*> v;
    if (TView* f = g->first())
        for (TView* p = f;; p = p->next) {
            v.push_back(p);
            if (p == g->last) break;
        }
    return v;
}
