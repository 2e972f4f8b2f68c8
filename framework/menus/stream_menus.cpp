// The record of TMenuBar: the TView record, then its menu tree.
//   menu: present (a byte, 0 for no menu), then each item as the byte 1 followed by the item,
//         the byte 0 after the last, then the default item's place (16 bits from 1; 0 for
//         none).
//   item: name (a string, null for a separator), command, keyCode, helpCtx (16 bits),
//         disabled (a byte), the key text (a string), then its submenu as a menu.
#include "framework/menus/menubar.h"
#include "framework/streams/objstrm.h"

namespace {
void writeMenu(opstream& os, const TMenu* menu);

void writeItem(opstream& os, const TMenuItem* item) {
    os.writeString(item->name);
    os.writeWord(item->command);
    os.writeWord(item->keyCode);
    os.writeWord(item->helpCtx);
    os << item->disabled;
    os.writeString(item->param);
    writeMenu(os, item->subMenu);
}

void writeMenu(opstream& os, const TMenu* menu) {
    os.writeByte(menu ? 1 : 0);
    if (!menu) return;
    ushort defaultPlace = 0, place = 0;
    for (const TMenuItem* item = menu->items; item; item = item->next) {
        ++place;
        if (item == menu->deflt) defaultPlace = place;
        os.writeByte(1);
        writeItem(os, item);
    }
    os.writeByte(0);
    os.writeWord(defaultPlace);
}

TMenu* readMenu(ipstream& is);

// A new item, or null with the stream failed.
TMenuItem* readItem(ipstream& is) {
    char* name = is.readString();
    ushort command = is.readWord();
    ushort keyCode = is.readWord();
    ushort helpCtx = is.readWord();
    bool disabled = is.readByte() != 0;
    char* param = is.readString();
    auto* item = new TMenuItem(name, command, keyCode, helpCtx, param);
    delete[] name;
    delete[] param;
    item->disabled = disabled;
    item->subMenu = readMenu(is);
    if (!is.good()) {
        delete item;
        return nullptr;
    }
    return item;
}

// The items of a menu, appended in order.
void readItems(ipstream& is, TMenu& menu) {
    TMenuItem** tail = &menu.items;
    for (uchar tag = is.readByte(); tag != 0 && is.good(); tag = is.readByte()) {
        if (tag != 1) {
            is.error();
            return;
        }
        TMenuItem* item = readItem(is);
        if (!item) return;
        *tail = item;
        tail = &item->next;
    }
}

TMenu* readMenu(ipstream& is) {
    if (is.readByte() == 0 || !is.enterNesting()) return nullptr;
    auto* menu = new TMenu;
    readItems(is, *menu);
    ushort defaultPlace = is.readWord();
    is.leaveNesting();
    TMenuItem* item = defaultPlace != 0 ? menu->items : nullptr;
    for (ushort place = 1; item && place < defaultPlace; ++place)
        item = item->next;
    menu->deflt = item;
    if (!is.good()) {
        delete menu;
        return nullptr;
    }
    return menu;
}
} // namespace

const char* const TMenuBar::name = "TMenuBar";

TStreamable* TMenuBar::build() {
    return new TMenuBar(streamableInit);
}

TStreamableClass RMenuBar(TMenuBar::name, TMenuBar::build, streamableOffset<TMenuBar>());

TMenuBar::TMenuBar(StreamableInit s) : TMenuView(s) {}

void TMenuBar::write(opstream& os) {
    TView::write(os);
    writeMenu(os, menu);
}

void* TMenuBar::read(ipstream& is) {
    TView::read(is);
    menu = readMenu(is);
    return this;
}
