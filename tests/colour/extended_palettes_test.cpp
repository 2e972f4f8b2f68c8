// The class palettes of dialogs, buttons, labels and clusters in each deliverable, and what
// they colour on screen: huedemox gives the shortcut letters of the default button, the
// selected button and the selected label application entries 136-144 of their own, and
// disabled cluster items dialog entry 31; huedemo keeps the framework's palettes, where those
// letters share the ordinary shortcut colours.
#include "colour/application_palettes.h"
#include "colour/variant.h"
#include "framework/controls/button.h"
#include "framework/controls/checkboxes.h"
#include "framework/controls/inputline.h"
#include "framework/controls/label.h"
#include "framework/controls/sitem.h"
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/filedialog.h"
#include "framework/dialogs/fileinputline.h"
#include "framework/dialogs/msgbox.h"
#include "framework/events/scripted_event_source.h"
#include "tests/colour/demo_app.h"
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

std::string entriesOf(const TPalette& p) {
    return std::string(reinterpret_cast<const char*>(p.data + 1), size_t(p.length()));
}

// A dialog palette: the 32 standard entries from first, then huedemox's three.
std::string dialogEntries(int first, const char* extra) {
    std::string s;
    for (int k = 0; k < 32; ++k)
        s += char(first + k);
    return extendedVariant() ? s + extra : s;
}

// Functions, not constants: the variant is chosen when the tests start.
std::string grayDialog() {
    return dialogEntries(0x20, "\x88\x89\x8A");
}
std::string blueDialog() {
    return dialogEntries(0x40, "\x8B\x8C\x8D");
}
std::string cyanDialog() {
    return dialogEntries(0x60, "\x8E\x8F\x90");
}
std::string buttonEntries() {
    return extendedVariant() ? std::string("\x0A\x0B\x0C\x0D\x0E\x21\x22\x0F", 8)
                             : "\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F";
}
std::string labelEntries() {
    return extendedVariant() ? "\x07\x08\x09\x23" : "\x07\x08\x09\x09";
}
std::string clusterEntries() {
    return extendedVariant() ? "\x10\x11\x12\x12\x1F" : "\x10\x11\x12\x12";
}

TDialog* dialogOfKind(short kind) {
    auto* d = new TDialog(TRect(0, 0, 40, 12), "Palette");
    d->palette = kind;
    return d;
}

// The program's application object on the memory screen, with the deliverable's resource
// file, in the palette that request names (-1: the adapter's).
class ExtendedPalettes : public ::testing::Test {
protected:
    explicit ExtendedPalettes(short request = -1)
        : events(new TScriptedEventSource),
          term(80, 25, smCO80, std::unique_ptr<TMemoryEventSource>(events)) {
        TPaletteDemoApp::requestPalette(request);
        TProgram::appPalette = 0;
        TPaletteDemoApp::useResources(
            new TResourceFile(new ifpstream(deliverableResourceFile().c_str())));
        app = std::make_unique<TPaletteDemoApp>();
        TProgram::pending->what = evNothing; // the About box queued at start
    }
    ~ExtendedPalettes() override {
        app.reset();
        TPaletteDemoApp::useResources(nullptr);
        TPaletteDemoApp::requestPalette(-1);
        TProgram::appPalette = 0;
    }

    static uchar attr(int index) { return DemoApp::expectedAttr(index); }

    TScriptedEventSource* events;
    MemoryTerminal term;
    std::unique_ptr<TPaletteDemoApp> app;
};

// The attribute of the first cell on row y of view v (view coordinates) holding letter.
uchar attrOfLetter(TView* v, int y, char letter) {
    TPoint at = v->makeGlobal(TPoint{0, y});
    for (int x = at.x; x < at.x + v->size.x; ++x)
        if (MemoryTerminal::charAt(x, at.y) == uchar(letter))
            return MemoryTerminal::attrAt(x, at.y);
    ADD_FAILURE() << "no " << letter << " on " << MemoryTerminal::row(at.y);
    return 0;
}

