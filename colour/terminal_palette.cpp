/*
 * Supplies the RGB values of the sixteen PC colours as a terminal shows them, from built-in
 * presets or from the text of a palette file. The presets are written in ANSI order and rearranged
 * into the PC's order once, on first use. The text is read line by line, with each fault added to
 * the caller's list up to a limit, and colours come back only if that list is still empty at the
 * end.
 */
#include "colour/terminal_palette.h"
#include "colour/colour_names.h"
#include "framework/core/visible_text.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace {

// A preset as its terminal documents it: ANSI colours 0-7, then the bright 8-15.
struct TAnsiPalette {
    std::string_view name;
    // ANSI order puts red at 1 and blue at 4, the reverse of the PC's, so these values go through
    // inPcOrder before use.
    std::array<unsigned, 16> ansi;
};

// The sources of these values are in docs/huepal/terminal-palettes.md.
constexpr TAnsiPalette ansiPresets[] = {
    {"vga",
     {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA, 0x555555,
      0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF}},
    {"xterm",
     {0x000000, 0xCD0000, 0x00CD00, 0xCDCD00, 0x0000EE, 0xCD00CD, 0x00CDCD, 0xE5E5E5, 0x7F7F7F,
      0xFF0000, 0x00FF00, 0xFFFF00, 0x5C5CFF, 0xFF00FF, 0x00FFFF, 0xFFFFFF}},
    {"tango",
     {0x000000, 0xCC0000, 0x4E9A06, 0xC4A000, 0x3465A4, 0x75507B, 0x06989A, 0xD3D7CF, 0x555753,
      0xEF2929, 0x8AE234, 0xFCE94F, 0x729FCF, 0xAD7FA8, 0x34E2E2, 0xEEEEEC}},
    {"linux",
     {0x000000, 0xAA0000, 0x00AA00, 0xAA5500, 0x0000AA, 0xAA00AA, 0x00AAAA, 0xAAAAAA, 0x555555,
      0xFF5555, 0x55FF55, 0xFFFF55, 0x5555FF, 0xFF55FF, 0x55FFFF, 0xFFFFFF}},
    {"windows",
     {0x0C0C0C, 0xC50F1F, 0x13A10E, 0xC19C00, 0x0037DA, 0x881798, 0x3A96DD, 0xCCCCCC, 0x767676,
      0xE74856, 0x16C60C, 0xF9F1A5, 0x3B78FF, 0xB4009E, 0x61D6D6, 0xF2F2F2}},
    {"macos",
     {0x000000, 0xC23621, 0x25BC24, 0xADAD27, 0x492EE1, 0xD338D3, 0x33BBC8, 0xCBCCCD, 0x818383,
      0xFC391F, 0x31E722, 0xEAEC23, 0x5833FF, 0xF935F8, 0x14F0F0, 0xE9EBEB}},
    {"solarized-dark",
     {0x073642, 0xDC322F, 0x859900, 0xB58900, 0x268BD2, 0xD33682, 0x2AA198, 0xEEE8D5, 0x002B36,
      0xCB4B16, 0x586E75, 0x657B83, 0x839496, 0x6C71C4, 0x93A1A1, 0xFDF6E3}},
};
constexpr size_t presetCount = std::size(ansiPresets);

TTerminalPalette inPcOrder(const TAnsiPalette& preset) {
    TTerminalPalette palette{std::string(preset.name), {}};
    // PC blue is 1 and ANSI blue 4, so for "vga" rgb[1] takes ansi[4], 0x0000AA.
    for (int pc = 0; pc < 16; ++pc)
        palette.rgb[size_t(pc)] = preset.ansi[size_t(ansiColourOfPc(pc))];
    return palette;
}

