#include "framework/dialogs/filelist.h"
#include "framework/dialogs/file_commands.h"
#include "framework/dialogs/file_name_text.h"
#include "framework/dialogs/file_paths.h"
#include "framework/dialogs/filecollection.h"
#include "framework/dialogs/searchrec.h"
#include "framework/events/keys.h"
#include "framework/views/group.h"
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>

namespace {

// Hidden entries stay out of the list, as hidden files do on other systems; ".." is the way up.
bool listedDirectory(const char* name, const char* directory) {
    // The root has no parent to go to, so ".." is left out there. The entry "." falls under the
    // rule for hidden names below.
    if (std::strcmp(name, "..") == 0) return std::strcmp(directory, "/") != 0;
    return name[0] != '.';
}

TSearchRec* entryOf(const char* name, const struct stat& info) {
    auto* entry = new TSearchRec;
    entry->attr = S_ISDIR(info.st_mode) ? FA_DIREC : 0;
    entry->time = info.st_mtime;
    entry->size = S_ISDIR(info.st_mode) ? 0 : info.st_size;
    // At most 255 characters are copied into a name that starts out zeroed, so the terminator is
    // already in place.
    const std::size_t length = std::min(std::strlen(name), sizeof entry->name - 1);
    std::memcpy(entry->name, name, length);
    return entry;
}

TFileCollection* directoryEntries(const char* directory, const char* pattern) {
    auto* entries = new TFileCollection(16, 16);
    DIR* dir = opendir(directory);
    // A directory that cannot be opened gives an empty collection, not null, and is shown like one
    // without entries.
    if (!dir) return entries;
    while (dirent* d = readdir(dir)) {
        struct stat info;
        const std::string path = std::string(directory) + d->d_name;
        // A name too long for the record is skipped, since a shortened one would name another
        // file. stat follows symbolic links: a link to a directory counts as a directory, and a
        // dangling link fails and is skipped.
        if (std::strlen(d->d_name) >= sizeof TSearchRec::name || stat(path.c_str(), &info) != 0)
            continue;
        const bool listed = S_ISDIR(info.st_mode) ? listedDirectory(d->d_name, directory)
                                                  : matchesPattern(d->d_name, pattern);
        if (!listed) continue;
        TSearchRec* entry = entryOf(d->d_name, info);
        // A sorted collection leaves an entry whose key it holds already with the caller.
        if (entries->at(entries->insert(entry)) != entry) delete entry;
    }
    closedir(dir);
    return entries;
}

} // namespace

TFileList::TFileList(const TRect& bounds, TScrollBar* aScrollBar)
    : TSortedListBox(bounds, 2, aScrollBar) {}

TFileList::~TFileList() {
    // The list owns its collection. The pointer is cleared as well, so that the base class
    // destructors do not meet a freed one.
    TObject::destroy(items);
    items = nullptr;
}

ushort TFileList::dataSize() {
    // The list takes no share of the dialog's data record, which is therefore just the name
    // buffer; getData and setData do nothing for the same reason.
    return 0;
}

void TFileList::getData(void*) {}

void TFileList::setData(void*) {}

TFileCollection* TFileList::fileList() {
    return static_cast<TFileCollection*>(items);
}

void TFileList::focusItem(short item) {
    // The base class moves the focus first, so the owner hears of the entry when it is already the
    // focused one.
    TSortedListBox::focusItem(item);
    if (TSearchRec* entry = items ? fileList()->at(item) : nullptr)
        message(owner, evBroadcast, cmFileFocused, entry);
}

void TFileList::selectItem(short item) {
    // The name field takes the entry first: the item chosen may be the one focused from the
    // start, of which it was never told.
    if (TSearchRec* entry = items ? fileList()->at(item) : nullptr) {
        message(owner, evBroadcast, cmFileFocused, entry);
        message(owner, evBroadcast, cmFileDoubleClicked, entry);
    }
}

void TFileList::getText(char* dest, short item, short maxLen) {
    if (maxLen <= 0) return;
    const TSearchRec* entry = items ? fileList()->at(item) : nullptr;
    // As the screen shows it; the entry keeps the name's bytes.
    std::string text = entry ? shownName(entry->name) : "";
    if (entry && (entry->attr & FA_DIREC)) text += '/';
    std::strncpy(dest, text.c_str(), std::size_t(maxLen - 1));
    dest[maxLen - 1] = '\0';
}

void* TFileList::getKey(const char* s) {
    // Typed with Shift (or from a '.'), the search goes to the directories, which sort after
    // the files.
    TSearchRec& key = typedKey;
    key.attr = (shiftState & kbShift) || s[0] == '.' ? FA_DIREC : 0;
    std::strncpy(key.name, s, sizeof key.name - 1);
    key.name[sizeof key.name - 1] = '\0';
    if (key.attr & FA_DIREC) {
        std::size_t n = std::strlen(key.name);
        if (n > 0 && key.name[n - 1] == '/') key.name[n - 1] = '\0';
    }
    return &key;
}

// Names sort without regard to case, and a Shift+letter that searches the directories is a
// capital whatever their case.
bool TFileList::startsWith(const char* text, const char* typed, std::size_t length) const {
    return strncasecmp(typed, text, length) == 0;
}

void TFileList::readDirectory(const char* directory, const char* pattern) {
    newList(directoryEntries(directory, pattern));
    if (range == 0) {
        // The input line and the info pane follow the focus: with nothing to focus they
        // show an empty entry.
        noEntry = TSearchRec{};
        message(owner, evBroadcast, cmFileFocused, &noEntry);
    }
    drawView();
}
