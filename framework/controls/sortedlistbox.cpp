/*
 * Adds incremental search to the list box. Keys the base class leaves unhandled go to search,
 * which rebuilds the typed prefix from the focused item's text, looks it up in the collection and
 * focuses the match. searchPos ties this together: it marks the prefix's last character, and draw
 * places the cursor by it.
 */
#include "framework/controls/sortedlistbox.h"
#include "framework/streams/sortedcollection.h"
#include <cctype>
#include <cstring>

namespace {
constexpr int maxSearch = 256;
}

TSortedListBox::TSortedListBox(const TRect& bounds, ushort aNumCols, TScrollBar* aScrollBar)
    : TListBox(bounds, aNumCols, aScrollBar) {
    showCursor();
    setCursor(1, 0);
}

TSortedCollection* TSortedListBox::list() {
    return dynamic_cast<TSortedCollection*>(items);
}

void* TSortedListBox::getKey(const char* s) {
    return const_cast<char*>(s);
}

void TSortedListBox::newList(TCollection* aList) {
    TListBox::newList(aList);
    searchPos = -1;
}

void TSortedListBox::draw() {
    TListBox::draw();
    // The list placed the cursor at the focused item's first character.
    if (searchPos >= 0) setCursor(cursor.x + searchPos + 1, cursor.y);
}

// One key of an incremental search; true when the key was used.
bool TSortedListBox::search(TEvent& event) {
    const uchar ch = event.keyDown.charScan.charCode;
    const bool back = event.keyDown.keyCode == kbBack;
    if (ch == 0 && !back) return false;
    TSortedCollection* sorted = list();
    if (sorted == nullptr) return false;
    char curString[maxSearch] = {};
    if (focused < range) getText(curString, focused, maxSearch - 1);
    const short oldPos = searchPos;
    if (back) {
        if (searchPos == -1) return false;
        // With searchPos 1 and "apple" focused, this cuts the text to "a" and leaves searchPos 0.
        curString[searchPos--] = '\0';
        if (searchPos == -1) shiftState = event.keyDown.controlKeyState;
    } else if (ch == '.' && searchPos >= 0) {
        const char* dot = std::strchr(curString, '.');
        // For "name.ext" searchPos becomes 4, so the prefix is "name."; without a dot the search
        // ends.
        searchPos = dot ? short(dot - curString) : short(-1);
    } else if (ch >= ' ' && searchPos < maxSearch - 3) {
        // A terminal sends Shift+letter as the capital alone.
        if (++searchPos == 0)
            shiftState = ushort(event.keyDown.controlKeyState | (std::isupper(ch) ? kbShift : 0));
        // Overwrites the focused text after the prefix: with "apple" focused and searchPos now 1,
        // 'r' gives "ar".
        curString[searchPos] = char(ch);
        curString[searchPos + 1] = '\0';
    } else {
        return false;
    }
    ccIndex value = 0;
    // The found flag is ignored: value is wanted even without an exact match, and the prefix test
    // below decides.
    sorted->search(getKey(curString), value);
    char found[maxSearch] = {};
    if (value < range) getText(found, short(value), maxSearch - 1);
    if (value < range && startsWith(found, curString, std::size_t(searchPos + 1))) {
        const short keep = searchPos;
        if (value != focused) focusItem(short(value));
        searchPos = keep;
        drawView();
    } else {
        searchPos = oldPos;
    }
    // A refused letter still counts as used.
    return searchPos != oldPos || std::isalpha(ch);
}

bool TSortedListBox::startsWith(const char* text, const char* typed, std::size_t length) const {
    return std::strncmp(typed, text, length) == 0;
}

void TSortedListBox::handleEvent(TEvent& event) {
    const short oldFocus = focused;
    TListBox::handleEvent(event);
    if (oldFocus != focused) {
        searchPos = -1;
        drawView();
    }
    // Runs after the focus check above, so a focus change made by the search itself does not reset
    // searchPos.
    if (event.what == evKeyDown && search(event)) clearEvent(event);
}
