/*
 * Keeps the name field in step with the focused list entry, except while the field is selected, so
 * that typing is not overwritten.
 */
#include "framework/dialogs/fileinputline.h"
#include "framework/dialogs/file_commands.h"
#include "framework/dialogs/filedialog.h"
#include "framework/dialogs/searchrec.h"
#include <cstring>
#include <string>

TFileInputLine::TFileInputLine(const TRect& bounds, short aMaxLen) : TInputLine(bounds, aMaxLen) {
    eventMask |= evBroadcast;
}

void TFileInputLine::handleEvent(TEvent& event) {
    TInputLine::handleEvent(event);
    if (event.what != evBroadcast || event.message.command != cmFileFocused || (state & sfSelected))
        return;
    const auto* entry = static_cast<const TSearchRec*>(event.message.infoPtr);
    if (!entry) return;
    std::string text = entry->name;
    if (entry->attr & FA_DIREC) {
        auto* dialog = dynamic_cast<TFileDialog*>(owner);
        text += '/';
        text += dialog ? dialog->wildCard : "*";
    }
    // strncpy adds no terminator when the text fills the space, so the next line sets it. An empty
    // entry clears the field.
    std::strncpy(data, text.c_str(), std::size_t(maxLen - 1));
    data[maxLen - 1] = '\0';
    drawView();
}
