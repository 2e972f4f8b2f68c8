#pragma once
#include "colour/colour_dialog_names.h"
#include "framework/views/group.h"
#include "framework/views/palette_trace.h"
#include <string>
#include <vector>

// The inspector's view: the screen as it was when inspecting began, drawn again cell for cell,
// with a marker on one cell and a line naming the palette entry that colours it (on the last
// row, or the first while the marker is on the last). Arrows and the mouse move the marker;
// Enter, or a click on the marked cell, ends it with cmOK when the colour dialog offers that
// entry; Esc or F8 end it with cmCancel. Run modally over the whole screen (a group, for
// the modal loop; it holds no views).
class TEntryInspector : public TGroup {
public:
    // cells and entries as the screen showed them, names as the colour dialog gives them
    // (offered: its own, named: with the entries it draws but does not offer), palette the
    // selector in effect.
    TEntryInspector(const TRect& bounds, std::vector<ushort> cells, TPaletteEntries entries,
                    const TEntryNames& offered, const TEntryNames& named, short palette);

    void draw() override;
    void handleEvent(TEvent& event) override;

    TPoint marked() const { return marker; }
    // The entry under the marker (0: none).
    int markedEntry() const;
    // The line that names it, as drawn.
    std::string line() const;

private:
    void moveMarker(TPoint to);
    void choose();
    ushort cellAt(int x, int y) const;

    std::vector<ushort> cells;
    TPaletteEntries entries;
    TEntryNames offered, named;
    short palette;
    TPoint marker;
};
