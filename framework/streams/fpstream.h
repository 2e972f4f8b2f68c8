#pragma once
#include "framework/streams/iopstream.h"

// An object stream on a file. The open mode takes the pstream::openMode bits; fpstream adds
// out and binary itself, so the file is always opened for writing:
//   in | nocreate (0xA1 with the added bits): read and write an existing file, never
//     created nor truncated;
//   trunc (0x90): create the file, or truncate it;
//   nocreate: fail when the file does not exist; noreplace: fail when it does.
// A new file gets prot (read and write for all by default) less the umask. The good state
// tells whether the file opened. Deleting the stream closes the file.
class fpstream : public iopstream {
public:
    fpstream(const char* name, int mode, int prot = 0666);
    ~fpstream() override;

protected:
    // Opens with exactly these mode bits (for ifpstream).
    struct ExactMode {};
    fpstream(ExactMode, const char* name, int mode, int prot);

private:
    void open(const char* name, int mode, int prot);
};

// An fpstream opened for reading only: the file is never written, created or truncated, so
// a file that cannot be opened for writing (a running program file) can still be read.
// Writes on it fail the stream. Of the mode bits only in, binary and nocreate count.
class ifpstream : public fpstream {
public:
    explicit ifpstream(const char* name, int mode = in | binary);
    ~ifpstream() override;
};
