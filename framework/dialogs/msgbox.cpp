/*
 * Builds a fixed-size dialog from a text and option bits, runs it modally and destroys it once its
 * closing command is known. The printf-style overload only formats the text and passes it to the
 * other one.
 */
#include "framework/dialogs/msgbox.h"
#include "framework/controls/button.h"
#include "framework/controls/statictext.h"
#include "framework/dialogs/dialog.h"
#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

namespace {
// Indexed by the low two bits of the options, so the order must match mfError to mfConfirmation.
constexpr std::array<const char*, 4> titles = {"Error", "Warning", "Information", "Confirm"};

struct ButtonKind {
    ushort option;
    const char* title;
    ushort command;
};
// The order here is the order on screen, and the first kind requested becomes the default: with
// mfYesNoCancel that is Yes.
constexpr std::array<ButtonKind, 4> buttonKinds = {{
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Cancel", cmCancel},
}};

constexpr int boxWidth = 40;
constexpr int boxHeight = 9;
constexpr int buttonWidth = 10;
constexpr int buttonGap = 2;
constexpr int buttonRow = boxHeight - 3;

void insertButtons(TDialog* dialog, ushort options) {
    int count = 0;
    for (const ButtonKind& k : buttonKinds)
        count += (options & k.option) != 0;
    // Centres the row: three buttons take 3 * 10 + 2 * 2 = 34 columns, so they start at (40 - 34)
    // / 2 = 3, then 15 and 27.
    int x = (boxWidth - (count * buttonWidth + (count - 1) * buttonGap)) / 2;
    bool first = true;
    for (const ButtonKind& k : buttonKinds) {
        if (!(options & k.option)) continue;
        TRect r(x, buttonRow, x + buttonWidth, buttonRow + 2);
        dialog->insert(new TButton(r, k.title, k.command, first ? bfDefault : bfNormal));
        first = false;
        x += buttonWidth + buttonGap;
    }
}
} // namespace

ushort messageBox(const char* msg, ushort aOptions) {
    const char* title = titles[std::min<size_t>(aOptions & 0x03, titles.size() - 1)];
    // Centred on the desktop's size and run on the application, as high as the desktop's
    // middle: row 7 of 25 for the nine rows.
    const TPoint area = TGroup::root->boxCentringSize();
    TRect bounds(0, 0, boxWidth, boxHeight);
    bounds.move(std::max(0, (area.x - boxWidth) / 2), std::max(0, (area.y - boxHeight) / 2));
    auto* dialog = new TDialog(bounds, title);
    dialog->insert(new TStaticText(TRect(3, 2, boxWidth - 2, buttonRow), msg));
    insertButtons(dialog, aOptions);
    dialog->selectNext(False);
    ushort result = TGroup::root->execView(dialog);
    TObject::destroy(dialog);
    return result;
}

ushort messageBox(ushort aOptions, const char* fmt, ...) {
    // A formatted text longer than 255 characters is cut off there.
    char msg[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(msg, sizeof msg, fmt, args);
    va_end(args);
    return messageBox(msg, aOptions);
}
