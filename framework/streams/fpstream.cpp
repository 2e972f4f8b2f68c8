/*
 * Translates pstream mode bits to open flags and attaches the resulting descriptor as the stream's
 * device. The constructors meet in the ExactMode one, which lets fpstream add output and ifpstream
 * strip it before open() runs.
 */
#include "framework/streams/fpstream.h"
#include <fcntl.h>

namespace {
int openFlags(int mode) {
    bool input = mode & pstream::in;
    bool output = mode & (pstream::out | pstream::app);
    int flags = O_CLOEXEC;
    flags |= input && output ? O_RDWR : output ? O_WRONLY : O_RDONLY;
    if (!output) return flags;
    if (!(mode & pstream::nocreate)) flags |= O_CREAT;
    // O_EXCL needs O_CREAT to have its effect, so noreplace creates the file even when nocreate is
    // set.
    if (mode & pstream::noreplace) flags |= O_CREAT | O_EXCL;
    // As with the iostream library, output alone replaces the contents.
    bool replaces = !input && !(mode & (pstream::app | pstream::ate));
    if ((mode & pstream::trunc) || replaces) flags |= O_TRUNC;
    if (mode & pstream::app) flags |= O_APPEND;
    return flags;
}
} // namespace

fpstream::fpstream(const char* name, int mode, int prot)
    : fpstream(ExactMode{}, name, mode | out | binary, prot) {}

fpstream::fpstream(ExactMode, const char* name, int mode, int prot) {
    open(name, mode, prot);
}

fpstream::~fpstream() = default;

void fpstream::open(const char* name, int mode, int prot) {
    clear();
    int fd = name ? ::open(name, openFlags(mode), prot) : -1;
    if (fd < 0) {
        setstate(failbit | badbit);
        return;
    }
    attach(std::make_unique<TFileDevice>(fd));
    // O_APPEND moves the position only when writing, so app needs this seek to start at the end.
    if (mode & (ate | app)) device->seek(device->size());
}

// Without output bits openFlags() returns before adding any creation flag, so the prot of 0 is
// never applied.
ifpstream::ifpstream(const char* name, int mode)
    : fpstream(ExactMode{}, name, (mode & (in | binary | nocreate)) | in, 0) {}

ifpstream::~ifpstream() = default;
