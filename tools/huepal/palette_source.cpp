/*
 * Rebuilds the palettes from C text in three passes: comments are blanked, the result is cut into
 * lines, and each #define of a palette name is followed over its continuation lines while its
 * escapes are stored as bytes. A fault does not end the reading but is gathered with its line
 * number, so one run can report faults from the whole text. The caller's palettes are assigned
 * only when no fault was gathered. Lines, entries and faults pile up in the reader's members, so
 * each text gets a reader of its own.
 */
#include "tools/huepal/palette_source.h"
#include "colour/palette_names.h"
#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace {

using TPalettes = decltype(TConfiguration::palettes);

constexpr std::string_view blanks = " \t\r";

// The ctype functions need a value that fits an unsigned char, so a char that may be negative, as
// in UTF-8 text, is cast first.
bool isHexDigit(char c) {
    return std::isxdigit(uchar(c)) != 0;
}

// Valid only for what isHexDigit accepts: 'B' gives 'b' - 'a' + 10 = 11.
int hexValue(char c) {
    return std::isdigit(uchar(c)) ? c - '0' : std::tolower(uchar(c)) - 'a' + 10;
}

std::string_view trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) return {};
    // A character that is no blank exists here, so the second search finds one too: in "  ab "
    // start is 2 and the last is 3, which leaves 3 - 2 + 1 = 2 characters.
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

// The name a "#define NAME" line defines, or empty for any other line.
std::string_view definedName(std::string_view line) {
    line = trimmed(line);
    if (line.empty() || line[0] != '#') return {};
    line = trimmed(line.substr(1));
    constexpr std::string_view define = "define";
    if (line.substr(0, define.size()) != define) return {};
    line = line.substr(define.size());
    // A blank must follow the word, so that "#defined" or "#defineX" names nothing.
    if (line.empty() || blanks.find(line[0]) == std::string_view::npos) return {};
    line = trimmed(line);
    size_t end = 0;
    while (end < line.size() && (std::isalnum(uchar(line[end])) || line[end] == '_'))
        ++end;
    return line.substr(0, end);
}

// One line's part of a definition ends in a backslash when the definition goes on.
bool continues(std::string_view line) {
    line = trimmed(line);
    return !line.empty() && line.back() == '\\';
}

// text with its comments, /* */ and //, as blanks: a definition inside one is no definition,
// and the line numbers stay. Quotes are followed so that "/*" in a string starts none.
std::string withoutComments(std::string_view text) {
    std::string out(text);
    enum { code, block, line, quoted } state = code;
    char quote = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i], next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
        case code:
            if (c == '"' || c == '\'') {
                state = quoted;
                quote = c;
            } else if (c == '/' && (next == '*' || next == '/')) {
                state = next == '*' ? block : line;
                out[i] = out[i + 1] = ' ';
                ++i;
            }
            break;
        case quoted:
            // Skipping the escaped character keeps \" from ending the string. A newline is not
            // skipped, because it returns to code: an unclosed quote, such as an apostrophe in
            // prose, reaches no further than its line.
            if (c == '\\' && next != '\n')
                ++i;
            else if (c == quote || c == '\n')
                state = code;
            break;
        case block:
            if (c == '*' && next == '/') {
                out[i] = out[i + 1] = ' ';
                ++i;
                state = code;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            break;
        // The backslash is looked up in text, since out already has a blank in its place.
        case line:
            // A backslash at the line's end carries the comment to the next line, as in C.
            if (c != '\n')
                out[i] = ' ';
            else if (!text.substr(0, i).ends_with('\\') && !text.substr(0, i).ends_with("\\\r"))
                state = code;
            break;
        }
    }
    return out;
}

class TPaletteSourceReader {
public:
    bool read(std::string_view text, TPalettes& palettes, TLineErrors& errors) {
        source = withoutComments(withoutByteOrderMark(text));
        splitLines(source);
        for (size_t at = 0; at < lines.size(); ++at) {
            const std::string_view name = definedName(lines[at]);
            const auto k = paletteNamedExactly(name);
            if (k) {
                // The last line of the definition comes back and the loop steps on from there, so
                // its continuation lines are not examined as definitions.
                at = readDefinition(*k, at);
            } else if (!name.empty()) {
                // The body of any other macro is passed over as well, since a line in it could
                // look like a #define.
                while (at + 1 < lines.size() && continues(lines[at]))
                    ++at;
            }
        }
        checkComplete();
        errors = found;
        if (!found.empty()) return false;
        palettes = entries;
        return true;
    }

private:
    void splitLines(std::string_view text) {
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            // The last line may lack its newline; at then passes the end and the loop stops.
            if (end == std::string_view::npos) end = text.size();
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
    }

