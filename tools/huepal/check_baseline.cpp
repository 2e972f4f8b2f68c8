/*
 * Reads a saved list of check findings back into a set of keys made of palette, entry, colour byte
 * and terminal palette. readBaseline settles on text or JSON once for the whole input, then passes
 * each line to textFinding or jsonFinding, which share the same number parsers. The keyOf
 * functions build equal keys from fresh findings, so old and new can be matched.
 */
#include "tools/huepal/check_baseline.h"
#include "colour/palette_names.h"
#include <cctype>
#include <charconv>
#include <optional>

namespace {

constexpr std::string_view expectedLine =
    "expected a finding as huepal check prints it: palette, entry, name: reason, colours "
    "(byte), contrast";
constexpr std::string_view expectedJson =
    "expected a finding as huepal check --format json prints it, with \"palette\", \"entry\" "
    "and \"byte\"";

// The whole word must be a number, so "4x" is refused, as is one too large for int. Entries count
// from 1 to applicationPaletteLength.
std::optional<int> entryNumber(std::string_view word) {
    int index = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), index);
    if (ec != std::errc() || end != word.data() + word.size() || index < 1 ||
        index > applicationPaletteLength)
        return std::nullopt;
    return index;
}

std::optional<uchar> hexByte(std::string_view digits) {
    // Both digits are checked first because from_chars would stop quietly after the 1 in "1G". The
    // uchar casts matter: isxdigit is undefined for negative values.
    if (digits.size() != 2 || !std::isxdigit(uchar(digits[0])) || !std::isxdigit(uchar(digits[1])))
        return std::nullopt;
    unsigned value = 0;
    std::from_chars(digits.data(), digits.data() + 2, value, 16);
    return uchar(value);
}

// The first "(HH)" after the entry's name: the byte of the finding's colours.
std::optional<uchar> byteOfLine(std::string_view line) {
    const size_t colon = line.find(": ");
    if (colon == std::string_view::npos) return std::nullopt;
    // Starting at the colon passes over parentheses in the name. Later ones that don't hold
    // exactly two hex digits, such as "(bold)", are skipped too.
    for (size_t at = line.find('(', colon); at != std::string_view::npos;
         at = line.find('(', at + 1))
        if (at + 3 < line.size() && line[at + 3] == ')')
            if (auto byte = hexByte(line.substr(at + 1, 2))) return byte;
    return std::nullopt;
}

std::optional<TFindingKey> textFinding(std::string_view line) {
    size_t space = line.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto palette = paletteNamedExactly(line.substr(0, space));
    // "AllColor [xterm] 4 ...": the terminal palette it fails on.
    std::string terminal = "vga";
    // In "AllColor [xterm] 4", space starts at 8 and close is 15, so the name is the 5 characters
    // from 10. space then moves to 16, the blank before the entry, and the code below works for
    // both forms.
    if (line.substr(space + 1, 1) == "[") {
        const size_t close = line.find("] ", space + 2);
        if (close == std::string_view::npos) return std::nullopt;
        terminal = line.substr(space + 2, close - space - 2);
        space = close + 1;
    }
    // Without a blank or colon next is npos, and substr cuts the resulting huge length to the rest
    // of the line.
    const size_t next = line.find_first_of(" :", space + 1);
    const auto index = entryNumber(line.substr(space + 1, next - space - 1));
    const auto byte = byteOfLine(line);
    if (!palette || !index || !byte || terminal.empty()) return std::nullopt;
    return TFindingKey{*palette, *index, *byte, terminal};
}

// The value after "key": in line, without quotes; empty when line has no such key.
std::optional<std::string_view> jsonValue(std::string_view line, std::string_view key) {
    // The quotes and colon are part of the search, so the same word inside another value does not
    // match.
    const std::string quoted = "\"" + std::string(key) + "\":";
    size_t at = line.find(quoted);
    if (at == std::string_view::npos) return std::nullopt;
    at = line.find_first_not_of(' ', at + quoted.size());
    if (at == std::string_view::npos) return std::nullopt;
    if (line[at] == '"') {
        const size_t end = line.find('"', at + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return line.substr(at + 1, end - at - 1);
    }
    // A bare number ends at a comma or brace, so "entry": 4, gives 4; with neither, the rest of
    // the line is taken.
    const size_t end = line.find_first_of(",}", at);
    return line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
}

std::optional<TFindingKey> jsonFinding(std::string_view line) {
    const auto palette = jsonValue(line, "palette");
    const auto index = jsonValue(line, "entry");
    const auto byte = jsonValue(line, "byte");
    // A missing key means "vga", the same default as in textFinding and keyOf; all must agree or
    // equal findings would get different keys. A key present but empty is refused below.
    const std::string terminal(jsonValue(line, "terminalPalette").value_or("vga"));
    if (!palette || !index || !byte || terminal.empty()) return std::nullopt;
    const auto k = paletteNamedExactly(*palette);
    const auto i = entryNumber(*index);
    const auto b = hexByte(*byte);
    if (!k || !i || !b) return std::nullopt;
    return TFindingKey{*k, *i, *b, terminal};
}

} // namespace

TFindingKey keyOf(const TUnreadableEntry& entry) {
    return {entry.palette, entry.index, entry.found.attr,
            entry.terminalPalette.empty() ? "vga" : entry.terminalPalette};
}

TFindingKey keyOf(const TDesignFinding& finding) {
    return {finding.palette, finding.index, finding.attr,
            finding.terminalPalette.empty() ? "vga" : finding.terminalPalette};
}

bool readBaseline(std::string_view text, std::set<TFindingKey>& findings, TLineErrors& errors) {
    text = withoutByteOrderMark(text);
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Blank or empty input counts as text and gives an empty set with success.
    const bool json = first != std::string_view::npos && text[first] == '{';
    TLineErrors found;
    std::set<TFindingKey> read;
    int lineNumber = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before any line is skipped, so that errors carry the line's number in the whole
        // input.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos || line[start] == '#') continue;
        // JSON lines without a palette are taken as structure, such as braces, and raise no error.
        // A finding must therefore stand on one line.
        if (json && line.find("\"palette\"") == std::string_view::npos) continue;
        const auto finding = json ? jsonFinding(line) : textFinding(line);
        if (finding)
            read.insert(*finding);
        else
            found.add(lineNumber, std::string(json ? expectedJson : expectedLine));
    }
    // errors is replaced on success as well, which clears old ones. findings changes only when
    // every line was read, so a failed call leaves the caller's set as it was.
    errors = found;
    if (!found.empty()) return false;
    findings = std::move(read);
    return true;
}
