/*
 * Finds where an ELF image ends by taking the furthest end offset among its header, its tables and
 * what they describe. elfImageEnd() saves and restores the stream's state around the work,
 * imageEnd() picks the layout and reads the header, and coverTable() walks one table, all raising
 * the same running end. Ranges are checked against the stream size, so a truncated image gives -1.
 */
#include "framework/streams/elf_image.h"
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {
constexpr std::uint32_t shtNobits = 8;

// Where the fields that locate the image's parts lie, for each ELF class.
struct ElfLayout {
    int headerSize;
    int wordSize; // 4 or 8
    // Offsets within the ELF header; the section table's offset, for example, lies at byte 32 in
    // the 32-bit class and at 40 in the 64-bit one.
    int phoff, shoff, phentsize, phnum, shentsize, shnum;
    // Offsets within one program header entry, after the smallest entry size accepted; the next
    // line does the same for sections.
    int phMinSize, phOffset, phFileSize;
    int shMinSize, shType, shOffset, shSize;
};
constexpr ElfLayout elf32{52, 4, 28, 32, 42, 44, 46, 48, 32, 4, 16, 40, 4, 16, 20};
constexpr ElfLayout elf64{64, 8, 32, 40, 54, 56, 58, 60, 56, 8, 32, 64, 4, 24, 32};

class ImageReader {
public:
    explicit ImageReader(ipstream& s) : is(s), streamSize(s.size()) {}

    // Reads n bytes at pos, entirely inside the stream.
    bool readAt(std::uint64_t pos, void* buf, std::size_t n) {
        // Compares by subtraction because pos comes from the file and pos + n could wrap. With a
        // size of 100, pos 96 and n 8, 8 exceeds the 4 bytes left.
        if (pos > std::uint64_t(streamSize) || n > std::uint64_t(streamSize) - pos) return false;
        is.seekg(long(pos));
        is.readBytes(buf, n);
        return is.good();
    }
    // An unsigned little-endian field of size bytes at pos.
    bool field(std::uint64_t pos, int size, std::uint64_t& v) {
        std::array<unsigned char, 8> b{};
        if (!readAt(pos, b.data(), std::size_t(size))) return false;
        v = 0;
        // Starts at the highest byte: 34 12 gives 0x12, then 0x1234.
        for (int i = size - 1; i >= 0; --i)
            v = (v << 8) | b[std::size_t(i)];
        return true;
    }
    // Extends end to cover [offset, offset + length); false when that leaves the stream.
    bool cover(std::uint64_t offset, std::uint64_t length, std::uint64_t& end) const {
        auto limit = std::uint64_t(streamSize);
        // The first test keeps limit - offset from wrapping. An empty range inside the stream
        // passes and can still raise end to its offset.
        if (offset > limit || length > limit - offset) return false;
        end = std::max(end, offset + length);
        return true;
    }

    ipstream& is;
    const long streamSize;
};

bool coverTable(ImageReader& r, const ElfLayout& l, std::uint64_t tableOffset, std::uint64_t count,
                std::uint64_t entrySize, bool sections, std::uint64_t& end) {
    if (count == 0) return true;
    // The order matters: the minimum size rules out a division by zero, and the division bounds
    // count so that count * entrySize cannot overflow. It also limits the loop below to entries
    // the stream can hold.
    if (entrySize < std::uint64_t(sections ? l.shMinSize : l.phMinSize) ||
        count > std::uint64_t(r.streamSize) / entrySize ||
        !r.cover(tableOffset, count * entrySize, end))
        return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t entry = tableOffset + i * entrySize;
        std::uint64_t type = 0, offset = 0, size = 0;
        int offsetField = sections ? l.shOffset : l.phOffset;
        int sizeField = sections ? l.shSize : l.phFileSize;
        if ((sections && !r.field(entry + std::uint64_t(l.shType), 4, type)) ||
            !r.field(entry + std::uint64_t(offsetField), l.wordSize, offset) ||
            !r.field(entry + std::uint64_t(sizeField), l.wordSize, size))
            return false;
        // Such a section has a size but no bytes in the file, so counting it would put the end too
        // far.
        if (sections && type == shtNobits) continue;
        if (!r.cover(offset, size, end)) return false;
    }
    return true;
}

long imageEnd(ImageReader& r) {
    unsigned char ident[16];
    // The literal is split because the E would otherwise be read as another hex digit of the
    // escape.
    if (!r.readAt(0, ident, sizeof ident) || std::memcmp(ident,
                                                         "\x7F"
                                                         "ELF",
                                                         4) != 0)
        return -1;
    if (ident[5] != 1) // little-endian only
        return -1;
    // Chosen before any other field is read, since both the offsets and the word size depend on
    // it.
    const ElfLayout* l = ident[4] == 1 ? &elf32 : ident[4] == 2 ? &elf64 : nullptr;
    if (!l) return -1;
    std::uint64_t phoff, shoff, phentsize, phnum, shentsize, shnum;
    if (!r.field(std::uint64_t(l->phoff), l->wordSize, phoff) ||
        !r.field(std::uint64_t(l->shoff), l->wordSize, shoff) ||
        !r.field(std::uint64_t(l->phentsize), 2, phentsize) ||
        !r.field(std::uint64_t(l->phnum), 2, phnum) ||
        !r.field(std::uint64_t(l->shentsize), 2, shentsize) ||
        !r.field(std::uint64_t(l->shnum), 2, shnum))
        return -1;
    // With many sections the count sits in the size field of section 0.
    if (shnum == 0 && shoff != 0 && !r.field(shoff + std::uint64_t(l->shSize), l->wordSize, shnum))
        return -1;
    std::uint64_t end = 0;
    // A zero shoff means there is no section table, so its count is passed as 0 whatever the
    // header says.
    if (!r.cover(0, std::uint64_t(l->headerSize), end) ||
        !coverTable(r, *l, phoff, phnum, phentsize, false, end) ||
        !coverTable(r, *l, shoff, shoff ? shnum : 0, shentsize, true, end))
        return -1;
    return long(end);
}
} // namespace

long elfImageEnd(ipstream& is) {
    int savedState = is.rdstate();
    long savedPos = is.tellg();
    // Reads fail at once on a stream already in a failed state, so the old state is set aside
    // first.
    is.clear();
    ImageReader reader(is);
    long end = imageEnd(reader);
    is.clear();
    is.seekg(savedPos);
    // Comes last, so that it replaces whatever bits the reads or the seek have set.
    is.clear(savedState);
    return end;
}
