/*
 * Writes a configuration as lines of text and reads such text back. The writer goes through the
 * palettes entry by entry and pads each field into a column. The reader splits each line into
 * words, chooses a handler by the first word and stores the value, noting on which line each item
 * was first seen. It goes on after a fault, so one pass collects them all, and looks for missing
 * items once the lines are done. The caller's configuration is replaced only when no fault was
 * found.
 */
#include "tools/huepal/text_form.h"
#include "colour/colour_names.h"
#include "colour/palette_names.h"
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view modeKey = "screen-mode";
constexpr std::string_view selectorKey = "selector";

// digits is a minimum width, filled with zeros: hex(7, 2) gives "07". The buffer has room for
// seven digits and the closing null.
std::string hex(unsigned value, int digits) {
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", digits, value);
    return text;
}

std::string hexWithPrefix(uchar byte) {
    return "0x" + hex(byte, 2);
}

// text in a column of width, and always a space after it so that the words stay apart.
std::string padded(std::string text, size_t width) {
    // A text that fills its column still gets one space: 48 characters in a column of 48 become
    // 49.
    text.resize(std::max(text.size() + 1, width), ' ');
    return text;
}

// "LightMagenta on LightMagenta"
constexpr size_t longestColours = 28;

std::string entryLine(short k, int index, uchar attr, const std::string& name) {
    const std::string colours = std::string(colourName(foregroundOf(attr))) + " on " +
                                std::string(colourName(backgroundOf(attr)));
    // The columns take 14, 5, 48 and 29 characters, so the byte starts in column 97 unless a
    // longer field pushes it right.
    return padded(std::string(paletteNames[size_t(k)]), 14) + padded(std::to_string(index), 5) +
           padded(name.empty() ? "-" : name, 48) + padded(colours, longestColours + 1) +
           hex(attr, 2) + "\n";
}

// The words are views into line and must not outlive it. Counting CR as a blank is what makes CR
// LF line ends acceptable.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        size_t end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// A whole word as a number 0-max in base; false for anything else.
bool number(std::string_view word, int base, long max, long& value) {
    // from_chars would take a minus sign for a long, so signs are refused first. There is no lower
    // limit but 0; a caller that needs at least 1 has to test for it.
    if (word.empty() || word[0] == '-' || word[0] == '+') return false;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value, base);
    // The ptr test refuses trailing characters, as in "12x". value may have been set even when the
    // result is false.
    return ec == std::errc() && ptr == end && value <= max;
}

// Reads one text into the configuration it refers to. The line records and faults add up over the
// object's life, so each text needs a new reader.
class TTextFormReader {
public:
    explicit TTextFormReader(TConfiguration& configuration) : configuration(configuration) {}

    bool read(std::string_view text, TLineErrors& errors) {
        text = withoutByteOrderMark(text);
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string_view::npos) end = text.size();
            ++lineNumber;
            readLineOf(text.substr(at, end - at));
            // Steps over the line feed. One at the very end of the text therefore starts no
            // further line.
            at = end + 1;
        }
        checkComplete();
        errors = found;
        return found.empty();
    }

