/*
 * Lets the user pick a file and turns the input line into an absolute path. The shared state is
 * the pair directory and wildCard: the constructor fills it, enterDirectory replaces it and
 * readDirectory lists it. valid judges the result of chosenPath: a pattern or a directory changes
 * the listing and keeps the dialog open, while a usable file name is accepted. getFileName derives
 * its answer from the same chosenPath.
 */
#include "framework/dialogs/filedialog.h"
#include "framework/controls/button.h"
#include "framework/controls/history.h"
#include "framework/controls/label.h"
#include "framework/core/textutil.h"
#include "framework/dialogs/fileinfopane.h"
#include "framework/dialogs/fileinputline.h"
#include "framework/dialogs/filelist.h"
#include "framework/dialogs/msgbox.h"
#include "framework/views/scrollbar.h"
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* invalidDirectoryText = "Invalid drive or directory";
constexpr const char* invalidFileText = "Invalid file name.";
constexpr const char* unwritableNameText =
    "Invalid file name: a character of it has no place in the names of this system.";

// The root stands in when getcwd fails, so expandedPath still gets an absolute base.
std::string currentDirectory() {
    std::vector<char> buffer(maxPath);
    return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string("/");
}

std::string trimmed(const char* text) {
    std::string s = text;
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool fits(const std::string& text) {
    return text.size() < std::size_t(maxPath);
}

// dest needs room for maxPath bytes. A text that does not fit becomes an empty string rather than
// a cut one, which would name a different file.
void copyName(char* dest, const std::string& text) {
    const std::string& fitting = fits(text) ? text : std::string();
    std::memcpy(dest, fitting.c_str(), fitting.size() + 1);
}

// One button the caller may ask for; option 0 marks the one that is present in every dialog.
struct ButtonSpec {
    ushort option;
    const char* title;
    ushort command;
    ushort flags;
};
constexpr ButtonSpec buttonSpecs[] = {
    {fdOpenButton, "~O~pen", cmFileOpen, bfDefault},
    {fdOKButton, "O~K~", cmFileOpen, bfDefault},
    {fdReplaceButton, "~R~eplace", cmFileReplace, bfNormal},
    {fdClearButton, "~C~lear", cmFileClear, bfNormal},
    {0, "Cancel", cmCancel, bfNormal},
    {fdHelpButton, "Help", cmHelp, bfNormal},
};

} // namespace

TFileDialog::TFileDialog(const char* aWildCard, const char* aTitle, const char* inputName,
                         ushort aOptions, ushort histId)
    : TWindowInit(&TDialog::initFrame), TDialog(TRect(15, 1, 64, 20), aTitle) {
    options |= ofCentered;
    // The wildcard names the directory and the files: a pattern, or a name that lists itself.
    const std::string expanded = expandedPath(aWildCard ? aWildCard : "", currentDirectory());
    std::string dir(directoryOf(expanded)), pattern(fileNameOf(expanded));
    // An empty pattern means the wildcard ended in '/' or was empty. A name such as "src" that is
    // a directory is listed with "*" instead of being taken as a pattern in its parent.
    if (pattern.empty() || isDirectory(expanded)) {
        dir = expanded.ends_with('/') ? expanded : expanded + '/';
        pattern = "*";
    }
    // Both must be set before the input line takes its name from wildCard and before readDirectory
    // uses them.
    copyName(directory, dir);
    copyName(wildCard, pattern);

    fileName = new TFileInputLine(TRect(3, 3, 31, 4), maxPath);
    fileName->setName(wildCard);
    insert(fileName);
    insert(new TLabel(TRect(2, 2, 3 + cstrlen(inputName), 3), inputName, fileName));
    insert(new THistory(TRect(31, 3, 34, 4), fileName, histId));

    auto* scrollBar = new TScrollBar(TRect(3, 14, 34, 15));
    insert(scrollBar);
    fileList = new TFileList(TRect(3, 6, 34, 14), scrollBar);
    insert(fileList);
    insert(new TLabel(TRect(2, 5, 8, 6), "~F~iles", fileList));

    insertButtons(aOptions);
    insert(new TFileInfoPane(TRect(1, 16, 48, 18)));
    selectNext(False);
    // The input line takes the focus whichever view selectNext chose.
    fileName->select();
    if (!(aOptions & fdNoLoadDir)) readDirectory();
}

void TFileDialog::insertButtons(ushort aOptions) {
    std::vector<const ButtonSpec*> chosen;
    for (const ButtonSpec& spec : buttonSpecs) {
        // One default button: Open wins over OK when both are asked for.
        const bool isOK = spec.option == fdOKButton;
        if (spec.option == 0 || ((aOptions & spec.option) && !(isOK && (aOptions & fdOpenButton))))
            chosen.push_back(&spec);
    }
    // Buttons are two rows high. Up to four start at rows 3, 6, 9 and 12; five close up to rows 3,
    // 5, 7, 9 and 11.
    const int step = chosen.size() > 4 ? 2 : 3;
    int y = 3;
    for (const ButtonSpec* spec : chosen) {
        insert(new TButton(TRect(35, y, 46, y + 2), spec->title, spec->command, spec->flags));
        y += step;
    }
}

