#pragma once
#include "framework/streams/pstream.h"
#include "framework/streams/streamable.h"
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// An object stream for writing, in the format that ipstream reads.
class opstream : public virtual pstream {
public:
    explicit opstream(std::unique_ptr<TStreamDevice> aDevice);
    ~opstream() override;

    long tellp() const;
    opstream& seekp(long pos);
    opstream& flush();

    void writeByte(uchar v);
    void writeWord(ushort v);
    void writeLong(std::uint32_t v);
    void writeQuad(std::uint64_t v);
    void writeBytes(const void* buf, std::size_t n);
    // A length-prefixed string; null is written as the null string. Strings longer than
    // 254 characters are cut there (the length is one byte).
    void writeString(const char* s);
    void writeString(std::string_view s);

    // An object pointer: null, a back reference when p was already written to this stream
    // (since the last resetObjects), else the class name and the object's record.
    void writeObject(TStreamable* p);
    // Forgets the objects written so far (a new stream of objects starts here).
    void resetObjects() { written.clear(); }

    // A reference to a view of the group being written: its place among the group's
    // subviews (0 for null, or for a view outside the group). See ipstream::readPeerViewPtr.
    void writePeerViewPtr(const TStreamable* p);
    // Called by a group around the writing of its subviews, with them in the order written.
    void beginPeerScope(std::vector<const TStreamable*> peers);
    void endPeerScope();

protected:
    opstream() = default;

private:
    std::unordered_map<const TStreamable*, std::uint32_t> written;
    std::vector<std::vector<const TStreamable*>> peerScopes;
};

opstream& operator<<(opstream& os, char v);
opstream& operator<<(opstream& os, signed char v);
opstream& operator<<(opstream& os, unsigned char v);
opstream& operator<<(opstream& os, bool v);
opstream& operator<<(opstream& os, short v);
opstream& operator<<(opstream& os, unsigned short v);
opstream& operator<<(opstream& os, int v);
opstream& operator<<(opstream& os, unsigned int v);
opstream& operator<<(opstream& os, long v);
opstream& operator<<(opstream& os, unsigned long v);
// A string (see writeString).
opstream& operator<<(opstream& os, const char* s);
// An object pointer (see writeObject).
template <class T>
requires std::is_base_of_v<TStreamable, T> opstream& operator<<(opstream& os, T* p) {
    os.writeObject(p);
    return os;
}
