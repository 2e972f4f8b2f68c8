// The dialog's and the controls' palettes as tables that a program hands the framework at
// start-up, each application its own.
#include "framework/controls/button.h"
#include "framework/controls/checkboxes.h"
#include "framework/controls/control_palettes.h"
#include "framework/controls/label.h"
#include "framework/controls/sitem.h"
#include "framework/core/run_context.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/dialog_palette.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// Entry 1 of a palette lies at data + 1 and becomes the string's first character. Taking length()
// bytes makes a comparison fail on a wrong length as well as on a wrong entry.
std::string entriesOf(const TPalette& p) {
    return std::string(reinterpret_cast<const char*>(p.data + 1), size_t(p.length()));
}

TEST(ControlPalettes, AHandedTableServesTheViewsMadeBeforeAndAfterInItsApplicationOnly) {
    TRunContext application, other;
    TInCharge inCharge(application);
    auto* before = new TDialog(TRect(0, 0, 20, 6), "Before");
    // Set before any table is handed over, yet the check below expects the new table: the palette
    // is looked up when asked for, not when the dialog is made.
    before->palette = dpBlueDialog;
    useDialogPalettes({"\x01\x02", "\x03\x04\x05", "\x06"});
    // In the order button, label, check boxes.
    useControlPalettes({"\x07", "\x08", "\x09\x0A"});
    auto* after = new TDialog(TRect(0, 0, 20, 6), "After");
    auto* field = new TButton(TRect(0, 0, 10, 2), "~O~K", cmOK, bfDefault);
    auto* label = new TLabel(TRect(0, 0, 10, 1), "~N~ame", field);
    auto* boxes = new TCheckBoxes(TRect(0, 0, 10, 1), new TSItem("~A~", nullptr));
    EXPECT_EQ(entriesOf(before->getPalette()), "\x03\x04\x05");
    EXPECT_EQ(entriesOf(after->getPalette()), "\x01\x02") << "gray by default";
    EXPECT_EQ(entriesOf(field->getPalette()), "\x07");
    EXPECT_EQ(entriesOf(label->getPalette()), "\x08");
    EXPECT_EQ(entriesOf(boxes->getPalette()), "\x09\x0A");

    {
        // For this block the other application is in charge, and the same views answer with its
        // tables, to which nothing was handed. The check after the block shows that the first
        // application's tables are back.
        TInCharge otherInCharge(other);
        EXPECT_EQ(before->getPalette().length(), 32) << "another application keeps its own";
        EXPECT_EQ(entriesOf(field->getPalette()), "\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F");
    }
    EXPECT_EQ(entriesOf(field->getPalette()), "\x07");
    // The label goes before the button it was constructed with, so it never refers to a destroyed
    // view.
    for (TView* view :
         {static_cast<TView*>(before), static_cast<TView*>(after), static_cast<TView*>(label),
          static_cast<TView*>(field), static_cast<TView*>(boxes)})
        TObject::destroy(view);
}

} // namespace
