#include "resources/about_box.h"
#include "colour/colortext.h"
#include "framework/controls/button.h"
#include "framework/dialogs/dialog.h"

namespace {
// Every line ends with a line feed; the character 3 centres a line.
constexpr char aboutText[] = "\n"
                             "\x03"
                             "HUEKIT/TINTREV Changes Demo\n"
                             "\x03\n"
                             "\x03"
                             "Made by the huedemo project\n"
                             "\x03"
                             "Reports and ideas: the huedemo issue list\n";
constexpr int informationColour = 1;
} // namespace

TStreamable* makeAboutBox() {
    auto* dialog = new TDialog(TRect(0, 0, 46, 11), "About");
    dialog->palette = dpGrayDialog;
    dialog->flags = wfMove | wfClose;
    dialog->number = wnNoNumber;
    dialog->state |= sfShadow;
    dialog->options |= ofCentered;
    // Each view goes in front of the last: the dialog's frame stays at the back, and the
    // button, the only selectable view, ends up in front with the focus.
    dialog->insert(new TColorText(TRect(1, 1, 45, 7), aboutText, informationColour));
    auto* ok = new TButton(TRect(17, 8, 29, 10), "O~K~", cmOK, bfDefault);
    ok->options |= ofCenterX;
    dialog->insert(ok);
    return dialog;
}
