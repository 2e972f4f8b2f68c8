#pragma once
#include "framework/dialogs/dialog.h"
#include "framework/dialogs/file_commands.h"
#include "framework/dialogs/file_paths.h"
#include <optional>
#include <string>

class TFileInputLine;
class TFileList;

// Options of TFileDialog: which buttons it has beside "Cancel", and whether the constructor
// reads the directory.
enum : ushort {
    fdOKButton = 0x0001,      // "O~K~", the default button (cmFileOpen)
    fdOpenButton = 0x0002,    // "~O~pen", the default button (cmFileOpen)
    fdReplaceButton = 0x0004, // "~R~eplace" (cmFileReplace)
    fdClearButton = 0x0008,   // "~C~lear" (cmFileClear)
    fdHelpButton = 0x0010,    // "Help" (cmHelp)
    fdNoLoadDir = 0x0100,     // the list stays empty until the dialog reads a directory
};

// A dialog to choose a file: a name field with its history list, the list of the directory's
// subdirectories and matching files, a pane describing the focused entry, and buttons.
// The wildcard names the directory to list and the files to show: a pattern ("*.CFG",
// "/home/me/*.txt"), a directory, or a file name, which is no pattern and lists that file
// alone ("/home/me/huedemo.CFG" lists huedemo.CFG and the folders of /home/me). Opening a
// directory (or a pattern) lists it instead of ending the dialog; a name that cannot name a
// file is refused with a message.
//
// Its data record is a name buffer of maxPath characters: setData shows the name in the
// field, getData gives the chosen file's full path, a name typed without an extension
// getting the wildcard's.
class TFileDialog : public TDialog {
public:
    TFileDialog(const char* aWildCard, const char* aTitle, const char* inputName, ushort aOptions,
                ushort histId);

    ushort dataSize() override;
    void getData(void* rec) override;
    void handleEvent(TEvent& event) override;
    void setData(void* rec) override;
    void shutDown() override;
    Boolean valid(ushort command) override;

    // The full path of the name in the field into s (maxPath characters with the terminator;
    // a path that does not fit comes back empty).
    void getFileName(char* s);
    // Lists directory with wildCard again.
    void readDirectory();

    TFileInputLine* fileName = nullptr;
    TFileList* fileList = nullptr;
    // The pattern of the files listed ("*.CFG", or a name: "huedemo.CFG").
    char wildCard[maxPath] = {};
    // The directory listed: an absolute path with its trailing '/'.
    char directory[maxPath] = {};

private:
    void insertButtons(ushort aOptions);
    // The full path of the name in the field; nullopt when a typed character of it has no
    // bytes in the locale's encoding.
    std::optional<std::string> chosenPath() const;
    bool enterDirectory(const std::string& path, const std::string& pattern, ushort command);
};