void TFileDialog::shutDown() {
    // The pointers are dropped before the base shuts the group down, so nothing reaches the two
    // views through them afterwards.
    fileName = nullptr;
    fileList = nullptr;
    TDialog::shutDown();
}

ushort TFileDialog::dataSize() {
    return maxPath;
}

void TFileDialog::setData(void* rec) {
    // The controls take the record first, because valid reads the name back from the input line.
    TDialog::setData(rec);
    // A pattern given as the name lists its directory at once.
    if (*static_cast<const char*>(rec) != '\0' && isWild(static_cast<const char*>(rec))) {
        // Called for its effect: a wild name makes valid enter the directory and return False, so
        // the result is of no use here. cmFileInit also keeps enterDirectory from moving the focus
        // to the list.
        valid(cmFileInit);
        fileName->select();
    }
}

void TFileDialog::getData(void* rec) {
    getFileName(static_cast<char*>(rec));
}

void TFileDialog::getFileName(char* s) {
    // A name the system cannot write comes out as an empty string.
    copyName(s, chosenPath().value_or(""));
}

// Gives the absolute path for the input line, or nullopt when the line has no form in the system's
// names. An empty line yields the current directory.
std::optional<std::string> TFileDialog::chosenPath() const {
    const std::optional<std::string> name = fileName->name();
    if (!name) return std::nullopt;
    std::string path = expandedPath(trimmed(name->c_str()), directory);
    if (path.ends_with('/') || isDirectory(path)) return path;
    // A bare directory gets the pattern, a name without an extension the pattern's extension.
    if (fileNameOf(path).empty()) return path + wildCard;
    // With directory "/src/" and pattern "*.cpp", "main" becomes "/src/main.cpp". Under "*.*" the
    // extension ".*" is itself wild, so nothing is added.
    std::string_view patternExtension = extensionOf(wildCard);
    if (extensionOf(path).empty() && !isWild(patternExtension))
        path += std::string(patternExtension);
    return path;
}

void TFileDialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what == evCommand) {
        switch (event.message.command) {
        case cmFileOpen:
        case cmFileReplace:
        case cmFileClear:
            endModal(event.message.command);
            clearEvent(event);
            break;
        }
    } else if (event.what == evBroadcast && event.message.command == cmFileDoubleClicked) {
        // A chosen entry is opened as the default button would: a directory is entered.
        event.what = evCommand;
        // TDialog::handleEvent ends a modal run on cmOK, and valid does not exempt that command
        // from the check of the name.
        event.message.command = cmOK;
        putEvent(event);
        clearEvent(event);
    }
}

void TFileDialog::readDirectory() {
    fileList->readDirectory(directory, wildCard);
}

bool TFileDialog::enterDirectory(const std::string& path, const std::string& pattern,
                                 ushort command) {
    std::string dir = path.ends_with('/') ? path : path + '/';
    // All checks come before the first copy, so a refused directory leaves the old directory,
    // pattern and listing in place.
    if (!isDirectory(dir) || !fits(dir) || !fits(pattern)) {
        messageBox(invalidDirectoryText, mfError | mfOKButton);
        return false;
    }
    copyName(directory, dir);
    copyName(wildCard, pattern);
    // After a command from the user the focus goes to the new listing; cmFileInit leaves it alone.
    if (command != cmFileInit) fileList->select();
    readDirectory();
    return true;
}

// False does not always mean an error: it is also the answer after a directory was entered, since
// no file has been chosen yet.
Boolean TFileDialog::valid(ushort command) {
    if (!TDialog::valid(command)) return False;
    // Only the commands that would end the dialog with a name need one.
    if (command == cmValid || command == cmCancel || command == cmFileClear ||
        command == cmReleasedFocus)
        return True;
    const std::optional<std::string> chosen = chosenPath();
    if (!chosen) {
        messageBox(unwritableNameText, mfError | mfOKButton);
        return False;
    }
    const std::string& path = *chosen;
    const std::string name(fileNameOf(path));
    if (isWild(name)) {
        enterDirectory(std::string(directoryOf(path)), name, command);
        return False;
    }
    if (path.ends_with('/') || isDirectory(path)) {
        // wildCard is passed as a temporary string, so enterDirectory can copy it back over the
        // same buffer.
        enterDirectory(path, wildCard, command);
        return False;
    }
    if (isValidFileName(path)) return True;
    // The system's own words for a name it would refuse as too long.
    if (isTooLongForTheSystem(path))
        messageBox(mfError | mfOKButton, "%s.", std::strerror(ENAMETOOLONG));
    else
        messageBox(invalidFileText, mfError | mfOKButton);
    return False;
}
