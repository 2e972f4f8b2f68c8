// The records of the clusters.
//   TCluster (and TCheckBoxes, TRadioButtons): the TView record, value (16 bits), sel (16
//   bits), enableMask (32 bits), the number of items (16 bits) and their texts (strings).
//   The texts are written in place rather than as a string collection, which would be read
//   back as a sorted one: a cluster's items keep the order they were given in.
#include "framework/controls/checkboxes.h"
#include "framework/controls/radiobuttons.h"
#include "framework/core/textutil.h"
#include "framework/streams/objstrm.h"
#include "framework/streams/stringcollection.h"
#include <algorithm>

namespace {
// More items than any cluster can show; a damaged count must not allocate without bound.
constexpr int maxItems = 1024;
} // namespace

const char* const TCluster::name = "TCluster";
const char* const TCheckBoxes::name = "TCheckBoxes";
const char* const TRadioButtons::name = "TRadioButtons";

TStreamable* TCluster::build() {
    return new TCluster(streamableInit);
}
TStreamable* TCheckBoxes::build() {
    return new TCheckBoxes(streamableInit);
}
TStreamable* TRadioButtons::build() {
    return new TRadioButtons(streamableInit);
}

TStreamableClass RCluster(TCluster::name, TCluster::build, streamableOffset<TCluster>());
TStreamableClass RCheckBoxes(TCheckBoxes::name, TCheckBoxes::build,
                             streamableOffset<TCheckBoxes>());
TStreamableClass RRadioButtons(TRadioButtons::name, TRadioButtons::build,
                               streamableOffset<TRadioButtons>());

TCluster::TCluster(StreamableInit s) : TView(s) {}

void TCluster::write(opstream& os) {
    TView::write(os);
    os.writeWord(value);
    os.writeWord(ushort(sel));
    os.writeLong(enableMask);
    const int n = itemCount();
    os.writeWord(ushort(n));
    for (int i = 0; i < n; ++i)
        os.writeString(itemText(i));
}

void* TCluster::read(ipstream& is) {
    TView::read(is);
    value = is.readWord();
    sel = short(is.readWord());
    enableMask = is.readLong();
    const int n = is.readWord();
    if (n > maxItems) is.error();
    strings = new TStringCollection(std::max(std::min(n, maxItems), 1), 0);
    for (int i = 0; i < n && is.good(); ++i) {
        char* s = is.readString();
        strings->atInsert(strings->getCount(), s ? s : newStr(""));
    }
    sel = short(std::clamp<int>(sel, 0, std::max(itemCount() - 1, 0)));
    setButtonState(0, True);
    return this;
}
