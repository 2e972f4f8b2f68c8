#pragma once
// Basic integer types in the framework's names. Cells are 16-bit: character in the low
// byte, PC attribute in the high byte.
#include <cstdint>

using uchar = unsigned char;
using ushort = unsigned short;
#include <sys/types.h> // declares ulong (unsigned long); the framework uses it as is
using Boolean = bool;
constexpr Boolean True = true;
constexpr Boolean False = false;

inline constexpr ushort makeCell(uchar ch, uchar attr) { return ushort(ch | (attr << 8)); }
inline constexpr uchar cellChar(ushort cell) { return uchar(cell & 0xFF); }
inline constexpr uchar cellAttr(ushort cell) { return uchar(cell >> 8); }
