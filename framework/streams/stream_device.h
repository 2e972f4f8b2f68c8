#pragma once
#include <cstddef>
#include <vector>

// Where the bytes of an object stream live: a file or a memory buffer. One position serves
// reading and writing, as in a file.
class TStreamDevice {
public:
    virtual ~TStreamDevice() = default;
    // Reads up to n bytes at the position and advances it; returns the number read.
    virtual std::size_t read(void* buf, std::size_t n) = 0;
    // Writes n bytes at the position and advances it; false on failure.
    virtual bool write(const void* buf, std::size_t n) = 0;
    virtual bool seek(long pos) = 0;
    virtual long tell() const = 0;
    virtual long size() const = 0;
    virtual bool flush() { return true; }
};

// A file opened with open(2); the descriptor is closed with the device.
class TFileDevice : public TStreamDevice {
public:
    // Takes ownership of an open descriptor.
    explicit TFileDevice(int aFd);
    ~TFileDevice() override;
    TFileDevice(const TFileDevice&) = delete;
    TFileDevice& operator=(const TFileDevice&) = delete;

    std::size_t read(void* buf, std::size_t n) override;
    bool write(const void* buf, std::size_t n) override;
    bool seek(long pos) override;
    long tell() const override { return pos; }
    long size() const override { return fileSize; }

private:
    bool fillCache(long at);

    int fd;
    long pos = 0;
    long fileSize = 0;
    // Small reads (a byte, a word) are served from this window of the file.
    std::vector<char> cache;
    long cacheStart = 0;
};

// Bytes held in memory; writing past the end grows the buffer.
class TMemoryDevice : public TStreamDevice {
public:
    TMemoryDevice() = default;
    explicit TMemoryDevice(std::vector<char> initial) : bytes(std::move(initial)) {}

    std::size_t read(void* buf, std::size_t n) override;
    bool write(const void* buf, std::size_t n) override;
    bool seek(long pos) override;
    long tell() const override { return pos; }
    long size() const override { return long(bytes.size()); }

    std::vector<char> bytes;

private:
    long pos = 0;
};
