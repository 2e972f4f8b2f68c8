// Reads a resource file from arbitrary bytes: the index, every key, and every object.
#include "framework/streams/memstream.h"
#include "framework/streams/objstrm.h"
#include "framework/streams/resourcefile.h"
#include <cstddef>
#include <cstdint>
#include <string_view>

// Treats the input as a resource file held in memory and frees the object behind each key before
// fetching the next, so a bad input shows itself as a crash or sanitizer report, not through the
// return value.
__link(RMenuBar) __link(RStatusLine) __link(RDialog) __link(RButton) __link(RLabel)
    __link(RStaticText) __link(RScrollBar) __link(RFrame) __link(RStringCollection)
        __link(RCollection)

            extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto* file = new TResourceFile(
        new TMemoryStream(std::string_view(reinterpret_cast<const char*>(data), size)));
    for (ccIndex i = 0; i < file->count(); ++i) {
        TStreamable* p = file->get(file->keyAt(i));
        // A null p fails the cast too and ends in delete, which ignores it.
        if (auto* o = dynamic_cast<TObject*>(p))
            TObject::destroy(o);
        else
            delete p;
    }
    TObject::destroy(file);
    return 0;
}
