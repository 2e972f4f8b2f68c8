/*
 * Ends contexts and resolves the one in charge.
 */
#include "framework/core/run_context.h"

TRunContext* TRunContext::charged = nullptr;

TRunContext::~TRunContext() {
    // A vector's own destructor promises no order, so pop explicitly.
    while (!parts.empty())
        parts.pop_back();
    if (charged == this) charged = nullptr;
}

TRunContext& TRunContext::inCharge() {
    if (charged) return *charged;
    static TRunContext processContext;
    return processContext;
}
