/*
 * Stores the device, then tests the member, the argument being moved-from.
 */
#include "framework/streams/pstream.h"

pstream::~pstream() = default;

void pstream::attach(std::unique_ptr<TStreamDevice> aDevice) {
    device = std::move(aDevice);
    if (!device) setstate(badbit);
}
