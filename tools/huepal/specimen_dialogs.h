#pragma once

class TGroup;

// A dialog of each dialog palette (gray, blue, cyan; the cyan one in front) holding what the
// object-colours dialogs leave unshown: check boxes with shortcut letters, a list box whose
// focused item shows as selected while the list is not focused, and a file information pane
// fed as the file dialog feeds it. Stacked down the desktop, each six rows high.
void insertSpecimenDialogs(TGroup& desktop);
