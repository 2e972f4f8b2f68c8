// The variant chosen at run time: one process runs as huedemo, then as huedemox, then as it
// started, and every view, palette and export made after each choice follows it.
#include "colour/variant.h"
#include "framework/controls/button.h"
#include "framework/dialogs/dialog.h"
#include "persist/configuration_record.h"
#include "persist/palette_text.h"
#include "tests/colour/demo_app.h"
#include <gtest/gtest.h>

namespace {

// Gives the process the variant it was started with back.
class VariantKept {
public:
    VariantKept() : started(chosenVariant()) {}
    ~VariantKept() { chooseVariant(started); }
    VariantKept(const VariantKept&) = delete;
    VariantKept& operator=(const VariantKept&) = delete;

private:
    const TVariant started;
};

// The item line of AllColor's export after its standard part: huedemo's runs from entry 136
// to 149, huedemox's standard part runs on to 144 and ends with entries 141-144.
std::string allColorLineAfterStandardPart(bool extended) {
    return extended
               ? "    \"\\x6E\\x1D\\x6E\\x6E\" \\\r\n"
               : "    \"\\x07\\x07\\x07\\x07\\x07\\x07\\x07\\x07\\x07\\x1B\\x1F\\x4F\\x4E\\x48\" "
                 "\\\r\n";
}

TEST(Variant, ChosenAtRunTimeInOneProcess) {
    const VariantKept kept;
    for (TVariant variant : {TVariant::huedemo, TVariant::huedemox, TVariant::huedemo}) {
        chooseVariant(variant);
        const bool extended = variant == TVariant::huedemox;
        SCOPED_TRACE(extended ? "huedemox" : "huedemo");
        EXPECT_EQ(chosenVariant(), variant);
        EXPECT_EQ(extendedVariant(), extended);

        // The built-in palettes and the export's layout.
        EXPECT_EQ(uchar(applicationPaletteEntries(apAllColor)[136 - 1]), extended ? 0x1D : 0x07);
        EXPECT_NE(
            paletteSourceText(builtInConfiguration()).find(allColorLineAfterStandardPart(extended)),
            std::string::npos);

        // The control palettes handed to the framework, and the application drawing with them.
        DemoApp demo;
        auto* dialog = new TDialog(TRect(10, 5, 40, 12), "Dialog");
        auto* ok = new TButton(TRect(2, 2, 12, 4), "~O~K", cmOK, bfDefault);
        dialog->insert(ok);
        EXPECT_EQ(dialog->getPalette().length(), extended ? 35 : 32);
        TProgram::deskTop->insert(dialog);
        dialog->select();
        const TPoint at = ok->makeGlobal(TPoint{0, 0});
        int x = at.x;
        while (x < at.x + ok->size.x && MemoryTerminal::charAt(x, at.y) != 'O')
            ++x;
        EXPECT_EQ(MemoryTerminal::attrAt(x, at.y),
                  palette_text::expected(apAllColor, extended)[extended ? 137 : 45])
            << "the shortcut letter of the focused button";
        EXPECT_EQ(demo.app->getPalette()[136], extended ? 0x1D : 0x07);
        TObject::destroy(dialog);
    }
}

} // namespace
