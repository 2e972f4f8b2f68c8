/*
 * Turns values, strings and object graphs into little-endian bytes that all pass through
 * writeBytes, which stops calling the device once the stream has failed. writeObject numbers
 * objects in a map as they first appear and calls each one's write, which comes back here for its
 * fields and nested objects. Around a group's subviews, beginPeerScope and endPeerScope keep a
 * stack of lists in which writePeerViewPtr looks up places.
 */
#include "framework/streams/opstream.h"
#include "framework/streams/object_tags.h"
#include <algorithm>
#include <cstring>

// pstream is a virtual base, constructed by the most derived class, so the device is handed over
// in the body and not in an initializer.
opstream::opstream(std::unique_ptr<TStreamDevice> aDevice) {
    attach(std::move(aDevice));
}

opstream::~opstream() = default;

long opstream::tellp() const {
    return device ? device->tell() : 0;
}

opstream& opstream::seekp(long pos) {
    if (!device || !device->seek(pos)) setstate(failbit);
    return *this;
}

opstream& opstream::flush() {
    if (device && !device->flush()) setstate(badbit);
    return *this;
}

void opstream::writeBytes(const void* buf, std::size_t n) {
    if (fail() || n == 0) return;
    if (!device->write(buf, n)) setstate(badbit);
}

void opstream::writeByte(uchar v) {
    writeBytes(&v, 1);
}

void opstream::writeWord(ushort v) {
    uchar b[2] = {uchar(v), uchar(v >> 8)};
    writeBytes(b, 2);
}

void opstream::writeLong(std::uint32_t v) {
    uchar b[4] = {uchar(v), uchar(v >> 8), uchar(v >> 16), uchar(v >> 24)};
    writeBytes(b, 4);
}

void opstream::writeQuad(std::uint64_t v) {
    writeLong(std::uint32_t(v));
    writeLong(std::uint32_t(v >> 32));
}

void opstream::writeString(std::string_view s) {
    // Cutting at 254 keeps the length byte from becoming 0xFF, the null string's mark: 300
    // characters are written as 0xFE and the first 254.
    std::size_t len = std::min<std::size_t>(s.size(), maxStringLength);
    writeByte(uchar(len));
    writeBytes(s.data(), len);
}

void opstream::writeString(const char* s) {
    if (s)
        writeString(std::string_view(s));
    else
        writeByte(nullStringLength);
}

void opstream::writeObject(TStreamable* p) {
    if (!p) {
        writeByte(ptNull);
        return;
    }
    if (auto it = written.find(p); it != written.end()) {
        writeByte(ptReference);
        writeLong(it->second);
        return;
    }
    // The number is given before the record is written, so an object that points back to itself or
    // its owner yields a reference instead of endless recursion. An outer object gets 0, the first
    // new one inside it 1.
    written.emplace(p, std::uint32_t(written.size()));
    writeByte(ptObject);
    writeString(p->streamableName());
    p->write(*this);
    writeByte(ptEnd);
}

void opstream::writePeerViewPtr(const TStreamable* p) {
    ushort index = 0;
    if (p && !peerScopes.empty()) {
        const auto& peers = peerScopes.back();
        auto it = std::find(peers.begin(), peers.end(), p);
        // Places count from 1 because 0 means no view; only the innermost scope is searched.
        if (it != peers.end()) index = ushort(it - peers.begin() + 1);
    }
    writeWord(index);
}

void opstream::beginPeerScope(std::vector<const TStreamable*> peers) {
    peerScopes.push_back(std::move(peers));
}

void opstream::endPeerScope() {
    if (!peerScopes.empty()) peerScopes.pop_back();
}

namespace {
template <class T> opstream& writeInteger(opstream& os, T v, int bytes) {
    // Negative values are sign-extended here and then cut to their low bytes: a short of -2 is
    // written as FE FF.
    auto raw = std::uint64_t(v);
    switch (bytes) {
    case 1:
        os.writeByte(uchar(raw));
        break;
    case 2:
        os.writeWord(ushort(raw));
        break;
    case 4:
        os.writeLong(std::uint32_t(raw));
        break;
    default:
        os.writeQuad(raw);
        break;
    }
    return os;
}
} // namespace

opstream& operator<<(opstream& os, char v) {
    return writeInteger(os, v, 1);
}
opstream& operator<<(opstream& os, signed char v) {
    return writeInteger(os, v, 1);
}
opstream& operator<<(opstream& os, unsigned char v) {
    return writeInteger(os, v, 1);
}
opstream& operator<<(opstream& os, bool v) {
    return writeInteger(os, v ? 1 : 0, 1);
}
opstream& operator<<(opstream& os, short v) {
    return writeInteger(os, v, 2);
}
opstream& operator<<(opstream& os, unsigned short v) {
    return writeInteger(os, v, 2);
}
opstream& operator<<(opstream& os, int v) {
    return writeInteger(os, v, 4);
}
opstream& operator<<(opstream& os, unsigned int v) {
    return writeInteger(os, v, 4);
}
opstream& operator<<(opstream& os, long v) {
    return writeInteger(os, v, 8);
}
opstream& operator<<(opstream& os, unsigned long v) {
    return writeInteger(os, v, 8);
}
opstream& operator<<(opstream& os, const char* s) {
    os.writeString(s);
    return os;
}
