/*
 * Each link frees its own text but not next, so a chain is freed link by link.
 */
#include "framework/controls/sitem.h"
#include "framework/core/textutil.h"

TSItem::TSItem(const char* aValue, TSItem* aNext) : value(newStr(aValue)), next(aNext) {}

TSItem::~TSItem() {
    delete[] value;
}

TSItem* newSItem(const char* aValue, TSItem* aNext) {
    return new TSItem(aValue, aNext);
}
