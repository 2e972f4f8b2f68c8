/*
 * Builds the combined stream by attaching its device during construction.
 */
#include "framework/streams/iopstream.h"

iopstream::iopstream(std::unique_ptr<TStreamDevice> aDevice) {
    attach(std::move(aDevice));
}

iopstream::~iopstream() = default;
