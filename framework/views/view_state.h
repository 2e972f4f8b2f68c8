#pragma once
#include "framework/core/commandset.h"
#include "framework/core/types.h"

class TGroup;

// What the views of one application share: the commands enabled, whether that set changed
// since the program last told its views, the colour of an entry no palette answers, and the
// root of its view tree. TView's and TGroup's static names reach the one of the application in
// charge.
struct TViewState {
    TViewState();

    TCommandSet curCommandSet;
    Boolean commandSetChanged = False;
    uchar errorAttr = 0xCF;
    TGroup* root = nullptr;
};