TEST_F(ExtendedPalettes, EveryDialogButtonAndLabelHasTheDeliverablesClassPalette) {
    struct Case {
        const char* what;
        TView* view;
        std::string entries;
    };
    TDialog* fromResource = TPaletteDemoApp::resources()->get<TDialog>("AboutBox");
    ASSERT_NE(fromResource, nullptr);
    TView* aboutButton = fromResource->first();
    TView* field = new TInputLine(TRect(0, 0, 10, 1), 10);
    const Case cases[] = {
        {"gray dialog", dialogOfKind(dpGrayDialog), grayDialog()},
        {"blue dialog", dialogOfKind(dpBlueDialog), blueDialog()},
        {"cyan dialog", dialogOfKind(dpCyanDialog), cyanDialog()},
        {"a dialog of another kind is gray", dialogOfKind(7), grayDialog()},
        {"the About box read from the resource file", fromResource, grayDialog()},
        {"its button", aboutButton, buttonEntries()},
        {"button", new TButton(TRect(0, 0, 10, 2), "~O~K", cmOK, bfDefault), buttonEntries()},
        {"label", new TLabel(TRect(0, 0, 10, 1), "~N~ame", field), labelEntries()},
        {"check boxes", new TCheckBoxes(TRect(0, 0, 10, 1), new TSItem("~A~", nullptr)),
         clusterEntries()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(entriesOf(c.view->getPalette()), c.entries) << c.what;
    for (const Case& c : cases)
        if (c.view != aboutButton) TObject::destroy(c.view); // the About box owns it
    TObject::destroy(field);
}

// A dialog on the desktop with a labelled input line and two buttons, OK the default one.
struct ButtonDialog {
    explicit ButtonDialog(short kind) : dialog(dialogOfKind(kind)) {
        field = new TInputLine(TRect(12, 2, 30, 3), 20);
        dialog->insert(field);
        label = new TLabel(TRect(2, 2, 11, 3), "~N~ame", field);
        dialog->insert(label);
        ok = new TButton(TRect(2, 8, 14, 10), "~O~K", cmOK, bfDefault);
        dialog->insert(ok);
        other = new TButton(TRect(16, 8, 28, 10), "~H~elp", cmHelp, bfNormal);
        dialog->insert(other);
        TProgram::deskTop->insert(dialog);
        dialog->select();
        field->focus();
    }
    uchar okLetter() const { return attrOfLetter(ok, 0, 'O'); }
    uchar otherLetter() const { return attrOfLetter(other, 0, 'H'); }
    uchar labelLetter() const { return attrOfLetter(label, 0, 'N'); }

    TDialog* dialog;
    TView* field;
    TLabel* label;
    TButton* ok;
    TButton* other;
};

// The application index of a dialog entry: gray 31 + entry, blue 63 + entry, cyan 95 + entry.
int dialogIndex(short kind, int entry) {
    return entry + (kind == dpBlueDialog ? 63 : kind == dpCyanDialog ? 95 : 31);
}

// huedemox's own index for the default button, selected button and selected label shortcut.
int extendedIndex(short kind, int which) {
    return which + (kind == dpBlueDialog ? 139 : kind == dpCyanDialog ? 142 : 136);
}

TEST_F(ExtendedPalettes, ShortcutLettersOfDefaultAndSelectedButtonsAndLabels) {
    constexpr int buttonShortcut = 14, labelShortcut = 9;
    constexpr int defaultButton = 0, selectedButton = 1, selectedLabel = 2;
    for (short kind : {dpGrayDialog, dpBlueDialog, dpCyanDialog}) {
        SCOPED_TRACE(kind);
        const int plainButton = dialogIndex(kind, buttonShortcut);
        const int plainLabel = dialogIndex(kind, labelShortcut);
        auto own = [&](int which, int standard) {
            return attr(extendedVariant() ? extendedIndex(kind, which) : standard);
        };
        // The new colours differ from the standard ones, so each check tells them apart.
        ASSERT_NE(attr(extendedIndex(kind, defaultButton)), attr(plainButton));
        ASSERT_NE(attr(extendedIndex(kind, selectedButton)), attr(plainButton));
        ASSERT_NE(attr(extendedIndex(kind, selectedLabel)), attr(plainLabel));

        ButtonDialog d(kind);
        // The input line has the focus: OK is the default button, its label is lit.
        EXPECT_EQ(d.okLetter(), own(defaultButton, plainButton));
        EXPECT_EQ(d.otherLetter(), attr(plainButton));
        EXPECT_EQ(d.labelLetter(), own(selectedLabel, plainLabel));
        // The text beside the letters keeps its standard colours.
        EXPECT_EQ(attrOfLetter(d.ok, 0, 'K'), attr(dialogIndex(kind, 11)));
        EXPECT_EQ(attrOfLetter(d.label, 0, 'a'), attr(dialogIndex(kind, 8)));

        d.ok->focus();
        EXPECT_EQ(d.okLetter(), own(selectedButton, plainButton));
        EXPECT_EQ(d.labelLetter(), attr(plainLabel));

        // A focused ordinary button takes over as the default: OK is plain again.
        d.other->focus();
        EXPECT_EQ(d.otherLetter(), own(selectedButton, plainButton));
        EXPECT_EQ(d.okLetter(), attr(plainButton));

        // In a dialog that is not active every button and label is plain.
        d.field->focus();
        auto* front = dialogOfKind(kind);
        TProgram::deskTop->insert(front);
        front->select();
        front->moveTo(40, 10);
        EXPECT_FALSE(d.ok->state & sfActive);
        EXPECT_EQ(d.okLetter(), attr(plainButton));
        EXPECT_EQ(d.labelLetter(), attr(plainLabel)) << "the focus left with the dialog";
        TObject::destroy(front);
        TObject::destroy(d.dialog);
    }
}

TEST_F(ExtendedPalettes, ADisabledButtonUsesItsDisabledColourForTheWholeTitle) {
    ButtonDialog d(dpGrayDialog);
    d.ok->setState(sfDisabled, True);
    d.ok->drawView();
    EXPECT_EQ(d.okLetter(), attr(31 + 13));
    EXPECT_EQ(attrOfLetter(d.ok, 0, 'K'), attr(31 + 13));
    TObject::destroy(d.dialog);
}

TEST_F(ExtendedPalettes, AMessageBoxsDefaultButtonHoldsTheFocusAndShowsTheSelectedShortcut) {
    // A box of buttons alone gives the focus to its default button, OK, so its letter shows
    // the selected button's shortcut colour; a default button without the focus (136) sits
    // beside a focused field, as in the file dialog.
    events->steps.push_back([&] {
        const int y = 7 + 6; // the 40 x 9 box centred on the desktop, buttons on its row 6
        const int k = int(MemoryTerminal::row(y).find("OK")) + 1;
        ASSERT_GT(k, 0) << MemoryTerminal::row(y);
        EXPECT_EQ(MemoryTerminal::attrAt(k, y), attr(extendedVariant() ? 137 : 45));
        EXPECT_EQ(MemoryTerminal::attrAt(k - 1, y), attr(31 + 12)) << "the selected button";
        term.key(kbEsc);
    });
    EXPECT_EQ(messageBox("\x03Palette", mfInformation | mfOKButton | mfCancelButton), cmCancel);
}

TEST_F(ExtendedPalettes, DisabledClusterItemsHaveTheirOwnColourOnlyInHuedemox) {
    constexpr int normalText = 16, normalShortcut = 18, disabledItems = 31;
    for (short kind : {dpGrayDialog, dpBlueDialog, dpCyanDialog}) {
        SCOPED_TRACE(kind);
        TDialog* dialog = dialogOfKind(kind);
        auto* boxes = new TCheckBoxes(TRect(2, 2, 20, 4),
                                      new TSItem("~A~lpha", new TSItem("~B~eta", nullptr)));
        dialog->insert(boxes);
        boxes->setButtonState(0x2, False);
        TProgram::deskTop->insert(dialog);
        dialog->select();
        ASSERT_NE(attr(dialogIndex(kind, disabledItems)), attr(dialogIndex(kind, normalText)));
        // Beta is disabled: in huedemo drawn as a normal item, in huedemox in entry 31.
        const int disabled = dialogIndex(kind, extendedVariant() ? disabledItems : normalText);
        const int disabledShortcut =
            dialogIndex(kind, extendedVariant() ? disabledItems : normalShortcut);
        EXPECT_EQ(attrOfLetter(boxes, 1, 'e'), attr(disabled));
        EXPECT_EQ(attrOfLetter(boxes, 1, 'B'), attr(disabledShortcut));
        TObject::destroy(dialog);
    }
}

// The first subview of group of type T that pred accepts.
template <class T, class Pred> T* findView(TGroup* group, Pred pred) {
    TView* p = group->first();
    for (; p != nullptr; p = p->nextView())
        if (auto* v = dynamic_cast<T*>(p); v != nullptr && pred(v)) return v;
    return nullptr;
}

TEST_F(ExtendedPalettes, AFileDialogsOpenButtonIsTheDefaultBesideTheFocusedNameField) {
    auto* dialog = new TFileDialog("*.CFG", "Open", "~N~ame", fdOpenButton | fdNoLoadDir, 100);
    TProgram::deskTop->insert(dialog);
    dialog->select();
    auto* open = findView<TButton>(dialog, [](TButton* b) { return b->command == cmFileOpen; });
    auto* label = findView<TLabel>(dialog, [&](TLabel* l) { return l->link == dialog->fileName; });
    ASSERT_NE(open, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(dialog->fileName->state & sfFocused);
    EXPECT_EQ(attrOfLetter(open, 0, 'O'), attr(extendedVariant() ? 136 : 45));
    EXPECT_EQ(attrOfLetter(label, 0, 'N'), attr(extendedVariant() ? 138 : 40));
    TObject::destroy(dialog);
}

class ExtendedPalettesInAllOther3 : public ExtendedPalettes {
protected:
    ExtendedPalettesInAllOther3() : ExtendedPalettes(apAllOther3) {}
};

TEST_F(ExtendedPalettesInAllOther3, EveryButtonLooksAsInTheFrameworksColours) {
    ASSERT_EQ(TProgram::appPalette, apAllOther3);
    struct Case {
        short kind;
        uchar selectedLabelExtended;
        uchar selectedLabelStandard;
    };
    // The label shortcut of gray dialogs is 0x7E in both; blue and cyan dialogs have their own.
    const Case cases[] = {
        {dpGrayDialog, 0x7E, 0x7E},
        {dpBlueDialog, 0x7E, 0x1E},
        {dpCyanDialog, 0x7E, 0x3E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ButtonDialog d(c.kind);
        EXPECT_EQ(d.okLetter(), 0x2E) << "default";
        EXPECT_EQ(d.otherLetter(), 0x2E) << "normal";
        EXPECT_EQ(d.labelLetter(),
                  extendedVariant() ? c.selectedLabelExtended : c.selectedLabelStandard);
        d.ok->focus();
        EXPECT_EQ(d.okLetter(), 0x2E) << "selected";
        EXPECT_EQ(d.labelLetter(), attr(dialogIndex(c.kind, 9)));
        TObject::destroy(d.dialog);
    }
}

} // namespace
