/*
 * Keeps named objects behind a header in a stream, with the index held in memory and written back
 * by flush. The constructor finds basePos, where the signature is or will go, and loads an
 * existing index; while basePos is -1, get returns null and put and flush do nothing. put writes
 * an object where the index would start and moves indexPos behind it, so a flush must follow, at
 * the latest the destructor's. Reading and writing share one stream, so get clears its state, read
 * limit and object numbers when done.
 */
#include "framework/streams/resourcefile.h"
#include "framework/streams/elf_image.h"
#include <cstring>

namespace {
constexpr char signature[4] = {'F', 'B', 'P', 'R'};
// A resource file may sit up to this alignment behind the image it follows.
constexpr long imageAlignment = 16;

bool signatureAt(ipstream& is, long pos) {
    char b[4];
    if (pos < 0 || is.size() - pos < long(sizeof b)) return false;
    is.seekg(pos);
    is.readBytes(b, sizeof b);
    bool found = is.good() && std::memcmp(b, signature, sizeof b) == 0;
    // A failed probe must not leave the stream failed, or the next place could not be tried.
    is.clear();
    return found;
}
} // namespace

TResourceFile::TResourceFile(iopstream* aStream)
    : stream(aStream), index(new TResourceCollection(8, 8)) {
    if (stream && stream->good()) locateResources();
}

TResourceFile::~TResourceFile() {
    flush();
    TObject::destroy(index);
    delete stream;
}

void TResourceFile::locateResources() {
    long size = stream->size();
    if (size == 0) {
        basePos = 0;
        return;
    }
    if (signatureAt(*stream, 0)) {
        basePos = 0;
    } else if (long image = elfImageEnd(*stream); image >= 0) {
        // Rounds up to a multiple of 16: an image ending at 1000 gives 1008, one ending at 1008
        // stays there.
        long aligned = (image + imageAlignment - 1) / imageAlignment * imageAlignment;
        basePos = signatureAt(*stream, image)     ? image
                  : signatureAt(*stream, aligned) ? aligned
                                                  : -1;
        if (basePos < 0) {
            // An image without resources: new ones go right behind it.
            basePos = image;
            return;
        }
    } else {
        return;
    }
    if (!readHeader()) {
        // By now index may be the one just read, with entries that do not fit, so it is emptied;
        // basePos -1 then keeps put and flush from writing.
        index->freeAll();
        basePos = -1;
    }
    stream->clear();
    stream->clearReadLimit();
}

bool TResourceFile::readHeader() {
    stream->seekg(basePos + long(sizeof signature));
    ushort version = stream->readWord();
    stream->readWord();
    long pos = long(stream->readLong());
    long fileSize = long(stream->readLong());
    if (!stream->good() || version != formatVersion || pos < headerSize || pos >= fileSize ||
        fileSize > stream->size() - basePos)
        return false;
    indexPos = pos;
    stream->seekg(basePos + indexPos);
    stream->setReadLimit(basePos + fileSize);
    stream->resetObjects();
    TResourceCollection* read = nullptr;
    if (!stream->readObject(read, ipstream::Accept::newObject) || !read) return false;
    TObject::destroy(index);
    index = read;
    return indexFits();
}

bool TResourceFile::indexFits() const {
    for (ccIndex i = 0; i < index->count; ++i) {
        const TResourceItem* r = index->itemAt(i);
        // Subtracting avoids an overflow in pos + size, and the test before it keeps the
        // difference from being negative. With indexPos 100, an entry at 60 may have at most 40
        // bytes.
        if (r->pos < headerSize || r->size < 0 || r->pos > indexPos || r->size > indexPos - r->pos)
            return false;
    }
    return true;
}

ccIndex TResourceFile::count() {
    return index->count;
}

const char* TResourceFile::keyAt(ccIndex i) {
    TResourceItem* r = index->itemAt(i);
    return r ? r->key : nullptr;
}

TResourceItem* TResourceFile::find(const char* key) {
    ccIndex i;
    if (!key || !index->search(const_cast<char*>(key), i)) return nullptr;
    return index->itemAt(i);
}

TStreamable* TResourceFile::get(const char* key) {
    TResourceItem* r = find(key);
    if (!r || basePos < 0) return nullptr;
    stream->clear();
    long start = basePos + r->pos;
    stream->seekg(start);
    stream->setReadLimit(start + r->size);
    stream->resetObjects();
    TStreamable* p = stream->readObject(ipstream::Accept::newObject);
    // The object must use up exactly the bytes its entry names; one that ends early is destroyed
    // like a damaged one.
    bool whole = stream->good() && stream->tellg() == start + r->size;
    if (p && !whole) {
        if (auto* o = dynamic_cast<TObject*>(p))
            TObject::destroy(o);
        else
            delete p;
        p = nullptr;
    }
    stream->clear();
    stream->clearReadLimit();
    stream->resetObjects();
    return p;
}

void TResourceFile::put(TStreamable* item, const char* key) {
    if (basePos < 0 || !key || !stream->good()) return;
    // The object overwrites the old index, which lives on in memory. With indexPos 16, an object
    // of 40 bytes gets position 16 and size 40, and indexPos becomes 56.
    long start = basePos + indexPos;
    stream->seekp(start);
    stream->resetObjects();
    stream->writeObject(item);
    stream->resetObjects();
    long end = stream->tellp();
    if (!stream->good()) return;
    if (TResourceItem* r = find(key)) {
        // A replaced object's old bytes stay in the stream, but no entry points to them.
        r->pos = indexPos;
        r->size = end - start;
    } else {
        std::size_t n = std::strlen(key);
        char* copy = new char[n + 1];
        std::memcpy(copy, key, n + 1);
        index->insert(new TResourceItem{indexPos, end - start, copy});
    }
    indexPos = end - basePos;
    modified = True;
}

void TResourceFile::remove(const char* key) {
    if (TResourceItem* r = find(key)) {
        index->free(r);
        modified = True;
    }
}

void TResourceFile::flush() {
    if (!modified || !stream || basePos < 0) return;
    stream->seekp(basePos + indexPos);
    stream->resetObjects();
    stream->writeObject(index);
    // The index goes first because the header needs the position where it ends.
    long end = stream->tellp();
    stream->seekp(basePos);
    stream->writeBytes(signature, sizeof signature);
    stream->writeWord(formatVersion);
    stream->writeWord(0);
    stream->writeLong(std::uint32_t(indexPos));
    stream->writeLong(std::uint32_t(end - basePos));
    stream->flush();
    // After a failed write the file still counts as modified, so a later flush tries again.
    modified = !stream->good();
}
