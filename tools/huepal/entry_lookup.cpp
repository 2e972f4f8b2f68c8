/*
 * Turns an entry as typed by the user into a palette and an index. entryNamed normalises the text,
 * strips a leading palette name, tries the rest as a number and then as a name through
 * entriesMatching, which normalises the stored names the same way. Text that does not settle on
 * one entry ends in a TUsageError telling what could be meant.
 */
#include "tools/huepal/entry_lookup.h"
#include "colour/palette_names.h"
#include "tools/huepal/arguments.h"
#include <cctype>
#include <charconv>
#include <set>
#include <vector>

namespace {

// Lower case, one space between words.
std::string normalised(std::string_view text) {
    std::string out;
    for (char c : text) {
        // The cast matters: the cctype functions are undefined for negative values, which a plain
        // char above 127 may have.
        if (std::isspace(uchar(c))) {
            // A blank is added only after a word, which drops leading blanks and folds runs into
            // one. At most one can remain at the end, removed below.
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += char(std::tolower(uchar(c)));
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Nothing is returned for text that is not wholly a number, so the caller goes on to names. A
// number outside the palette throws instead, as searching names for it would give a misleading
// message.
std::optional<int> entryNumber(std::string_view text) {
    int index = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (index < 1 || index > applicationPaletteLength)
        throw TUsageError("there is no entry " + std::string(text) + ": entries are 1-" +
                          std::to_string(applicationPaletteLength));
    return index;
}

// The list begins with a blank of its own, so callers append it straight after their colon or last
// word.
std::string candidateList(const std::vector<int>& indices, const TEntryNames& names) {
    std::string text;
    for (int index : indices)
        text += std::string(text.empty() ? " " : ", ") + std::to_string(index) + " " +
                names[size_t(index)];
    return text;
}

std::string groupList(const TEntryNames& names) {
    std::set<std::string> seen;
    std::string text;
    for (const std::string& name : names) {
        const std::string group = name.substr(0, name.find(" / "));
        // The set only filters repeats; the groups are listed in the order of their entries, not
        // by alphabet.
        if (!group.empty() && seen.insert(group).second)
            text += std::string(text.empty() ? " " : ", ") + group;
    }
    return text;
}

// The entries whose name is text (or whose item is, or which hold text), best kind first.
std::vector<int> entriesMatching(const std::string& text, const TEntryNames& names) {
    std::vector<int> whole, item, part;
    for (int index = 1; index <= applicationPaletteLength; ++index) {
        const std::string name = normalised(names[size_t(index)]);
        if (name.empty()) continue;
        const size_t slash = name.find(" / ");
        if (name == text) whole.push_back(index);
        if (slash != std::string::npos && name.substr(slash + 3) == text) item.push_back(index);
        if (name.find(text) != std::string::npos) part.push_back(index);
    }
    // A better kind of match hides the weaker ones, so an entry's full name still finds it when
    // longer names contain that name.
    if (!whole.empty()) return whole;
    if (!item.empty()) return item;
    return part;
}

} // namespace

TEntryRef entryNamed(std::string_view text, std::optional<short> palette,
                     const TEntryNames& names) {
    std::string rest = normalised(text);
    const size_t space = rest.find(' ');
    // "allcolor 6" splits into the palette and "6". A palette name with nothing after it is not
    // stripped and is looked up as an entry name.
    if (auto named = paletteByName(rest.substr(0, space)); named && space != std::string::npos) {
        if (palette && *palette != *named)
            throw TUsageError("'" + std::string(text) + "' names another palette than --palette");
        palette = named;
        rest = rest.substr(space + 1);
    }
    const short k = palette.value_or(0);
    if (auto index = entryNumber(rest)) return {k, *index};
    const std::vector<int> found = entriesMatching(rest, names);
    if (found.size() == 1) return {k, found[0]};
    // The item is unknown, but the part before the slash may still match, and then its entries are
    // offered instead of all the groups.
    if (found.empty() && rest.find(" / ") != std::string::npos) {
        const std::vector<int> group = entriesMatching(rest.substr(0, rest.find(" / ")), names);
        if (!group.empty())
            throw TUsageError("no entry is named '" + std::string(text) + "'; that group holds" +
                              candidateList(group, names));
    }
    if (found.empty())
        throw TUsageError("no entry is named '" + std::string(text) +
                          "': name it by number or as GROUP / ITEM; the groups are" +
                          groupList(names));
    throw TUsageError("'" + std::string(text) + "' names " + std::to_string(found.size()) +
                      " entries; say which:" + candidateList(found, names));
}
