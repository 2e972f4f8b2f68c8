/*
 * File reads copy out of a cached window, refilled at the position whenever that leaves it, while
 * file writes go straight to the descriptor. Both pass explicit offsets, so the descriptor's own
 * offset is not used. Seeking only sets the position, which may lie past the end.
 */
#include "framework/streams/stream_device.h"
#include <algorithm>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t cacheSize = 4096;
} // namespace

TFileDevice::TFileDevice(int aFd) : fd(aFd) {
    struct stat st {};
    if (fstat(fd, &st) == 0) fileSize = long(st.st_size);
}

TFileDevice::~TFileDevice() {
    if (fd >= 0) close(fd);
}

bool TFileDevice::fillCache(long at) {
    cache.resize(cacheSize);
    ssize_t got = pread(fd, cache.data(), cacheSize, at);
    if (got < 0) {
        cache.clear();
        return false;
    }
    cache.resize(std::size_t(got));
    cacheStart = at;
    // An empty window means end of file, so read stops with a short count, as it does on an error.
    return !cache.empty();
}

std::size_t TFileDevice::read(void* buf, std::size_t n) {
    auto* out = static_cast<char*>(buf);
    std::size_t done = 0;
    while (done < n) {
        // With cacheStart 4096 and 100 cached bytes, positions 4096 to 4195 hit; 4196 refills.
        bool inCache = pos >= cacheStart && pos < cacheStart + long(cache.size());
        if (!inCache && !fillCache(pos)) break;
        std::size_t offset = std::size_t(pos - cacheStart);
        std::size_t chunk = std::min(n - done, cache.size() - offset);
        std::memcpy(out + done, cache.data() + offset, chunk);
        done += chunk;
        pos += long(chunk);
    }
    return done;
}

bool TFileDevice::write(const void* buf, std::size_t n) {
    // The window may hold bytes about to be overwritten, so the next read must fetch them again.
    cache.clear();
    auto* in = static_cast<const char*>(buf);
    while (n > 0) {
        ssize_t put = pwrite(fd, in, n, pos);
        if (put <= 0) return false;
        in += put;
        n -= std::size_t(put);
        pos += long(put);
    }
    fileSize = std::max(fileSize, pos);
    return true;
}

bool TFileDevice::seek(long aPos) {
    if (aPos < 0) return false;
    pos = aPos;
    return true;
}

std::size_t TMemoryDevice::read(void* buf, std::size_t n) {
    if (pos >= size()) return 0;
    std::size_t chunk = std::min(n, std::size_t(size() - pos));
    std::memcpy(buf, bytes.data() + pos, chunk);
    pos += long(chunk);
    return chunk;
}

bool TMemoryDevice::write(const void* buf, std::size_t n) {
    std::size_t end = std::size_t(pos) + n;
    // With 4 bytes held and position 10, writing 2 gives end 12; resize zeroes bytes 4 to 9.
    if (end > bytes.size()) bytes.resize(end);
    if (n > 0) std::memcpy(bytes.data() + pos, buf, n);
    pos = long(end);
    return true;
}

bool TMemoryDevice::seek(long aPos) {
    if (aPos < 0) return false;
    pos = aPos;
    return true;
}
