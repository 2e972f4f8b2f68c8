#pragma once
#include "framework/core/object.h"
#include "framework/streams/iopstream.h"
#include "framework/streams/resourcecollection.h"

// Named objects in a stream. The resource file starts with a 16-byte header: the signature
// "FBPR", a 16-bit format number, 16 reserved bits, the 32-bit position of the index and the
// 32-bit size of the whole resource file; then the objects; then the index, a
// TResourceCollection of key, position and size in key order. Positions count from the
// signature, so the resource file may follow an executable image in the same stream: a
// stream that starts with an ELF image is searched for the signature right behind it.
//
// A stream that is empty starts a new resource file; a stream holding an image without
// resources gets them appended behind the image; any other stream (or a damaged resource
// file) holds no resources and is never written.
class TResourceFile : public TObject {
public:
    // Takes ownership of the stream and reads the index from it.
    explicit TResourceFile(iopstream* aStream);
    TResourceFile(const TResourceFile&) = delete;
    TResourceFile& operator=(const TResourceFile&) = delete;
    // Flushes (when modified) and deletes the stream.
    ~TResourceFile() override;

    ccIndex count();
    // The key of entry i in key order; null when i is out of range.
    const char* keyAt(ccIndex i);
    // A new object read from the stream for key, owned by the caller; null when the key is
    // missing or the object is damaged (the stream stays usable).
    TStreamable* get(const char* key);
    // The same, as a T; an object of another class is destroyed and gives null.
    template <class T> T* get(const char* key);
    // Writes item under key, replacing an entry of the same key. Nothing is written to a
    // stream that holds no resource file or cannot be written.
    void put(TStreamable* item, const char* key);
    // Drops the entry for key from the index.
    void remove(const char* key);
    // Writes the index and the header when something changed.
    void flush();

    iopstream* stream;

private:
    static constexpr long headerSize = 16;
    static constexpr ushort formatVersion = 1;

    void locateResources();
    bool readHeader();
    bool indexFits() const;
    TResourceItem* find(const char* key);

    TResourceCollection* index;
    long basePos = -1; // where the signature is (or goes); -1: no resource file
    long indexPos = headerSize;
    Boolean modified = False;
};

template <class T> T* TResourceFile::get(const char* key) {
    TStreamable* s = get(key);
    T* p = dynamic_cast<T*>(s);
    if (s && !p) {
        if (auto* o = dynamic_cast<TObject*>(s))
            TObject::destroy(o);
        else
            delete s;
    }
    return p;
}