    void fail(size_t at, std::string why) { found.add(int(at) + 1, std::move(why)); }

    // Reads the definition of palette k that starts on line first; gives its last line.
    size_t readDefinition(short k, size_t first) {
        const std::string name(paletteNames[size_t(k)]);
        if (definedOn[size_t(k)]) {
            fail(first, name + " is defined again (first on line " +
                            std::to_string(definedOn[size_t(k)]) + ")");
        }
        // Taken before definedOn is set, or the first definition would count as a repeat. A repeat
        // is still checked for faults but stores nothing, so the first one's entries stay.
        const bool again = definedOn[size_t(k)] != 0;
        if (!again) definedOn[size_t(k)] = int(first) + 1;
        size_t count = 0;
        bool sound = true;
        std::string_view rest = lines[first];
        rest = rest.substr(rest.find(name) + name.size());
        size_t at = first;
        for (;;) {
            // readPiece stands left of && so that it runs even when sound is already false: the
            // lines after a bad one still report their own faults.
            sound = readPiece(k, at, rest, again, count) && sound;
            if (!continues(lines[at]) || at + 1 == lines.size()) break;
            rest = lines[++at];
        }
        // A bad line cuts the count short, so the length is judged only when every line was read
        // to its end.
        if (sound && !again && count != applicationPaletteLength)
            fail(first, name + " has " + std::to_string(count) + " entries, expected " +
                            std::to_string(applicationPaletteLength));
        return at;
    }

    // Reads the string literals of one line of a definition, without its final backslash.
    bool readPiece(short k, size_t at, std::string_view piece, bool again, size_t& count) {
        piece = trimmed(piece);
        if (!piece.empty() && piece.back() == '\\')
            piece = trimmed(piece.substr(0, piece.size() - 1));
        while (!piece.empty()) {
            if (piece[0] != '"') {
                fail(at, "expected a string of \\xHH escapes such as \"\\x07\\x70\", found " +
                             quotedForMessage(piece));
                return false;
            }
            size_t i = 1;
            while (i < piece.size() && piece[i] != '"') {
                // The backslash, the x and two digits must all be there. A third digit is refused
                // because C takes all hexadecimal digits after \x into one escape: \x071 is a
                // single value there, not 07 followed by a 1.
                if (piece[i] != '\\' || i + 3 >= piece.size() || piece[i + 1] != 'x' ||
                    !isHexDigit(piece[i + 2]) || !isHexDigit(piece[i + 3]) ||
                    (i + 4 < piece.size() && isHexDigit(piece[i + 4]))) {
                    fail(at, "expected \\x and two hexadecimal digits, found " +
                                 quotedForMessage(piece.substr(i)));
                    return false;
                }
                // Entries beyond the palette's length are counted but not stored: the message can
                // give the full number and nothing is written past the array.
                if (!again && count < applicationPaletteLength)
                    entries[size_t(k)][count] =
                        uchar(hexValue(piece[i + 2]) * 16 + hexValue(piece[i + 3]));
                ++count;
                i += 4;
            }
            // Each step of 4 was checked to fit, so without a closing quote i ends exactly at the
            // size.
            if (i == piece.size()) {
                fail(at, "the string has no closing '\"'");
                return false;
            }
            piece = trimmed(piece.substr(i + 1));
        }
        return true;
    }

    // A definition with faults has its line in definedOn and is not reported as missing too. A
    // missing one has no line, so it is placed just after the last.
    void checkComplete() {
        for (short k = 0; k < applicationPaletteCount; ++k)
            if (!definedOn[size_t(k)])
                found.add(int(lines.size()) + 1,
                          std::string(paletteNames[size_t(k)]) + " is missing: expected '#define " +
                              std::string(paletteNames[size_t(k)]) + "' and its " +
                              std::to_string(applicationPaletteLength) + " entries");
    }

    std::string source; // the text without its comments, which lines point into
    // Views into source, which must not change once splitLines has run.
    std::vector<std::string_view> lines;
    TPalettes entries{};
    // Line numbers counted from 1, so that 0 can mean not defined yet.
    std::array<int, applicationPaletteCount> definedOn{};
    TLineErrors found;
};

} // namespace

bool readPaletteSource(std::string_view text, TPalettes& palettes, TLineErrors& errors) {
    return TPaletteSourceReader().read(text, palettes, errors);
}
