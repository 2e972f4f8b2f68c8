#pragma once
#include "framework/streams/pstream.h"
#include "framework/streams/streamable.h"
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

// An object stream for reading. Integers are little-endian; strings are a length byte
// (0xFF for a null string) followed by the characters; object pointers are written by
// opstream::writeObject. Every read is bounded by the bytes left in the stream (or before
// the read limit), so damaged data can neither read nor allocate without bound.
class ipstream : public virtual pstream {
public:
    // What an object pointer in the stream may be.
    enum class Accept {
        any,       // null, a new object or a back reference
        newObject, // null or a new object: the reader becomes its owner
        reference, // null or a back reference to an object already read
    };
    // Deepest nesting of objects (and of menus inside menus) that a reader accepts.
    static constexpr int maxNesting = 32;

    explicit ipstream(std::unique_ptr<TStreamDevice> aDevice);
    ~ipstream() override;

    long tellg() const;
    ipstream& seekg(long pos);
    // Bytes that can still be read: up to the read limit if one is set, else to the end.
    long remaining() const;
    // Reads past end fail the stream; a limit beyond the end of the stream changes nothing.
    void setReadLimit(long end) { readLimit = end; }
    void clearReadLimit() { readLimit = -1; }

    uchar readByte();
    ushort readWord();
    std::uint32_t readLong();
    std::uint64_t readQuad();
    // Reads exactly n bytes, or fails the stream and zero-fills buf.
    void readBytes(void* buf, std::size_t n);
    // A new[] copy of the next string (the caller owns it); null for a null string.
    char* readString();
    // Reads the next string into buf (maxLen bytes with the terminator). A string that does
    // not fit fails the stream and leaves buf empty. A null string gives an empty one.
    char* readString(char* buf, unsigned maxLen);

    // The next object pointer, of the kinds accept allows; anything else fails the stream.
    // A new object is built through its registered class and read; if its data is damaged
    // it is destroyed and null comes back with the stream failed.
    TStreamable* readObject(Accept accept = Accept::any);
    // The next object pointer as a T; an object of another class fails the stream (a new
    // one is destroyed). Returns the stream's good state.
    template <class T> bool readObject(T*& p, Accept accept = Accept::any);
    // Forgets the objects read so far: back references start again from here.
    void resetObjects() { objects.clear(); }

    // A reference to a view of the group being read (see opstream::writePeerViewPtr). The
    // pointer is set when that group has read all its subviews, whichever comes first in
    // the stream; a reference to no view, or outside any group, gives null.
    template <class T> void readPeerViewPtr(T*& p);
    // Called by a group around the reading of its subviews: begin, then one addPeer per
    // subview in order, then end, which resolves the references (or, on a failed stream,
    // drops them).
    void beginPeerScope();
    void addPeer(TStreamable* peer);
    void endPeerScope();

    // Nesting guard for recursive records: false (with the stream failed) when too deep;
    // every successful enter needs a leave.
    bool enterNesting();
    void leaveNesting() { --nesting; }

protected:
    ipstream() = default;

private:
    struct PeerFixup {
        ushort index;
        std::function<bool(TStreamable*)> assign;
    };
    struct PeerScope {
        std::vector<TStreamable*> peers;
        std::vector<PeerFixup> fixups;
    };

    TStreamable* readNewObject();
    TStreamable* readBackReference();
    void addPeerFixup(ushort index, std::function<bool(TStreamable*)> assign);
    static void destroyObject(TStreamable* p);

    long readLimit = -1;
    int nesting = 0;
    std::vector<TStreamable*> objects; // by number of appearance; null once destroyed
    std::vector<PeerScope> peerScopes;
};

template <class T> bool ipstream::readObject(T*& p, Accept accept) {
    static_assert(std::is_base_of_v<TStreamable, T>);
    p = nullptr;
    TStreamable* s = readObject(accept);
    if (!s) return good();
    p = dynamic_cast<T*>(s);
    if (!p) {
        if (accept == Accept::newObject) destroyObject(s);
        error();
    }
    return good();
}

template <class T> void ipstream::readPeerViewPtr(T*& p) {
    static_assert(std::is_base_of_v<TStreamable, T>);
    p = nullptr;
    ushort index = readWord();
    if (index == 0 || !good()) return;
    addPeerFixup(ushort(index - 1), [&p](TStreamable* s) {
        p = dynamic_cast<T*>(s);
        return p != nullptr;
    });
}

ipstream& operator>>(ipstream& is, char& v);
ipstream& operator>>(ipstream& is, signed char& v);
ipstream& operator>>(ipstream& is, unsigned char& v);
ipstream& operator>>(ipstream& is, bool& v);
ipstream& operator>>(ipstream& is, short& v);
ipstream& operator>>(ipstream& is, unsigned short& v);
ipstream& operator>>(ipstream& is, int& v);
ipstream& operator>>(ipstream& is, unsigned int& v);
ipstream& operator>>(ipstream& is, long& v);
ipstream& operator>>(ipstream& is, unsigned long& v);
// A new[] string (see readString()).
ipstream& operator>>(ipstream& is, char*& s);
// Any object pointer of class T (null, new or a back reference).
template <class T>
requires std::is_base_of_v<TStreamable, T> ipstream& operator>>(ipstream& is, T*& p) {
    is.readObject(p, ipstream::Accept::any);
    return is;
}