const std::array<TTerminalPalette, presetCount>& presets() {
    // Built on the first call and kept until the program ends, so the span and pointers handed out
    // from it stay valid.
    static const std::array<TTerminalPalette, presetCount> table = [] {
        std::array<TTerminalPalette, presetCount> t;
        for (size_t i = 0; i < presetCount; ++i)
            t[i] = inPcOrder(ansiPresets[i]);
        return t;
    }();
    return table;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Giving both ends compares the lengths too, so "mac" does not match "macos". The uchar casts
    // keep bytes above 127 from reaching tolower as negative values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(uchar(x)) == std::tolower(uchar(y));
    });
}

// The words are views into line, valid only as long as its text. Counting '\r' as a space lets
// files with CR LF line ends read like those with LF.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    for (;;) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return words;
        size_t end = line.find_first_of(" \t\r", at);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(at, end - at));
        at = end;
    }
}

// "#RRGGBB" as 0xRRGGBB; empty for any other word.
std::optional<unsigned> hexColour(std::string_view word) {
    if (word.size() != 7 || word[0] != '#') return std::nullopt;
    // Must come before from_chars, which stops at the first character that is no hex digit and
    // keeps what it has: "#12G456" would read as 0x12.
    if (!std::all_of(word.begin() + 1, word.end(), [](char c) { return std::isxdigit(uchar(c)); }))
        return std::nullopt;
    unsigned value = 0;
    std::from_chars(word.data() + 1, word.data() + word.size(), value, 16);
    return value;
}

// A piece of the file for a message, in single quotes, its control bytes shown as escapes and a
// long piece cut with "...".
std::string quoted(std::string_view piece) {
    // The cut at 24 counts bytes of the piece before escaping, so the quoted form can be longer.
    return "'" + visibleText(piece.substr(0, 24)) + (piece.size() > 24 ? "...'" : "'");
}

// Reads one text and is then used up: the line count, the form and the colours carry over from
// line to line and are not reset. The fault list must be empty at the start, since read takes any
// entry in it as failure.
class TPaletteReader {
public:
    explicit TPaletteReader(std::vector<TPaletteFault>& faults) : faults(faults) {}

    std::optional<TRgbColours> read(std::string_view text) {
        constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
        // Left in place, the mark would stick to the first word and spoil it.
        if (text.substr(0, byteOrderMark.size()) == byteOrderMark)
            text.remove_prefix(byteOrderMark.size());
        size_t at = 0;
        while (at < text.size() && faults.size() < mostPaletteFaults) {
            size_t end = text.find('\n', at);
            // A last line without '\n' is still read, and a final '\n' does not start another
            // line.
            if (end == std::string_view::npos) end = text.size();
            ++line;
            readLine(text.substr(at, end - at));
            at = end + 1;
        }
        // A full list may have ended the loop early, and colours on the unread lines would then be
        // reported as missing.
        if (faults.size() < mostPaletteFaults) checkComplete();
        if (!faults.empty()) return std::nullopt;
        return rgb;
    }

private:
    // The first line that holds a colour by position or by name settles the form; a later line of
    // the other form is a fault.
    enum class Form { unknown, positional, named };

    // Records the current line number, so a fault must be reported while its line is still being
    // read.
    void fail(std::string reason) {
        if (faults.size() < mostPaletteFaults) faults.push_back({line, std::move(reason)});
    }

    void readLine(std::string_view text) {
        const std::vector<std::string_view> words = wordsOf(text);
        // A comment needs a space after its "#": "# note" is skipped, but "#note" is taken for a
        // colour and faulted.
        if (words.empty() || words[0] == "#") return;
        // Two words beginning with '#', as in "#AA0000 Red", are not a named colour and end in the
        // last branch.
        if (words.size() == 1) {
            readPositional(words[0]);
        } else if (words.size() == 2 && words[0][0] != '#') {
            readNamed(words[0], words[1]);
        } else {
            fail("a line holds #RRGGBB or NAME #RRGGBB, not " + quoted(text));
            // It holds a place of its own in the PC's order, so the count says no more.
            if (form == Form::positional && positional < 16) ++positional;
        }
    }

