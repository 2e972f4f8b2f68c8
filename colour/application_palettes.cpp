// The four application palettes, one row per group of entries. huedemox differs only in
// 136-144, the shortcut-letter colours of its extended dialog palettes (below).
#include "colour/application_palettes.h"
#include "colour/variant.h"
#include <array>

namespace {
// Entry n is the byte at index n - 1, and the literals join into one array without a gap. The row
// comments give entry numbers, so a byte added or dropped in one row shifts the entries after it.
// Entry 63 is a zero byte, so the length can't be found by looking for a terminator.
constexpr char allColor[] =                                            // AllColor
    "\x07\x70\x74\x76\x17\x18\x1B"                                     // 1-7
    "\x07\x03\x0B\x70\x70\x07\x70\x1F"                                 // 8-15
    "\x37\x3F\x3A\x13\x13\x3F\x1F\x3F"                                 // 16-23
    "\x70\x7F\x7A\x13\x13\x70\x7F\x7E"                                 // 24-31
    "\x70\x7F\x7A\x13\x13\x70\x70\x6F\x7E\x1B\x1F\x6F\x18\x1E\x70\x30" // 32-47
    "\x3F\x3E\x1B\x6F\x1A\x20\x70\x07\x70\x30\x1B\x3E\x31\x13\x38\x00" // 48-63
    "\x17\x1F\x1A\x71\x71\x1E\x17\x6F\x1E\x3B\x3F\x6F\x38\x3F\x10\x30" // 64-79
    "\x3F\x3E\x70\x2F\x7A\x20\x12\x31\x31\x30\x2F\x3E\x31\x13\x38\x00" // 80-95
    "\x37\x3F\x3A\x13\x13\x3E\x30\x6F\x3E\x1B\x1F\x6F\x18\x1E\x30\x70" // 96-111
    "\x7F\x7E\x1F\x2F\x1A\x20\x32\x31\x71\x70\x2F\x7E\x71\x13\x38\x00" // 112-127
    "\x67\x6F\x6E\x76\x76\x6F\x6E\x1E"                                 // 128-135
    "\x07\x07\x07\x07\x07\x07\x07\x07\x07"                             // 136-144
    "\x1B\x1F\x4F\x4E\x48\x4E\x4F\x74\x74\x4F\x6E\x4E\x60\x7F";        // 145-158
// Same layout as the table above: an entry number has to keep its meaning across the four tables,
// because a palette switch changes the bytes and not the numbers that views use.
constexpr char allBlackWhite[] =                                       // AllBlackWhite
    "\x70\x70\x78\x7F\x07\x07\x0F"                                     // 1-7
    "\x07\x0F\x07\x70\x70\x07\x70\x0F"                                 // 8-15
    "\x07\x0F\x07\x70\x70\x07\x70\x0F"                                 // 16-23
    "\x70\x7F\x7F\x70\x07\x70\x07\x0F"                                 // 24-31
    "\x70\x7F\x7F\x70\x07\x70\x70\x7F\x7F\x07\x0F\x0F\x78\x0F\x78\x07" // 32-47
    "\x0F\x0F\x0F\x70\x0F\x07\x70\x70\x70\x07\x70\x0F\x07\x07\x78\x00" // 48-63
    "\x07\x0F\x0F\x07\x70\x07\x07\x0F\x0F\x70\x78\x7F\x08\x7F\x08\x70" // 64-79
    "\x7F\x7F\x7F\x0F\x70\x70\x07\x70\x70\x70\x07\x7F\x70\x07\x78\x00" // 80-95
    "\x70\x7F\x7F\x70\x07\x70\x70\x7F\x7F\x07\x0F\x0F\x78\x0F\x78\x07" // 96-111
    "\x0F\x0F\x0F\x70\x0F\x07\x70\x70\x70\x07\x70\x0F\x07\x07\x78\x00" // 112-127
    "\x07\x0F\x07\x70\x70\x07\x0F\x70"                                 // 128-135
    "\x07\x07\x07\x07\x07\x07\x07\x07\x07"                             // 136-144
    "\x70\x7F\x07\x0F\x78\x7F\x7F\x70\x70\x70\x07\x7F\x70\x70";        // 145-158
// The first zero byte comes as early as entry 15 here, so read as a C string this palette would
// end after 14 entries.
constexpr char allMonochrome[] =                                       // AllMonochrome
    "\x70\x07\x07\x0F\x70\x70\x70"                                     // 1-7
    "\x07\x0F\x07\x70\x70\x07\x70\x00"                                 // 8-15
    "\x07\x0F\x07\x70\x70\x07\x70\x00"                                 // 16-23
    "\x70\x70\x70\x07\x07\x70\x07\x00"                                 // 24-31
    "\x70\x70\x70\x07\x07\x70\x70\x70\x0F\x07\x07\x0F\x70\x0F\x70\x07" // 32-47
    "\x0F\x0F\x07\x70\x07\x07\x70\x07\x07\x07\x70\x0F\x07\x07\x70\x00" // 48-63
    "\x70\x70\x70\x07\x07\x70\x70\x70\x0F\x07\x07\x0F\x70\x0F\x70\x07" // 64-79
    "\x0F\x0F\x07\x70\x07\x07\x70\x07\x07\x07\x70\x0F\x07\x07\x70\x00" // 80-95
    "\x70\x70\x70\x07\x07\x70\x70\x70\x0F\x07\x07\x0F\x70\x0F\x70\x07" // 96-111
    "\x0F\x0F\x07\x70\x07\x07\x70\x07\x07\x07\x70\x0F\x07\x07\x70\x00" // 112-127
    "\x07\x0F\x07\x70\x70\x07\x0F\x70"                                 // 128-135
    "\x07\x07\x07\x07\x07\x07\x07\x07\x07"                             // 136-144
    "\x70\x01\x0F\x0F\x70\x70\x0F\x0F\x0F\x70\x0F\x01\x70\x70";        // 145-158
// Fourth in selector order, for apAllOther3.
constexpr char allOther3[] =                                           // AllOther_3
    "\x71\x70\x78\x74\x20\x28\x24"                                     // 1-7
    "\x17\x1F\x1A\x31\x31\x1E\x71\x1F"                                 // 8-15
    "\x37\x3F\x3A\x13\x13\x3E\x21\x3F"                                 // 16-23
    "\x70\x7F\x7A\x13\x13\x70\x7F\x7E"                                 // 24-31
    "\x70\x7F\x7A\x13\x13\x70\x70\x7F\x7E\x20\x2B\x2F\x78\x2E\x70\x30" // 32-47
    "\x3F\x3E\x1F\x2F\x1A\x20\x72\x31\x31\x30\x2F\x3E\x31\x13\x38\x00" // 48-63
    "\x17\x1F\x1A\x71\x71\x1E\x17\x1F\x1E\x20\x2B\x2F\x78\x2E\x10\x30" // 64-79
    "\x3F\x3E\x70\x2F\x7A\x20\x12\x31\x31\x30\x2F\x3E\x31\x13\x38\x00" // 80-95
    "\x37\x3F\x3A\x13\x13\x3E\x30\x3F\x3E\x20\x2B\x2F\x78\x2E\x30\x70" // 96-111
    "\x7F\x7E\x1F\x2F\x1A\x20\x32\x31\x71\x70\x2F\x7E\x71\x13\x38\x00" // 112-127
    "\x37\x3F\x3A\x13\x13\x30\x3E\x1E"                                 // 128-135
    "\x07\x07\x07\x07\x07\x07\x07\x07\x07"                             // 136-144
    "\x1B\x1F\x4F\x4E\x48\x4E\x4F\x74\x74\x4F\x6E\x4E\x30\x7F";        // 145-158

// sizeof counts the terminator the compiler adds, hence 158 + 1 = 159. A missing or extra byte
// stops the build, but two swapped bytes, or one moved to a neighbouring row, go unnoticed.
static_assert(sizeof allColor == applicationPaletteLength + 1 &&
              sizeof allBlackWhite == applicationPaletteLength + 1 &&
              sizeof allMonochrome == applicationPaletteLength + 1 &&
              sizeof allOther3 == applicationPaletteLength + 1);

// huedemox's entries 136-144 of each palette, the shortcut-letter colours of its extended
// dialog palettes; huedemo keeps the rows above, in which nothing draws them.
constexpr const char* extendedDialogColours[applicationPaletteCount] = {
    "\x1D\x6E\x6E\x3E\x6E\x6E\x1D\x6E\x6E", // AllColor
    "\x0F\x0F\x7F\x0F\x0F\x7F\x0F\x0F\x7F", // AllBlackWhite
    "\x0F\x0F\x0F\x0F\x0F\x0F\x0F\x0F\x0F", // AllMonochrome
    "\x2E\x2E\x7E\x2E\x2E\x7E\x2E\x2E\x7E", // AllOther_3
};
// An entry number, counted from 1, so it stands at index 135 of the arrays.
constexpr size_t firstExtendedEntry = 136;

// Indexed by selector, so the order must follow the values of apAllColor to apAllOther3, as must
// the rows of extendedDialogColours.
constexpr const char* standardEntries[applicationPaletteCount] = {allColor, allBlackWhite,
                                                                  allMonochrome, allOther3};

using TEntries = std::array<char, applicationPaletteLength>;

// Copies the standard entries of the four palettes and, when extended is set, puts the nine bytes
// of extendedDialogColours in place of entries 136-144. The tables above stay as they are, so both
// variants can be built from them.
constexpr std::array<TEntries, applicationPaletteCount> initialEntries(bool extended) {
    std::array<TEntries, applicationPaletteCount> palettes{};
    for (size_t k = 0; k < palettes.size(); ++k)
        for (size_t i = 0; i < applicationPaletteLength; ++i) {
            // Position within the extended group. Below the group the unsigned subtraction wraps
            // to a huge number, so the single test extra < 9 checks both ends: i = 135 gives 0, i
            // = 143 gives 8, i = 144 gives 9, and i = 0 gives far more than 9.
            const size_t extra = i + 1 - firstExtendedEntry;
            // The 9 is the length of each string in extendedDialogColours and has to change with
            // it, or the index would run past the text.
            palettes[k][i] =
                extended && extra < 9 ? extendedDialogColours[k][extra] : standardEntries[k][i];
        }
    return palettes;
}
// Both sets are worked out at compile time; which of them applies is decided at each call of
// applicationPaletteEntries.
constexpr auto huedemoEntries = initialEntries(false);
constexpr auto huedemoxEntries = initialEntries(true);

} // namespace

// The lower bound matters as much as the upper one: short is signed, and -1 cast to size_t would
// be a huge index. So 3 stays 3, while -1 and 4 both become 0.
short checkedSelector(short selector) {
    return selector >= 0 && selector < applicationPaletteCount ? selector : apAllColor;
}

// The view points into constant data that lasts as long as the program, so callers may keep it.
// The array holds exactly 158 bytes with no terminator after them, so the view's size has to be
// used.
std::string_view applicationPaletteEntries(short selector) {
    // The variant is asked for on each call, so it must be chosen before palettes are built; those
    // built earlier keep the entries they were given.
    const auto& entries = extendedVariant() ? huedemoxEntries : huedemoEntries;
    return {entries[size_t(checkedSelector(selector))].data(), applicationPaletteLength};
}

// Returns a new set by value, so changing the result leaves the initial entries untouched.
TApplicationPalettes builtInApplicationPalettes() {
    TApplicationPalettes palettes;
    for (short k = 0; k < applicationPaletteCount; ++k) {
        const std::string_view entries = applicationPaletteEntries(k);
        // The length is passed explicitly because of the zero bytes among the entries.
        palettes[size_t(k)] = TPalette(entries.data(), applicationPaletteLength);
    }
    return palettes;
}