private:
    void fail(std::string why) {
        if (!quiet) found.add(lineNumber, std::move(why));
    }

    // A control byte is named with its line; the rest of the line is still read, without a
    // word about it, so that its entry is not also reported missing.
    void readLineOf(std::string_view line) {
        // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 names, would be
        // negative and count as control bytes. Comment lines are tested too, as this comes before
        // readLine.
        const auto control = std::find_if(line.begin(), line.end(), [](char c) {
            return uchar(c) < 0x20 && c != '\t' && c != '\r';
        });
        if (control == line.end()) return readLine(line);
        fail("a control byte " + hexWithPrefix(uchar(*control)) + " in column " +
             std::to_string(control - line.begin() + 1) +
             ": a text form holds none but tab, CR and LF");
        std::string spaced(line);
        for (char& c : spaced)
            if (uchar(c) < 0x20) c = ' ';
        // Silences fail but not once, which still marks the entry as seen.
        quiet = true;
        readLine(spaced);
        quiet = false;
    }

    void readLine(std::string_view line) {
        const std::vector<std::string_view> words = wordsOf(line);
        // A '#' opens a comment only as the start of the first word; further on it is part of an
        // ordinary word.
        if (words.empty() || words[0][0] == '#') return;
        if (words[0] == modeKey)
            readMode(words);
        else if (words[0] == selectorKey)
            readSelector(words);
        else if (auto k = paletteNamedExactly(words[0]))
            readEntry(*k, words);
        else
            fail("unknown palette or setting " + quotedForMessage(words[0]) +
                 " (palettes: AllColor, AllBlackWhite, AllMonochrome, AllOther_3; settings: " +
                 std::string(modeKey) + ", " + std::string(selectorKey) + ")");
    }

    // Marks the line of what, so that a fault in it is not also reported as something missing.
    bool once(int& seenOn, std::string_view what) {
        // Line numbers start at 1, so 0 means not seen yet. A repeated line is refused before its
        // value is read, and the first one stands.
        if (seenOn) {
            fail(std::string(what) + " is repeated (first on line " + std::to_string(seenOn) + ")");
            return false;
        }
        seenOn = lineNumber;
        return true;
    }

    void readMode(const std::vector<std::string_view>& words) {
        // Marking comes before the value is checked, so a bad mode gives one fault and not a
        // second one for a missing line.
        if (!once(modeLine, modeKey)) return;
        const auto mode = words.size() == 2 ? screenModeNamed(words[1]) : std::nullopt;
        if (!mode)
            return fail(
                "screen-mode takes one of " + std::string(screenModeWords) +
                (words.size() == 2 ? ", not " + quotedForMessage(words[1]) : std::string()));
        configuration.screenMode = *mode;
    }

    void readSelector(const std::vector<std::string_view>& words) {
        long selector = 0;
        std::string_view word = words.size() == 2 ? words[1] : "";
        // number refuses signs, so -1 needs a case of its own.
        const bool negative = word.size() == 2 && word == "-1";
        if (!once(selectorLine, selectorKey)) return;
        if (words.size() != 2 || (!negative && !number(word, 10, 3, selector)))
            return fail("selector takes one of -1, 0, 1, 2, 3");
        configuration.selector = short(negative ? -1 : selector);
    }

    // palette, entry, group / item, then "FG on BG BYTE", "FG on BG" or "BYTE" alone.
    void readEntry(short k, const std::vector<std::string_view>& words) {
        const std::string palette(paletteNames[size_t(k)]);
        const size_t n = words.size();
        // The group and item may have any number of words, so the colours are found by counting
        // from the end. In the twelve words of "AllColor 37 Gray Dialog Box / Normal text Black on
        // LightGray 70" the "on" is word 9, counted from 0, which is n - 3.
        const bool withByte = n >= 6 && words[n - 3] == "on";
        const bool coloursAlone = !withByte && n >= 5 && words[n - 2] == "on";
        // The length test keeps any last word from passing for a byte, so a byte alone needs both
        // digits.
        const bool byteAlone = !withByte && !coloursAlone && n >= 3 && words.back().size() == 2;
        if (n < 3 || (!withByte && !coloursAlone && !byteAlone))
            return fail("expected: palette, entry, group / item (or -), foreground on "
                        "background and byte (or either alone)");
        long index = 0;
        // number lets 0 through, and entries start at 1.
        if (!number(words[1], 10, applicationPaletteLength, index) || index < 1)
            return fail(palette + " has no entry " + quotedForMessage(words[1]) +
                        " (entries are 1-" + std::to_string(applicationPaletteLength) + ")");
        const std::string entry = palette + " entry " + std::to_string(index);
        if (!once(entryLines[size_t(k)][size_t(index)], entry)) return;
        std::optional<long> byte;
        if (!coloursAlone) {
            long value = 0;
            const std::string_view byteWord = words.back();
            // The value alone would let "070" pass as 0x70, so the length is tested as well.
            if (!number(byteWord, 16, 0xFF, value) || byteWord.size() > 2)
                return fail("the byte " + quotedForMessage(byteWord) + " of " + entry +
                            " is not a hexadecimal byte 00-FF");
            byte = value;
        }
        if (!byteAlone) {
            // With the byte, twelve words put the foreground at 8 and the background at 10;
            // without it, eleven words give the same places.
            const size_t fgAt = n - (withByte ? 4 : 3), bgAt = fgAt + 2;
            const auto foreground = colourByName(words[fgAt]);
            const auto background = colourByName(words[bgAt]);
            if (!foreground || !background)
                return fail("unknown colour " + quotedForMessage(words[foreground ? bgAt : fgAt]) +
                            " in " + entry);
            // Black on LightGray makes 0x70, which a byte on the same line must equal.
            const long made = attribute(*foreground, *background);
            if (byte && made != *byte)
                return fail("in " + entry + " the colours " + std::string(colourName(*foreground)) +
                            " on " + std::string(colourName(*background)) + " make " +
                            hex(made, 2) + ", not " + hex(*byte, 2));
            byte = made;
        }
        // byte is set on each path that gets here: from the last word, from the colours, or from
        // both once they agree.
        configuration.palettes[size_t(k)][size_t(index - 1)] = uchar(*byte);
    }

    void checkComplete() {
        ++lineNumber;
        for (short k = 0; k < applicationPaletteCount; ++k)
            for (int index = 1; index <= applicationPaletteLength; ++index)
                if (!entryLines[size_t(k)][size_t(index)])
                    fail(std::string(paletteNames[size_t(k)]) + " entry " + std::to_string(index) +
                         " is missing");
        if (!modeLine) fail("the screen-mode line is missing");
        if (!selectorLine) fail("the selector line is missing");
    }

    TConfiguration& configuration;
    // The line each entry was first seen on, 0 for none. The extra element lets the entry number,
    // from 1, serve as the index.
    std::array<std::array<int, applicationPaletteLength + 1>, applicationPaletteCount> entryLines{};
    int modeLine = 0, selectorLine = 0;
    int lineNumber = 0;
    bool quiet = false;
    TLineErrors found;
};

} // namespace

