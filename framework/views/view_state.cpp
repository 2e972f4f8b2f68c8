/*
 * Starts an application with commands enabled except five for windows.
 */
#include "framework/views/view_state.h"
#include "framework/events/commands.h"

TViewState::TViewState() {
    curCommandSet.enableAll();
    for (int cmd : {cmZoom, cmClose, cmResize, cmNext, cmPrev})
        curCommandSet.disableCmd(cmd);
}
