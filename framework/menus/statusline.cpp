/*
 * Draws a row of key hints and turns keys and clicks into commands. The definitions form a linked
 * list; findItems picks the one that covers the help context, and drawing, hit testing and key
 * lookup all walk the item list it selects. update has to be called regularly, since it is what
 * makes that choice follow the help context of the top view. A key is rewritten into its command
 * in place, while a click queues its command for a later getEvent.
 */
#include "framework/menus/statusline.h"
#include "framework/core/textutil.h"
#include "framework/views/class_palettes.h"

namespace {
// Application entries 2-7, as for menus.
constexpr char cpStatusLine[] = "\x02\x03\x04\x05\x06\x07";

// Each shown item takes its text with one blank on either side, from the left edge.
int itemWidth(const TStatusItem* p) {
    // The tildes take no cell: "~Alt-X~ Exit" shows 10 characters and so is 12 wide.
    return cstrlen(p->text) + 2;
}
} // namespace

TStatusItem::TStatusItem(const char* aText, ushort aKeyCode, ushort aCommand, TStatusItem* aNext)
    : next(aNext), text(newStr(aText)), keyCode(aKeyCode), command(aCommand) {}

TStatusItem::~TStatusItem() {
    delete[] text;
}

TStatusDef::TStatusDef(ushort aMin, ushort aMax, TStatusItem* someItems, TStatusDef* aNext)
    : next(aNext), min(aMin), max(aMax), items(someItems) {}

TStatusDef::~TStatusDef() {
    while (items != nullptr) {
        // The link lives in the item, so it is read before the item is deleted.
        TStatusItem* following = items->next;
        delete items;
        items = following;
    }
}

TStatusDef& operator+(TStatusDef& s1, TStatusItem& s2) {
    TStatusDef* def = &s1;
    while (def->next != nullptr)
        def = def->next;
    // The item is linked, not copied, and the definition later deletes it, so it must come from
    // new.
    if (def->items == nullptr) {
        def->items = &s2;
    } else {
        TStatusItem* last = def->items;
        while (last->next != nullptr)
            last = last->next;
        last->next = &s2;
    }
    // Returning the head lets the next + in a chain start from the first definition again.
    return s1;
}

TStatusDef& operator+(TStatusDef& s1, TStatusDef& s2) {
    TStatusDef* def = &s1;
    while (def->next != nullptr)
        def = def->next;
    def->next = &s2;
    return s1;
}

TStatusLine::TStatusLine(const TRect& bounds, TStatusDef& aDefs) : TView(bounds), defs(&aDefs) {
    // With ofPreProcess the owner offers keys here before the focused view gets them; evBroadcast
    // lets cmCommandSetChanged arrive.
    options |= ofPreProcess;
    eventMask |= evBroadcast;
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    findItems();
}

TStatusLine::~TStatusLine() {
    while (defs != nullptr) {
        TStatusDef* following = defs->next;
        delete defs;
        defs = following;
    }
}

TPalette& TStatusLine::getPalette() const {
    return classPalette(cpStatusLine);
}

const char* TStatusLine::hint(ushort) {
    return "";
}

void TStatusLine::findItems() {
    items = nullptr;
    // The first match wins and both ends count, so a narrow range must precede a wider one that
    // overlaps it. Without a match items stays null and the line is blank.
    for (TStatusDef* d = defs; d != nullptr; d = d->next)
        if (helpCtx >= d->min && helpCtx <= d->max) {
            items = d->items;
            return;
        }
}

void TStatusLine::update() {
    TView* top = TopView();
    ushort context = top != nullptr ? top->getHelpCtx() : ushort(hcNoContext);
    if (context == helpCtx) return;
    helpCtx = context;
    findItems();
    drawView();
}

void TStatusLine::draw() {
    drawSelect(nullptr);
}

void TStatusLine::drawSelect(TStatusItem* selected) {
    TDrawBuffer b;
    b.moveChar(0, ' ', uchar(getColor(0x0301)), size.x);
    int x = 0;
    for (TStatusItem* p = items; p != nullptr; p = p->next) {
        // Hidden items take no columns here or in itemMouseIsIn; the two walks must agree, or
        // clicks would hit the wrong item.
        if (p->text == nullptr) continue;
        int w = itemWidth(p);
        if (x + w > size.x) break;
        bool enabled = commandEnabled(p->command);
        // The low byte is the text entry and the high byte the shortcut entry; a disabled item
        // uses one entry for both.
        ushort color = p == selected ? getColor(enabled ? 0x0604 : 0x0505)
                                     : getColor(enabled ? 0x0301 : 0x0202);
        b.moveChar(x, ' ', uchar(color), w);
        b.moveCStr(x + 1, p->text, color);
        x += w;
    }
    writeLine(0, 0, size.x, 1, b);
}

TStatusItem* TStatusLine::itemMouseIsIn(TPoint mouse) {
    if (mouse.y != 0) return nullptr;
    int x = 0;
    for (TStatusItem* p = items; p != nullptr; p = p->next) {
        if (p->text == nullptr) continue;
        int w = itemWidth(p);
        // The right edge is exclusive: a first item 12 wide owns columns 0 to 11, and column 12
        // belongs to the next.
        if (mouse.x >= x && mouse.x < x + w) return p;
        x += w;
    }
    return nullptr;
}

void TStatusLine::trackClick(TEvent& event) {
    TStatusItem* shown = nullptr;
    TStatusItem* under = nullptr;
    do {
        // The press itself is tested before any movement, and the line is redrawn only when the
        // item under the mouse changes.
        under = itemMouseIsIn(makeLocal(event.mouse.where));
        if (under != shown) drawSelect(shown = under);
    } while (mouseEvent(event, evMouseMove));
    clearEvent(event);
    // Releasing the button away from the items leaves under null, which cancels the click.
    if (under != nullptr && commandEnabled(under->command)) {
        TEvent command = commandEvent(under->command);
        putEvent(command);
    }
    drawView();
}

void TStatusLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
    case evMouseDown:
        trackClick(event);
        break;
    case evKeyDown:
        // Items without text are searched too. A disabled match is passed over, so a later item
        // with the same key can still answer.
        for (TStatusItem* p = items; p != nullptr; p = p->next)
            if (p->keyCode == event.keyDown.keyCode && commandEnabled(p->command)) {
                event = commandEvent(p->command);
                return;
            }
        break;
    case evBroadcast:
        if (event.message.command == cmCommandSetChanged) drawView();
        break;
    default:
        break;
    }
}
