#pragma once
#include "framework/core/types.h"
#include "framework/streams/stream_device.h"
#include <memory>

// The base of the object streams: the device that holds the bytes and the stream state.
// A stream that meets damaged or hostile data, or an I/O error, goes to a failed state;
// from then on reads return zeros, nulls and empty strings, and writes do nothing, until
// clear() is called.
class pstream {
public:
    // Open modes, with the values of the iostream library.
    enum openMode : int {
        in = 0x01,
        out = 0x02,
        ate = 0x04,
        app = 0x08,
        trunc = 0x10,
        nocreate = 0x20,
        noreplace = 0x40,
        binary = 0x80,
    };
    enum stateBit : int { goodbit = 0x00, eofbit = 0x01, failbit = 0x02, badbit = 0x04 };

    virtual ~pstream();
    pstream(const pstream&) = delete;
    pstream& operator=(const pstream&) = delete;

    int rdstate() const { return state; }
    bool good() const { return state == goodbit; }
    bool eof() const { return (state & eofbit) != 0; }
    bool fail() const { return (state & (failbit | badbit)) != 0; }
    bool bad() const { return (state & badbit) != 0; }
    bool operator!() const { return fail(); }
    explicit operator bool() const { return !fail(); }
    // Sets the state to exactly newState (goodbit by default).
    void clear(int newState = goodbit) { state = newState; }
    // Adds bits to the state.
    void setstate(int bits) { state |= bits; }
    // Marks the stream as having met data it cannot accept.
    void error() { setstate(failbit); }

    // The number of bytes in the stream (0 without a device).
    long size() const { return device ? device->size() : 0; }

protected:
    pstream() = default;
    explicit pstream(std::unique_ptr<TStreamDevice> aDevice) : device(std::move(aDevice)) {}
    // Gives the stream its device; a null device leaves the stream bad.
    void attach(std::unique_ptr<TStreamDevice> aDevice);

    std::unique_ptr<TStreamDevice> device;

private:
    int state = goodbit;
};
