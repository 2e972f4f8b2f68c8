#pragma once
#include "framework/controls/sortedlistbox.h"
#include "framework/dialogs/searchrec.h"

class TFileCollection;

// The entries of one directory in two columns: the files that match the dialog's pattern,
// then the directories (shown with a trailing '/'), ".." to go up last. Focusing an entry
// tells the owner (cmFileFocused), choosing one with a double click or Space too
// (cmFileDoubleClicked); both carry the TSearchRec. Typing finds a file by its name, without
// regard to case; a Shift+letter (a capital) or '.' a directory. It owns its list and has no
// data record of its own.
class TFileList : public TSortedListBox {
public:
    TFileList(const TRect& bounds, TScrollBar* aScrollBar);
    ~TFileList() override;

    ushort dataSize() override;
    void focusItem(short item) override;
    void getData(void* rec) override;
    void* getKey(const char* s) override;
    bool startsWith(const char* text, const char* typed, std::size_t length) const override;
    void getText(char* dest, short item, short maxLen) override;
    void selectItem(short item) override;
    void setData(void* rec) override;

    // Lists directory (an absolute path ending in '/') with the files that match pattern.
    void readDirectory(const char* directory, const char* pattern);
    TFileCollection* fileList();

private:
    TSearchRec typedKey;  // what getKey hands the search
    TSearchRec noEntry{}; // what the focus message carries when nothing is listed
};
