#pragma once
#include "framework/controls/listbox.h"
#include <cstddef>

class TSortedCollection;

// A list box over a sorted collection that finds items by typing: each character extends
// the search text and focuses the first item that starts with it (a character that matches
// nothing is refused), Backspace shortens it, '.' jumps to the extension part of the
// focused item (and starts a search for a name that begins with '.' when there is none).
// Moving the focus otherwise starts a new search. The cursor stands after the matched part.
class TSortedListBox : public TListBox {
public:
    TSortedListBox(const TRect& bounds, ushort aNumCols, TScrollBar* aScrollBar);
    explicit TSortedListBox(StreamableInit);

    void draw() override;
    void handleEvent(TEvent& event) override;
    // The search key of a search text (the text itself); override for other keys.
    virtual void* getKey(const char* s);
    void newList(TCollection* aList) override;
    TSortedCollection* list();

    static const char* const name;
    static TStreamable* build();
    const char* streamableName() const override { return name; }
    void* read(ipstream& is) override;

protected:
    // Whether text starts with the length characters of typed: exactly, unless overridden.
    virtual bool startsWith(const char* text, const char* typed, std::size_t length) const;

    // The index of the last matched character, -1 while there is no search.
    short searchPos = -1;
    // The shift state of the search's first key: kbShift also for a capital letter.
    ushort shiftState = 0;

private:
    bool search(TEvent& event);
};