    bool inForm(Form form) {
        if (this->form == Form::unknown) this->form = form;
        if (this->form == form) return true;
        fail(this->form == Form::named ? "a colour without a name among named ones"
                                       : "a named colour among colours in the PC's order");
        return false;
    }

    std::optional<unsigned> colourWord(std::string_view word) {
        std::optional<unsigned> value = hexColour(word);
        if (!value) fail(quoted(word) + " is not a colour #RRGGBB");
        return value;
    }

    void readPositional(std::string_view word) {
        if (!inForm(Form::positional)) return;
        if (positional == 16) {
            fail("more than 16 colours");
            return;
        }
        if (const std::optional<unsigned> value = colourWord(word))
            rgb[size_t(positional)] = *value;
        // A malformed colour uses up its place as well, so the colours after it keep their
        // positions and the final count does not report it again.
        ++positional;
    }

    void readNamed(std::string_view name, std::string_view word) {
        if (!inForm(Form::named)) return;
        const std::optional<int> colour = colourByName(name);
        if (!colour) {
            fail("no PC colour is named " + quoted(name) +
                 " (Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGray, DarkGray, "
                 "LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White)");
            return;
        }
        int& seen = seenOn[size_t(*colour)];
        if (seen) {
            fail(std::string(colourName(*colour)) + " is repeated (first on line " +
                 std::to_string(seen) + ")");
            return;
        }
        // Set before the colour is read, so a name with a malformed colour is not also reported as
        // missing. Lines count from 1, which leaves 0 free to mean not yet seen.
        seen = line;
        if (const std::optional<unsigned> value = colourWord(word)) rgb[size_t(*colour)] = *value;
    }

    void checkComplete() {
        ++line; // something missing is reported on the line after the last
        // Reached by an empty text, by one of comments only, and by one whose lines all failed
        // before a form was settled.
        if (form == Form::unknown) {
            fail("no colours: 16 lines of #RRGGBB, or of NAME #RRGGBB, expected");
        } else if (form == Form::positional && positional < 16) {
            fail("16 colours expected, " + std::to_string(positional) + " given");
        } else if (form == Form::named) {
            std::string missing;
            for (int c = 0; c < 16; ++c)
                if (!seenOn[size_t(c)])
                    missing += (missing.empty() ? "" : ", ") + std::string(colourName(c));
            if (!missing.empty()) fail("no colour for " + missing);
        }
    }

    // The caller's own list, which must outlive the reader.
    std::vector<TPaletteFault>& faults;
    TRgbColours rgb{};
    Form form = Form::unknown;
    int line = 0;
    int positional = 0;           // colours read in the PC's order
    std::array<int, 16> seenOn{}; // the line of each named colour, 0 when not yet seen
};

} // namespace

int ansiColourOfPc(int pcColour) {
    const unsigned sgr = ansiForeground(pcColour & 0x0F); // 30-37 or 90-97
    // The bright codes follow the eight normal ones: 34 gives 4 and 94 gives 12.
    return sgr >= 90 ? int(sgr - 90 + 8) : int(sgr - 30);
}

std::span<const TTerminalPalette> terminalPalettePresets() {
    return presets();
}

const TTerminalPalette* terminalPalettePreset(std::string_view name) {
    // Bound by reference because the address is returned; that of a copy would dangle.
    for (const TTerminalPalette& preset : presets())
        if (sameIgnoringCase(preset.name, name)) return &preset;
    return nullptr;
}

std::string terminalPaletteNames() {
    std::string names;
    for (const TTerminalPalette& preset : presets())
        names += (names.empty() ? "" : ", ") + preset.name;
    return names;
}

std::optional<TRgbColours> readTerminalPalette(std::string_view text,
                                               std::vector<TPaletteFault>& faults) {
    // Entries left from an earlier call would make read refuse a good text.
    faults.clear();
    return TPaletteReader(faults).read(text);
}
