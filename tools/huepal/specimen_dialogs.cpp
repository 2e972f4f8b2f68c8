/*
 * Builds three dialogs that differ in palette, title and position but hold the same controls with
 * the same contents. specimenDialog inserts the controls first, then broadcasts a made-up file to
 * them and moves the selection, and both steps rely on the controls being in place.
 */
#include "tools/huepal/specimen_dialogs.h"
#include "framework/controls/checkboxes.h"
#include "framework/controls/listbox.h"
#include "framework/controls/sitem.h"
#include "framework/core/textutil.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/file_commands.h"
#include "framework/dialogs/fileinfopane.h"
#include "framework/streams/stringcollection.h"
#include <cstring>

namespace {

// A list box that frees the list it was given when it goes.
class TOwningListBox : public TListBox {
public:
    using TListBox::TListBox;
    ~TOwningListBox() override { TObject::destroy(items); }
};

TListBox* listOfThree(const TRect& bounds) {
    auto* names = new TStringCollection(3, 1);
    for (const char* name : {"Blue", "Cyan", "Gray"})
        names->insert(newStr(name));
    auto* list = new TOwningListBox(bounds, 1, nullptr);
    list->newList(names);
    // Items count from 0, so this focuses Cyan, the middle one, with an unfocused item on each
    // side to compare.
    list->focusItem(1);
    return list;
}

// The entry the file list would announce: a fixed one, so that every run shows the same.
TSearchRec specimenFile() {
    TSearchRec file;
    file.size = 4096;
    file.time = 1798761600; // Jan 1, 2027, midnight UTC
    std::strcpy(file.name, "HUEDEMO.CFG");
    return file;
}

TDialog* specimenDialog(short paletteNumber, const char* title, int top) {
    auto* dialog = new TDialog(TRect(0, top, 80, top + 6), title);
    dialog->palette = paletteNumber;
    dialog->insert(
        new TCheckBoxes(TRect(2, 1, 16, 3), newSItem("~R~ed", newSItem("~G~reen", nullptr))));
    dialog->insert(listOfThree(TRect(17, 1, 28, 4)));
    auto* pane = new TFileInfoPane(TRect(30, 1, 78, 3));
    dialog->insert(pane);
    TSearchRec file = specimenFile();
    // The broadcast reaches only views already in the dialog, so the pane must be inserted before
    // it.
    message(dialog, evBroadcast, cmFileFocused, &file);
    // Moves the selection away from the list, whose focused item is then drawn as selected.
    dialog->selectNext(False);
    return dialog;
}

} // namespace

// Six-row dialogs at 0, 7 and 14 leave one free row between neighbours. The last one inserted lies
// in front.
void insertSpecimenDialogs(TGroup& desktop) {
    desktop.insert(specimenDialog(dpGrayDialog, "Gray specimens", 0));
    desktop.insert(specimenDialog(dpBlueDialog, "Blue specimens", 7));
    desktop.insert(specimenDialog(dpCyanDialog, "Cyan specimens", 14));
}
