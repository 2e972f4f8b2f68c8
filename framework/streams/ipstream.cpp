/*
 * Reads numbers, strings and object graphs, with all data passing through readBytes(). Once a read
 * has failed, later ones give zeros, so callers can read several values and test fail() once.
 * readObject() chooses by a tag byte between null, a new object and a reference to an earlier one,
 * found by its number in reading order. Peer scopes gather links by index and resolve them when
 * the scope ends.
 */
#include "framework/streams/ipstream.h"
#include "framework/core/object.h"
#include "framework/streams/object_tags.h"
#include "framework/streams/streamableclass.h"
#include <algorithm>
#include <cstring>

ipstream::ipstream(std::unique_ptr<TStreamDevice> aDevice) {
    attach(std::move(aDevice));
}

ipstream::~ipstream() = default;

long ipstream::tellg() const {
    return device ? device->tell() : 0;
}

ipstream& ipstream::seekg(long pos) {
    if (!device || !device->seek(pos)) setstate(failbit);
    return *this;
}

long ipstream::remaining() const {
    if (!device) return 0;
    long end = device->size();
    // The limit is an absolute position, and a negative one means none. With a size of 100, a
    // limit of 40 and the position at 30, 10 bytes remain.
    if (readLimit >= 0 && readLimit < end) end = readLimit;
    long left = end - device->tell();
    return left > 0 ? left : 0;
}

void ipstream::readBytes(void* buf, std::size_t n) {
    if (n == 0) return;
    // A request larger than what remains fails before the device is touched. The buffer is zeroed
    // so that the caller never sees partial or stale bytes.
    if (fail() || long(n) > remaining() || device->read(buf, n) != n) {
        setstate(failbit | eofbit);
        std::memset(buf, 0, n);
    }
}

uchar ipstream::readByte() {
    uchar b[1];
    readBytes(b, 1);
    return b[0];
}

ushort ipstream::readWord() {
    uchar b[2];
    readBytes(b, 2);
    return ushort(b[0] | (b[1] << 8));
}

std::uint32_t ipstream::readLong() {
    uchar b[4];
    readBytes(b, 4);
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) |
           (std::uint32_t(b[3]) << 24);
}

std::uint64_t ipstream::readQuad() {
    // Read in a statement of its own to fix the order: the low half comes first in the stream.
    std::uint64_t low = readLong();
    return low | (std::uint64_t(readLong()) << 32);
}

// The caller owns the returned array and frees it with delete[]. Null stands for both a stored
// null string and a failure; fail() tells them apart.
char* ipstream::readString() {
    uchar len = readByte();
    if (fail() || len == nullStringLength) return nullptr;
    if (len > remaining()) {
        setstate(failbit | eofbit);
        return nullptr;
    }
    char* s = new char[len + 1];
    readBytes(s, len);
    s[len] = '\0';
    return s;
}

char* ipstream::readString(char* buf, unsigned maxLen) {
    if (maxLen == 0) {
        error();
        return buf;
    }
    buf[0] = '\0';
    uchar len = readByte();
    if (fail() || len == nullStringLength) return buf;
    // The terminator needs room too: a buffer of 4 takes at most 3 characters. A longer string
    // fails the stream with its characters unread.
    if (len + 1u > maxLen) {
        error();
        return buf;
    }
    readBytes(buf, len);
    buf[fail() ? 0 : len] = '\0';
    return buf;
}

// Bounds the recursion of objects within objects, which the stream's contents control. Each true
// result must be matched by leaveNesting().
bool ipstream::enterNesting() {
    if (nesting >= maxNesting) {
        error();
        return false;
    }
    ++nesting;
    return true;
}

void ipstream::destroyObject(TStreamable* p) {
    if (auto* o = dynamic_cast<TObject*>(p))
        TObject::destroy(o);
    else
        delete p;
}

TStreamable* ipstream::readObject(Accept accept) {
    uchar tag = readByte();
    // A null tag is accepted whatever accept says and is no error.
    if (fail() || tag == ptNull) return nullptr;
    if (tag == ptReference && accept != Accept::newObject) return readBackReference();
    if (tag == ptObject && accept != Accept::reference) return readNewObject();
    error();
    return nullptr;
}

