#include "resources/color_dialog.h"
#include "colour/variant.h"
#include "framework/dialogs/colordialog.h"
#include "framework/dialogs/coloritem.h"
#include "framework/views/scrollbar.h"
#include <iterator>
#include <span>

namespace {

struct Item {
    const char* name;
    uchar index;
};

constexpr Item desktopItems[] = {{"Background", 1}};

constexpr Item menuItems[] = {
    {"Normal text", 2},   {"Disabled text", 3},     {"Shortcut key", 4},
    {"Selection bar", 5}, {"Selected disabled", 6}, {"Shortcut selected", 7},
};

constexpr Item helpItems[] = {
    {"Frame inactive", 128}, {"Frame active", 129},     {"Frame icons", 130},
    {"Scrollbar page", 131}, {"Scrollbar icons", 132},  {"Normal text", 133},
    {"Keyword", 134},        {"Selected keyword", 135},
};

constexpr Item noticeItems[] = {
    {"Information text", 145},
    {"Notification text", 146},
    {"Warning text", 147},
    {"Error text", 148},
};

// The first seven entries of a window palette; entry k edits application entry
// base + k.
constexpr const char* windowItems[] = {
    "Frame inactive",  "Frame active", "Frame icons",   "Scrollbar page",
    "Scrollbar icons", "Normal text",  "Selected text",
};

// The first thirty entries of a dialog palette; entry k edits application entry
// base + k.
constexpr const char* dialogItems[] = {
    "Frame inactive",     "Frame active",        "Frame icons",       "Scrollbar page",
    "Scrollbar icons",    "Normal text",         "Normal label",      "Selected label",
    "Label shortcut key", "Normal button",       "Default button",    "Selected button",
    "Disabled button",    "Button shortcut key", "Button shadow",     "Cluster normal",
    "Cluster selected",   "Cluster shortcut",    "Input line normal", "Input line selected",
    "Input line arrow",   "History button",      "History sides",     "History scrollbar",
    "History icons",      "Normal list item",    "Focused list item", "Selected list item",
    "List divider",       "Information pane",
};

// huedemox's three shortcut colours of a dialog kind (0 gray, 1 blue, 2 cyan),
// from 136.
constexpr int extraBase = 136;
// Both positions count from 1 within dialogItems, so inserting or removing a name before them
// means changing them too.
constexpr int labelShortcutEntry = 9;
constexpr int buttonShortcutEntry = 14;

// Returns a reference to a heap object because the + operators link groups and items by reference;
// the finished chain goes to TColorDialog.
TColorGroup& group(const char* name) {
    return *new TColorGroup(name);
}

TColorItem& item(const char* name, int index) {
    return *new TColorItem(name, uchar(index));
}

// The items join the last group in the chain, not the one that groups refers to, so the group they
// belong to must have been added just before.
void addItems(TColorGroup& groups, std::span<const Item> items) {
    for (const Item& i : items)
        groups + item(i.name, i.index);
}

// The base is one less than the first entry: base 7 for the blue window gives entries 8 to 14.
void addWindowGroup(TColorGroup& groups, const char* name, int base) {
    groups + group(name);
    for (int k = 1; k <= int(std::size(windowItems)); ++k)
        groups + item(windowItems[k - 1], base + k);
}

void addDialogGroup(TColorGroup& groups, const char* name, int base, int kind) {
    groups + group(name);
    const int extra = extraBase + 3 * kind;
    for (int k = 1; k <= int(std::size(dialogItems)); ++k) {
        groups + item(dialogItems[k - 1], base + k);
        if (!extendedVariant()) continue;
        if (k == labelShortcutEntry) groups + item("Selected label shortcut key", extra + 2);
        if (k == buttonShortcutEntry) {
            groups + item("Default button shortcut key", extra);
            groups + item("Selected button shortcut key", extra + 1);
        }
    }
}

TColorGroup* programGroups() {
    // The first group is the head of the chain and is therefore created rather than added; its
    // address is what the dialog receives.
    TColorGroup& groups = group("Desktop");
    addItems(groups, desktopItems);
    groups + group("Menus");
    addItems(groups, menuItems);
    // Window bases are 8 apart but only seven names are offered, so entries 15, 23 and 31 have no
    // item.
    addWindowGroup(groups, "Blue Window", 7);
    addWindowGroup(groups, "Cyan Window", 15);
    addWindowGroup(groups, "Gray Window", 23);
    // Dialog bases are 32 apart for thirty names: the gray dialog covers 32 to 61, and 62 and 63
    // are left out.
    addDialogGroup(groups, "Gray Dialog Box", 31, 0);
    addDialogGroup(groups, "Blue Dialog Box", 63, 1);
    addDialogGroup(groups, "Cyan Dialog Box", 95, 2);
    groups + group("Help Window");
    addItems(groups, helpItems);
    groups + group("Notice Text");
    addItems(groups, noticeItems);
    return &groups;
}

// huedemox: the dialog and both lists wider, for the longer item names; the
// subviews front to back as the framework's layout inserts them.
struct Bounds {
    int ax, ay, bx, by;
    TRect rect() const { return TRect(ax, ay, bx, by); }
};
// Only the size matters here, since ofCentered decides the position on insertion.
constexpr Bounds extendedBounds = {0, 0, 79, 18};
constexpr Bounds extendedSubviews[] = {
    {63, 15, 73, 17}, // Cancel
    {51, 15, 61, 17}, // OK
    {62, 2, 69, 3},   // "Color" label
    {62, 3, 77, 7},   // monochrome choices
    {62, 12, 76, 14}, // display
    {63, 8, 75, 9},   // "Background" label
    {63, 9, 75, 11},  // background selector
    {63, 2, 75, 3},   // "Foreground" label
    {63, 3, 75, 7},   // foreground selector
    {30, 2, 36, 3},   // "Item" label
    {30, 3, 59, 14},  // item list
    {59, 3, 60, 14},  // its scroll bar
    {3, 2, 10, 3},    // "Group" label
    {3, 3, 27, 14},   // group list
    {27, 3, 28, 14},  // its scroll bar
    {0, 0, 79, 18},   // frame
};

void widen(TColorDialog* dialog) {
    dialog->setBounds(extendedBounds.rect());
    // Taken again after the resize, so that it matches the wide dialog and not the size it was
    // built with.
    dialog->zoomRect = dialog->getBounds();
    TView* view = dialog->first();
    // Views and rows are paired by position alone, so a different insertion order in the framework
    // would give views the wrong rectangles without any error. Views beyond the sixteenth would
    // keep their bounds.
    for (const Bounds& bounds : extendedSubviews) {
        if (view == nullptr) break;
        view->setBounds(bounds.rect());
        view = view->nextView();
    }
}

} // namespace

TStreamable* makeColorDialog() {
    auto* dialog = new TColorDialog(nullptr, programGroups());
    dialog->palette = dpGrayDialog;
    dialog->flags = wfMove | wfClose;
    dialog->number = wnNoNumber;
    dialog->state |= sfShadow;
    dialog->options |= ofCentered;
    if (extendedVariant()) widen(dialog);
    return dialog;
}
