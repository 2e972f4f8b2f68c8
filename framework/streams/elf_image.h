#pragma once
#include "framework/streams/ipstream.h"

// The end of the ELF image (32- or 64-bit, little-endian) at the start of the stream: the
// furthest byte of the ELF header, the program and section header tables and the segments
// and sections they describe (sections without file contents aside). -1 when the stream
// does not start with such an image or the image does not fit in the stream. Leaves the
// stream's state and position as they were.
long elfImageEnd(ipstream& is);