TStreamable* ipstream::readBackReference() {
    std::uint32_t number = readLong();
    // An empty slot belongs to an object that was discarded after a failed read, so a reference to
    // it fails as well.
    if (fail() || number >= objects.size() || !objects[number]) {
        error();
        return nullptr;
    }
    return objects[number];
}

TStreamable* ipstream::readNewObject() {
    char className[maxStringLength + 1];
    readString(className, sizeof className);
    const TStreamableClass* type = TStreamableTypes::registry().lookup(className);
    // enterNesting() stands last so that the level is not raised when an earlier test fails.
    if (fail() || !type || !enterNesting()) {
        error();
        return nullptr;
    }
    TStreamable* p = type->build();
    std::size_t number = objects.size();
    // Registered before its contents are read, so that they can refer back to it and the objects
    // inside it get higher numbers.
    objects.push_back(p);
    p->read(*this);
    leaveNesting();
    // A different byte here shows that read() consumed more or less than the object's data.
    if (readByte() != ptEnd || fail()) {
        error();
        // Everything read from here on belongs to p and goes with it.
        std::fill(objects.begin() + long(number), objects.end(), nullptr);
        destroyObject(p);
        return nullptr;
    }
    return p;
}

void ipstream::beginPeerScope() {
    peerScopes.emplace_back();
}

void ipstream::addPeer(TStreamable* peer) {
    if (!peerScopes.empty()) peerScopes.back().peers.push_back(peer);
}

// Stored rather than applied at once, because the peer with this index may not have been read yet.
void ipstream::addPeerFixup(ushort index, std::function<bool(TStreamable*)> assign) {
    if (!peerScopes.empty()) peerScopes.back().fixups.push_back({index, std::move(assign)});
}

void ipstream::endPeerScope() {
    if (peerScopes.empty()) return;
    // The scope is taken off the stack before its fixups run, so each return below leaves the
    // enclosing scope on top.
    PeerScope scope = std::move(peerScopes.back());
    peerScopes.pop_back();
    if (fail()) return;
    for (PeerFixup& f : scope.fixups) {
        // With 3 peers, indexes 0 to 2 are valid. The first bad index or refused peer fails the
        // stream and drops the remaining fixups.
        if (f.index >= scope.peers.size() || !f.assign(scope.peers[f.index])) {
            error();
            return;
        }
    }
}

namespace {
// The callers pass the width instead of using sizeof(T), which fixes the stored size: 4 bytes for
// int and 8 for long on every platform.
template <class T> ipstream& readInteger(ipstream& is, T& v, int bytes) {
    std::uint64_t raw = 0;
    switch (bytes) {
    case 1:
        raw = is.readByte();
        break;
    case 2:
        raw = is.readWord();
        break;
    case 4:
        raw = is.readLong();
        break;
    default:
        raw = is.readQuad();
        break;
    }
    // The conversion brings the sign back: 0xFFFF read into a short gives -1.
    v = T(raw);
    return is;
}
} // namespace

ipstream& operator>>(ipstream& is, char& v) {
    return readInteger(is, v, 1);
}
ipstream& operator>>(ipstream& is, signed char& v) {
    return readInteger(is, v, 1);
}
ipstream& operator>>(ipstream& is, unsigned char& v) {
    return readInteger(is, v, 1);
}
ipstream& operator>>(ipstream& is, bool& v) {
    v = is.readByte() != 0;
    return is;
}
ipstream& operator>>(ipstream& is, short& v) {
    return readInteger(is, v, 2);
}
ipstream& operator>>(ipstream& is, unsigned short& v) {
    return readInteger(is, v, 2);
}
ipstream& operator>>(ipstream& is, int& v) {
    return readInteger(is, v, 4);
}
ipstream& operator>>(ipstream& is, unsigned int& v) {
    return readInteger(is, v, 4);
}
ipstream& operator>>(ipstream& is, long& v) {
    return readInteger(is, v, 8);
}
ipstream& operator>>(ipstream& is, unsigned long& v) {
    return readInteger(is, v, 8);
}
ipstream& operator>>(ipstream& is, char*& s) {
    // Overwrites the pointer without freeing what it held; the new string belongs to the caller.
    s = is.readString();
    return is;
}
