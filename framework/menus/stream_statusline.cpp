// The record of TStatusLine: the TView record, then each status definition as the byte 1
// followed by min and max (16 bits) and its items, the byte 0 after the last definition.
// Each item is the byte 1, the text (a string, null for an item that is not shown), keyCode
// and command (16 bits); the byte 0 follows the last item.
#include "framework/menus/statusline.h"
#include "framework/streams/objstrm.h"

namespace {
// Reads the tag before each entry of a list: true for another entry, false at the end (or
// with the stream failed on a tag that is neither).
bool nextEntry(ipstream& is) {
    uchar tag = is.readByte();
    if (tag > 1) is.error();
    return tag == 1 && is.good();
}

TStatusItem* readItems(ipstream& is) {
    TStatusItem* first = nullptr;
    TStatusItem** tail = &first;
    while (nextEntry(is)) {
        char* text = is.readString();
        ushort keyCode = is.readWord();
        ushort command = is.readWord();
        *tail = new TStatusItem(text, keyCode, command);
        delete[] text;
        tail = &(*tail)->next;
    }
    return first;
}

} // namespace

const char* const TStatusLine::name = "TStatusLine";

TStreamable* TStatusLine::build() {
    return new TStatusLine(streamableInit);
}

TStreamableClass RStatusLine(TStatusLine::name, TStatusLine::build,
                             streamableOffset<TStatusLine>());

TStatusLine::TStatusLine(StreamableInit s) : TView(s) {}

void TStatusLine::write(opstream& os) {
    TView::write(os);
    for (const TStatusDef* d = defs; d; d = d->next) {
        os.writeByte(1);
        os.writeWord(d->min);
        os.writeWord(d->max);
        for (const TStatusItem* item = d->items; item; item = item->next) {
            os.writeByte(1);
            os.writeString(item->text);
            os.writeWord(item->keyCode);
            os.writeWord(item->command);
        }
        os.writeByte(0);
    }
    os.writeByte(0);
}

void* TStatusLine::read(ipstream& is) {
    TView::read(is);
    TStatusDef** tail = &defs;
    while (nextEntry(is)) {
        ushort min = is.readWord();
        ushort max = is.readWord();
        TStatusItem* items = readItems(is);
        *tail = new TStatusDef(min, max, items);
        tail = &(*tail)->next;
    }
    findItems();
    return this;
}