std::string writeTextForm(const TConfiguration& configuration, const TEntryNames& names) {
    std::string text = "# huepal text form of a configuration: palette, entry, group / item "
                       "(- where the colour dialog\n# offers none), foreground on background, "
                       "the byte in hexadecimal. Rebuild with huepal build.\n";
    // names is indexed by the entry number itself, while the palette's bytes start at 0.
    for (short k = 0; k < applicationPaletteCount; ++k)
        for (int index = 1; index <= applicationPaletteLength; ++index)
            text += entryLine(k, index, configuration.palettes[size_t(k)][size_t(index - 1)],
                              names[size_t(index)]);
    text += std::string(modeKey) + " " + hex(configuration.screenMode, 4) + "\n";
    text += std::string(selectorKey) + " " + std::to_string(configuration.selector) + "\n";
    return text;
}

bool readTextForm(std::string_view text, TConfiguration& configuration, TLineErrors& errors) {
    // Reading goes into a local configuration, as the reader stores values even when other lines
    // are faulty.
    TConfiguration read;
    if (!TTextFormReader(read).read(text, errors)) return false;
    configuration = read;
    return true;
}

bool isScreenMode(long mode) {
    return mode == 0x0002 || mode == 0x0003 || mode == 0x0007 || mode == 0x0102 || mode == 0x0103;
}

std::optional<ushort> screenModeNamed(std::string_view word) {
    long mode = 0;
    // At most four digits, and fewer will do: "3" names the same mode as "0003", while "00003" is
    // refused.
    if (word.size() > 4 || !number(word, 16, 0xFFFF, mode) || !isScreenMode(mode))
        return std::nullopt;
    return ushort(mode);
}
