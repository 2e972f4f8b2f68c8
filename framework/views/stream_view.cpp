// The records of TView and TGroup.
//   TView: origin, size, cursor (16-bit signed pairs), growMode, dragMode (bytes), helpCtx,
//          state, options, eventMask (16-bit words).
//   TGroup: the TView record, the number of subviews (16 bits), the subviews front to back
//           as new objects, and the current subview as a peer reference.
#include "framework/streams/objstrm.h"
#include "framework/views/group.h"
#include <cstdlib>

namespace {
// State that comes from a view's place on screen, not from the view: a view read from a
// stream is on no screen until it is inserted.
constexpr ushort placeStateBits = sfActive | sfFocused | sfDragging | sfModal | sfExposed;
// Views wider or taller than a draw buffer do not come from a well-formed stream.
constexpr int maxExtent = maxViewWidth;
constexpr int maxCoordinate = 0x7FFF;

void writePoint(opstream& os, TPoint p) {
    os.writeWord(ushort(short(p.x)));
    os.writeWord(ushort(short(p.y)));
}

TPoint readPoint(ipstream& is) {
    int x = short(is.readWord());
    int y = short(is.readWord());
    return {x, y};
}

bool sizeFits(TPoint s) {
    return s.x >= 0 && s.y >= 0 && s.x <= maxExtent && s.y <= maxExtent;
}
} // namespace

const char* const TView::name = "TView";
const char* const TGroup::name = "TGroup";

TStreamable* TView::build() {
    return new TView(streamableInit);
}
TStreamable* TGroup::build() {
    return new TGroup(streamableInit);
}

TStreamableClass RView(TView::name, TView::build, streamableOffset<TView>());
TStreamableClass RGroup(TGroup::name, TGroup::build, streamableOffset<TGroup>());

TView::TView(StreamableInit) {}

void TView::write(opstream& os) {
    writePoint(os, origin);
    writePoint(os, size);
    writePoint(os, cursor);
    os.writeByte(growMode);
    os.writeByte(dragMode);
    os.writeWord(helpCtx);
    os.writeWord(ushort(state & ~placeStateBits));
    os.writeWord(options);
    os.writeWord(eventMask);
}

void* TView::read(ipstream& is) {
    TPoint o = readPoint(is);
    TPoint s = readPoint(is);
    TPoint c = readPoint(is);
    growMode = is.readByte();
    dragMode = is.readByte();
    helpCtx = is.readWord();
    state = ushort(is.readWord() & ~placeStateBits);
    options = is.readWord();
    eventMask = is.readWord();
    if (!sizeFits(s) || std::abs(o.x) > maxCoordinate || std::abs(o.y) > maxCoordinate) {
        is.error();
        return this;
    }
    origin = o;
    size = s;
    cursor = c;
    return this;
}

TGroup::TGroup(StreamableInit s) : TView(s) {}

void TGroup::write(opstream& os) {
    TView::write(os);
    std::vector<const TStreamable*> subviews;
    if (TView* f = first())
        for (TView* p = f;; p = p->next) {
            subviews.push_back(p);
            if (p == last) break;
        }
    os.writeWord(ushort(subviews.size()));
    os.beginPeerScope(subviews);
    for (const TStreamable* p : subviews)
        os.writeObject(const_cast<TStreamable*>(p));
    os.writePeerViewPtr(current);
    os.endPeerScope();
}

void* TGroup::read(ipstream& is) {
    TView::read(is);
    clip = getExtent();
    ushort count = is.readWord();
    if (count > is.remaining()) is.error();
    is.beginPeerScope();
    for (ushort i = 0; i < count && is.good(); ++i) {
        TView* p = nullptr;
        is.readObject(p, ipstream::Accept::newObject);
        if (!p) {
            is.error(); // a group holds no null subviews
            break;
        }
        insertView(p, nullptr);
        is.addPeer(p);
    }
    is.readPeerViewPtr(current);
    is.endPeerScope();
    if (!is.good()) current = nullptr;
    return this;
}
