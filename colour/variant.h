#pragma once

// Whether this build is the second deliverable, whose palettes, dialogs and files carry the
// extended entries. Each variant's library is compiled with its own HUEDEMO_EXTENDED.
#if HUEDEMO_EXTENDED
inline constexpr bool extendedVariant = true;
#else
inline constexpr bool extendedVariant = false;
#endif
