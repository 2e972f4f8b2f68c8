#pragma once
#include "framework/controls/inputline.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The name field of the file dialog. While the user is elsewhere in the dialog it follows the
// file list: the focused file's name, or a focused directory with the dialog's pattern
// ("sub/*.CFG"), so that Open enters it.
//
// The field shows and edits code page characters; the name it gives is the file system's:
// each character that came from the list or from setData keeps its bytes, even where the
// screen shows a stand-in for it, and each typed one is written in the locale's encoding.
class TFileInputLine : public TInputLine {
public:
    TFileInputLine(const TRect& bounds, short aMaxLen);

    void handleEvent(TEvent& event) override;
    // rec: a name in the file system's bytes (maxLen bytes with the terminator).
    void setData(void* rec) override;

    // Shows name (the file system's bytes) in the field, one code page byte a character.
    void setName(std::string_view name);
    // The field's text as the file system's bytes; nullopt when a typed character has no
    // bytes in the locale's encoding.
    std::optional<std::string> name() const;

private:
    std::vector<std::string> bytesOfCharacters() const;
    void followEdits();

    // The text of the field as last followed, and the bytes of each of its characters: empty
    // for a typed one.
    std::string followed;
    std::vector<std::string> characterBytes;
};
