/*
 * Keeps the name in two parallel forms: the characters on screen in data, and the file system
 * bytes behind each of them in characterBytes. setName fills both from a real name; after the base
 * class has handled an event, the text is compared with the last one followed, so that untouched
 * characters keep their bytes. name() joins those bytes again and encodes the typed characters.
 */
#include "framework/dialogs/fileinputline.h"
#include "framework/dialogs/file_commands.h"
#include "framework/dialogs/file_name_text.h"
#include "framework/dialogs/filedialog.h"
#include "framework/dialogs/msgbox.h"
#include "framework/dialogs/searchrec.h"
#include "framework/events/keys.h"
#include <algorithm>
#include <cstring>

namespace {
constexpr const char* noGlyphText = "Invalid file name: the character typed is not in the "
                                    "screen's code page.";
} // namespace

TFileInputLine::TFileInputLine(const TRect& bounds, short aMaxLen) : TInputLine(bounds, aMaxLen) {
    eventMask |= evBroadcast;
}

void TFileInputLine::handleEvent(TEvent& event) {
    // A character the field cannot hold is refused aloud, not dropped unseen.
    if (event.what == evKeyDown && event.keyDown.keyCode == kbNoGlyph && (state & sfFocused)) {
        clearEvent(event);
        messageBox(noGlyphText, mfError | mfOKButton);
        return;
    }
    TInputLine::handleEvent(event);
    // Runs after each event the base class handles, so a comparison spans few edits. Two separate
    // edits compared at once would count as one stretch, and the characters between them would
    // lose their bytes.
    followEdits();
    if (event.what != evBroadcast || event.message.command != cmFileFocused || (state & sfSelected))
        return;
    const auto* entry = static_cast<const TSearchRec*>(event.message.infoPtr);
    if (!entry) return;
    std::string text = entry->name;
    if (entry->attr & FA_DIREC) {
        auto* dialog = dynamic_cast<TFileDialog*>(owner);
        text += '/';
        text += dialog ? dialog->wildCard : "*";
    }
    setName(text);
    drawView();
}

void TFileInputLine::setData(void* rec) {
    const char* name = static_cast<const char*>(rec);
    setName(std::string_view(name, strnlen(name, std::size_t(maxLen - 1))));
    selectAll(True);
}

void TFileInputLine::setName(std::string_view name) {
    followed.clear();
    characterBytes.clear();
    for (const TNameCharacter& c : nameCharacters(name)) {
        // The limit counts characters, not bytes, and leaves room for the terminator. Stopping
        // before both appends keeps the two sequences equally long.
        if (followed.size() + 1 >= std::size_t(maxLen)) break;
        followed += c.shown;
        characterBytes.push_back(c.bytes);
    }
    std::memcpy(data, followed.c_str(), followed.size() + 1);
    curPos = firstPos = selStart = selEnd = 0;
}

std::optional<std::string> TFileInputLine::name() const {
    // Compares afresh, so edits made since the last event are included.
    const std::vector<std::string> bytes = bytesOfCharacters();
    std::string name;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!bytes[i].empty()) {
            name += bytes[i];
        } else if (std::optional<std::string> typed = localeBytesOf(uchar(data[i]))) {
            name += *typed;
        } else {
            return std::nullopt;
        }
    }
    return name;
}

// An edit changes one stretch of the text: what lies before and after it keeps its bytes, and
// the characters of the stretch are typed ones. Edits made behind the field's back (a history
// list's choice) are found the same way.
std::vector<std::string> TFileInputLine::bytesOfCharacters() const {
    // "cat.txt" edited to "cart.txt" gives before = 2 and after = 5: the "r" gets an empty entry,
    // the rest keep theirs.
    const std::string_view now(data);
    const std::size_t shorter = std::min(now.size(), followed.size());
    std::size_t before = 0, after = 0;
    while (before < shorter && now[before] == followed[before])
        ++before;
    // Bounded by shorter - before so that no old character is counted on both sides: "aa" grown to
    // "aaa" has before = 2 and after = 0, which leaves the last "a" as typed.
    while (after < shorter - before &&
           now[now.size() - 1 - after] == followed[followed.size() - 1 - after])
        ++after;
    std::vector<std::string> bytes(characterBytes.begin(),
                                   characterBytes.begin() + std::ptrdiff_t(before));
    bytes.resize(now.size() - after);
    bytes.insert(bytes.end(), characterBytes.end() - std::ptrdiff_t(after), characterBytes.end());
    return bytes;
}

void TFileInputLine::followEdits() {
    // Must come before followed is updated, since the comparison needs the old text.
    characterBytes = bytesOfCharacters();
    followed = data;
}
