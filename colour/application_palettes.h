#pragma once
#include "framework/core/palette.h"
#include "framework/core/types.h"
#include <array>
#include <string_view>

// The application palette's layout: entries 1-135 are the framework's standard ones, 136-144
// the extended dialog colours (drawn only by huedemox), 145-158 the global colours, which any
// view reaches directly (see TView::mapColor).
constexpr ushort applicationPaletteLength = 158;
constexpr uchar lastDialogColorIndex = 144;

// The four application palettes, by their value of TProgram::appPalette. The first three
// keep the framework's meanings of apColor, apBlackWhite and apMonochrome.
constexpr short apAllColor = 0;
constexpr short apAllBlackWhite = 1;
constexpr short apAllMonochrome = 2;
constexpr short apAllOther3 = 3;
constexpr short applicationPaletteCount = 4;

// The palette that selector stands for: a selector outside 0-3 can only come from a damaged
// configuration; it is read as AllColor, the framework's own choice for an unknown selector,
// rather than trusted as an index.
short checkedSelector(short selector);

// The initial entries of palette selector (0-3) in the chosen variant: applicationPaletteLength
// bytes, zero bytes among them, so a TPalette must be built from them by length.
std::string_view applicationPaletteEntries(short selector);

// The four application palettes, by selector.
using TApplicationPalettes = std::array<TPalette, applicationPaletteCount>;
// The four palettes as the chosen variant starts with them.
TApplicationPalettes builtInApplicationPalettes();
