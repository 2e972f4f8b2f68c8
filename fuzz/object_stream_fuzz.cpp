// Reads object pointers from arbitrary bytes until the stream fails or ends, in each of the
// ways a reader may accept them, and destroys what comes back.
#include "framework/core/object.h"
#include "framework/streams/memstream.h"
#include "framework/streams/objstrm.h"
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Every streamable class of the framework, so that hostile records reach each one's read.
// clang-format off
__link(RView) __link(RGroup) __link(RFrame) __link(RWindow) __link(RDialog)
__link(RDeskTop) __link(RBackground) __link(RScrollBar) __link(RMenuBar) __link(RStatusLine)
__link(RButton) __link(RLabel) __link(RStaticText)
__link(RCluster) __link(RCheckBoxes) __link(RRadioButtons)
__link(RListViewer) __link(RListBox) __link(RSortedListBox)
__link(RInputLine) __link(RHistory) __link(REditor) __link(RMemo)
__link(RColorSelector) __link(RColorDisplay) __link(RColorGroupList) __link(RColorItemList)
__link(RMonoSelector) __link(RColorDialog)
__link(RCollection) __link(RStringCollection) __link(RResourceCollection)

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // clang-format on
    if (size == 0) return 0;
    // The first byte chooses how the pointers are accepted.
    auto accept = ipstream::Accept(data[0] % 3);
    TMemoryStream s(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    std::vector<TStreamable*> owned;
    while (s.good() && s.remaining() > 0) {
        TStreamable* p = s.readObject(accept);
        if (p && accept != ipstream::Accept::reference) owned.push_back(p);
        if (accept == ipstream::Accept::any)
            break; // a back reference would hand out an object already owned
    }
    for (TStreamable* p : owned) {
        if (auto* o = dynamic_cast<TObject*>(p))
            TObject::destroy(o);
        else
            delete p;
    }
    return 0;
}
