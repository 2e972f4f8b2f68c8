#pragma once
#include "framework/core/types.h"

// The tags of an object pointer in a stream:
//   ptNull
//   ptReference, 32-bit number of an object that appeared before (0 = the first)
//   ptObject, class name (string), the object's record, ptEnd
enum : uchar { ptNull = 0x00, ptReference = 0x01, ptObject = 0x02, ptEnd = 0x03 };

// Strings: a length byte, then the characters; this length byte stands for a null string.
inline constexpr uchar nullStringLength = 0xFF;
inline constexpr unsigned maxStringLength = 0xFE;
