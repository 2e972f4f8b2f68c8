#include "framework/events/keys.h"
#include "framework/menus/menubar.h"
#include "resources/commands.h"
#include "resources/resource_builders.h"

namespace {
// The key code and the key text are independent: a changed shortcut needs both, or the menu shows
// a key that does something else.
TMenuItem& item(const char* name, ushort command, ushort keyCode = kbNoKey,
                const char* keyText = nullptr) {
    return *new TMenuItem(name, command, keyCode, hcNoContext, keyText);
}

// Shown disabled until a window is selected (the framework then follows the command set).
TMenuItem& disabledItem(const char* name, ushort command, ushort keyCode, const char* keyText) {
    TMenuItem& i = item(name, command, keyCode, keyText);
    i.disabled = True;
    return i;
}

TSubMenu& systemMenu() {
    // The second tilde also ends the hex escape, which would otherwise take in a following hex
    // digit.
    return *new TSubMenu("~\xF0~", kbNoKey) + item("~A~bout...", cmAbout) +
           item("~R~epaint desktop", cmRepaint);
}

TSubMenu& demoMenu() {
    return *new TSubMenu("~D~emo", kbNoKey) +
           item("Insert ~B~lue Window", cmBlueWindow, kbF2, "F2") +
           item("Insert ~G~ray Window", cmGrayWindow, kbAltF2, "Alt+F2") +
           item("Insert ~C~yan Window", cmCyanWindow, kbCtrlF2, "Ctrl+F2") + newLine() +
           item("Insert Gray ~D~ialog Box", cmGrayDialog, kbF4, "F4") +
           item("Insert Blue D~i~alog Box", cmBlueDialog, kbAltF4, "Alt+F4") +
           item("Insert Cyan Di~a~log Box", cmCyanDialog, kbCtrlF4, "Ctrl+F4") + newLine() +
           item("Insert ~H~elp Window", cmHelpWindow, kbF9, "F9") + newLine() +
           item("~D~OS shell", cmDosShell) + item("~Q~uit", cmQuit, kbAltX, "Alt+X");
}

TSubMenu& windowsMenu() {
    return *new TSubMenu("~W~indows", kbNoKey) +
           disabledItem("~S~ize/Move", cmResize, kbCtrlF5, "Ctrl+F5") +
           disabledItem("~Z~oom", cmZoom, kbF5, "F5") + item("C~a~scade", cmCascade) +
           item("~T~ile", cmTile) + disabledItem("Ne~x~t", cmNext, kbF6, "F6") +
           disabledItem("~P~revious", cmPrev, kbShiftF6, "Shift+F6") +
           disabledItem("~C~lose", cmClose, kbAltF3, "Alt+F3") + item("Clos~e~ all", cmCloseAll) +
           newLine() + item("To~g~gle Screen Size", cmToggleScreen) +
           item("~U~ser screen", cmUserScreen, kbAltF5, "Alt+F5");
}

TSubMenu& optionsMenu() {
    return *new TSubMenu("~O~ptions", kbNoKey) + item("~C~olors...", cmColors) +
           item("C~h~ange palettes", cmChangePalette) +
           item("~M~ake palette strings text file", cmMakePaletteText) + newLine() +
           item("~L~oad configuration...", cmLoadConfig) +
           item("~S~ave configuration...", cmSaveConfig);
}
} // namespace

TStreamable* makeMenuBar() {
    auto* bar =
        new TMenuBar(TRect(0, 0, 80, 1), systemMenu() + demoMenu() + windowsMenu() + optionsMenu());
    // Built 80 columns wide; as only the right edge grows, the bar stays one row high when its
    // owner is resized.
    bar->growMode = gfGrowHiX;
    return bar;
}
