// The inspector's marker is seen on every cell: on each adapter, whatever the attribute, the
// marker's attribute shows unlike the cell's and its text stays readable.
#include "colour/cell_look.h"
#include "colour/marker_look.h"
#include "framework/screen/screen.h"
#include "framework/screen/sgr.h"
#include <gtest/gtest.h>

namespace {

TEST(MarkerLook, ShowsUnlikeEveryAttributeOnEveryAdapter) {
    for (ushort mode : {ushort(smCO80), ushort(smBW80), ushort(smMono)})
        for (int attr = 0; attr < 256; ++attr)
            for (uchar c : {uchar('A'), uchar(' ')}) {
                const uchar marker = markerAttribute(uchar(attr), mode);
                const TCellLook was = cellLook(ushort(attr << 8 | c), mode);
                const TCellLook is = cellLook(ushort(marker << 8 | c), mode);
                // A blank shows its background alone (reverse on a monochrome adapter).
                if (was.mono)
                    EXPECT_NE(is.effects & monoReverse, was.effects & monoReverse)
                        << "attribute " << attr;
                else
                    EXPECT_NE(is.bg, was.bg) << "mode " << mode << " attribute " << attr;
                EXPECT_NE(is.fg, is.bg) << "mode " << mode << " attribute " << attr;
            }
}

} // namespace
