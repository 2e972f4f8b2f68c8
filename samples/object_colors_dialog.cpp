// The object-colours dialog: one control of each standard kind and the five text colours in
// a dialog of one of the three dialog palettes, to be looked at and clicked.
#include "samples/object_colors_dialog.h"
#include "colour/colortext.h"
#include "framework/controls/button.h"
#include "framework/controls/checkboxes.h"
#include "framework/controls/history.h"
#include "framework/controls/inputline.h"
#include "framework/controls/label.h"
#include "framework/controls/listbox.h"
#include "framework/controls/memo.h"
#include "framework/controls/radiobuttons.h"
#include "framework/controls/sitem.h"
#include "framework/dialogs/dialog.h"
#include "framework/views/scrollbar.h"
#include "resources/commands.h"
#include <new>

namespace {
struct ColorTextLine {
    TRect bounds;
    const char* text;
    int color; // TColorText::textColor: 0 normal, 1-4 the notice colours
};
const ColorTextLine colorTextLines[] = {
    {TRect(3, 2, 14, 3), "Normal Text", 0},       {TRect(3, 4, 19, 5), "Information Text", 1},
    {TRect(3, 6, 20, 7), "Notification Text", 2}, {TRect(3, 8, 15, 9), "Warning Text", 3},
    {TRect(3, 10, 13, 11), "Error Text", 4},
};

// Shared by the input lines of every object-colours dialog.
constexpr ushort historyId = 10;
// The input line keeps one byte for the terminating zero: 10 characters.
constexpr int inputLength = 11;
constexpr ushort memoSize = 255;

// A control that could not be allocated is left out; the others are still built.
template <class T> T* insertControl(TDialog* dialog, T* control) {
    if (control) dialog->insert(control);
    return control;
}

// The two-item chain a cluster takes over: built from the last item to the first.
TSItem* twoItems(const char* first, const char* second) {
    TSItem* last = new (std::nothrow) TSItem(second, nullptr);
    return new (std::nothrow) TSItem(first, last);
}

void insertColorTexts(TDialog* dialog) {
    for (const ColorTextLine& line : colorTextLines)
        insertControl(dialog, new (std::nothrow) TColorText(line.bounds, line.text, line.color));
}

void insertInputControls(TDialog* dialog) {
    auto* input =
        insertControl(dialog, new (std::nothrow) TInputLine(TRect(38, 2, 50, 3), inputLength));
    insertControl(dialog, new (std::nothrow) TLabel(TRect(30, 2, 37, 3), "~L~abel:", input));
    // A history icon without its input line would have nothing to fill.
    if (input)
        insertControl(dialog, new (std::nothrow) THistory(TRect(50, 2, 53, 3), input, historyId));
    insertControl(dialog, new (std::nothrow) TCheckBoxes(TRect(30, 4, 52, 6),
                                                         twoItems("Checkbox #1", "Checkbox #2")));
    insertControl(dialog, new (std::nothrow) TRadioButtons(
                              TRect(30, 7, 52, 9), twoItems("Radio button #1", "Radio button #2")));
}

void insertListAndMemo(TDialog* dialog) {
    auto* listBar = insertControl(dialog, new (std::nothrow) TScrollBar(TRect(26, 12, 27, 17)));
    insertControl(dialog, new (std::nothrow) TListBox(TRect(3, 12, 26, 17), 2, listBar));
    auto* memoVBar = insertControl(dialog, new (std::nothrow) TScrollBar(TRect(64, 11, 65, 17)));
    auto* memoHBar = insertControl(dialog, new (std::nothrow) TScrollBar(TRect(30, 17, 64, 18)));
    insertControl(dialog, new (std::nothrow)
                              TMemo(TRect(30, 11, 64, 17), memoHBar, memoVBar, nullptr, memoSize));
}

void insertButtons(TDialog* dialog) {
    insertControl(dialog, new (std::nothrow) TButton(TRect(3, 19, 21, 21), "~D~efault Button",
                                                     cmDefaultButton, bfDefault));
    insertControl(dialog, new (std::nothrow) TButton(TRect(24, 19, 42, 21), "~E~nabled Button",
                                                     cmEnabledButton, bfNormal));
    insertControl(dialog, new (std::nothrow) TButton(TRect(45, 19, 64, 21), "D~i~sabled Button",
                                                     cmDisabledButton, bfNormal));
}
} // namespace

TDialog* makeObjectColorsDialog(short paletteNumber) {
    TRect bounds(3 + paletteNumber, 1, 71 + paletteNumber, 23);
    auto* dialog = new (std::nothrow) TDialog(bounds, "Show Object Colors");
    if (!dialog) return nullptr;
    dialog->palette = paletteNumber;
    insertColorTexts(dialog);
    insertInputControls(dialog);
    insertListAndMemo(dialog);
    insertButtons(dialog);
    // For the rest of the run: the third button of every such dialog shows as disabled.
    TView::disableCommand(cmDisabledButton);
    dialog->selectNext(False);
    return dialog;
}
