#pragma once
#include "framework/streams/ipstream.h"
#include "framework/streams/opstream.h"

// An object stream for reading and writing; one position serves both.
class iopstream : public ipstream, public opstream {
public:
    explicit iopstream(std::unique_ptr<TStreamDevice> aDevice);
    ~iopstream() override;

    // Forgets the objects read and written so far.
    void resetObjects() {
        ipstream::resetObjects();
        opstream::resetObjects();
    }

protected:
    // For streams that attach their device later (fpstream).
    iopstream() = default;
};
