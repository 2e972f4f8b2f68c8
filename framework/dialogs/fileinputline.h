#pragma once
#include "framework/controls/inputline.h"

// The name field of the file dialog. While the user is elsewhere in the dialog it follows the
// file list: the focused file's name, or a focused directory with the dialog's pattern
// ("sub/*.CFG"), so that Open enters it.
class TFileInputLine : public TInputLine {
public:
    TFileInputLine(const TRect& bounds, short aMaxLen);

    void handleEvent(TEvent& event) override;
};
