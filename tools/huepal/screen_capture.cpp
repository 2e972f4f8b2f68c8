#include "tools/huepal/screen_capture.h"
#include "app/palette_demo_app.h"
#include "colour/colour_words.h"
#include "colour/variant.h"
#include "framework/dialogs/colordialog.h"
#include "framework/dialogs/colorgrouplist.h"
#include "framework/dialogs/coloritem.h"
#include "framework/events/scripted_event_source.h"
#include "framework/menus/menubar.h"
#include "framework/program/desktop.h"
#include "framework/screen/memory_display.h"
#include "framework/screen/screen.h"
#include "framework/streams/resourcefile.h"
#include "framework/views/palette_trace.h"
#include "resources/commands.h"
#include "samples/sample_generator.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/program_resources.h"
#include "tools/huepal/specimen_dialogs.h"
#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <memory>

namespace {

bool sameName(std::string_view shown, std::string_view wanted) {
    std::string plain;
    for (char c : shown)
        if (c != '~') plain += c;
    return std::equal(plain.begin(), plain.end(), wanted.begin(), wanted.end(), [](char a, char b) {
        return std::tolower(uchar(a)) == std::tolower(uchar(b));
    });
}

// The screen as the program shows it now, with the entry of each cell and their names.
TScreenCells screenCells() {
    TScreenCells picture;
    picture.width = TScreen::buffer->width();
    picture.height = TScreen::buffer->height();
    picture.mode = TScreen::screenMode;
    picture.cells.assign(TScreen::buffer->cells().begin(),
                         TScreen::buffer->cells().begin() +
                             ptrdiff_t(picture.width * picture.height));
    picture.entries = tracePaletteEntries(*TProgram::application).entries;
    picture.palette = TProgram::appPalette;
    picture.names = reportedEntryNames(programEntryNames());
    return picture;
}

// Where the user finds what the request names: the group and the item in the colour dialog's
// lists and the menu's title on the menu bar, all from the resources the program reads them
// from. Looked up before the program starts, so that a name it does not have stops nothing
// half-way.
struct TPlaces {
    int group = 0, item = 0, menu = 0;
};

void findColourDialogPlaces(TResourceFile& file, const TCaptureRequest& request, TPlaces& places) {
    std::unique_ptr<TColorDialog, void (*)(TColorDialog*)> dialog(
        file.get<TColorDialog>("ColorDlg"), [](TColorDialog* d) { TObject::destroy(d); });
    if (!dialog || !dialog->groups) throw std::logic_error("the resources hold no colour dialog");
    int g = 0;
    for (TColorGroup* group = dialog->groups->groups; group; group = group->next, ++g) {
        if (!request.group.empty() && !sameName(group->name, request.group)) continue;
        int i = 0;
        for (TColorItem* item = group->items; item; item = item->next, ++i)
            if (request.item.empty() || sameName(item->name, request.item)) {
                places.group = g;
                places.item = i;
                return;
            }
        throw TInputError("the colour dialog's group \"" + std::string(group->name) +
                          "\" has no item \"" + request.item + "\"");
    }
    throw TInputError("the colour dialog has no group \"" + request.group + "\"");
}

void findMenuPlace(TResourceFile& file, const std::string& title, TPlaces& places) {
    std::unique_ptr<TMenuBar, void (*)(TMenuBar*)> bar(file.get<TMenuBar>("MenuBar"),
                                                       [](TMenuBar* b) { TObject::destroy(b); });
    if (!bar || !bar->menu) throw std::logic_error("the resources hold no menu bar");
    int place = 0;
    for (TMenuItem* item = bar->menu->items; item; item = item->next, ++place) {
        const bool system = item->name && std::strchr(item->name, '\xF0');
        if (item->name && (sameName(item->name, title) || (system && sameName("system", title)))) {
            places.menu = place;
            return;
        }
    }
    throw TInputError("the menu bar has no menu \"" + title + "\"");
}

TPlaces findPlaces(TResourceFile& file, const TCaptureRequest& request) {
    TPlaces places;
    if (request.screen == TScreenName::colors) findColourDialogPlaces(file, request, places);
    if (request.screen == TScreenName::menus)
        findMenuPlace(file, request.menu.empty() ? "Demo" : request.menu, places);
    if (request.screen == TScreenName::windowsMenu) findMenuPlace(file, "Windows", places);
    return places;
}

// The object-colours dialog a screen shows: the command that opens it and its palette number,
// which places it one column further right for each step.
struct TSampleDialog {
    ushort command;
    int paletteNumber;
};

TSampleDialog sampleDialogOf(TScreenName screen) {
    switch (screen) {
    case TScreenName::grayHistory:
    case TScreenName::grayCluster:
    case TScreenName::grayPressed:
        return {cmGrayDialog, 2};
    case TScreenName::blueHistory:
    case TScreenName::blueCluster:
    case TScreenName::bluePressed:
        return {cmBlueDialog, 0};
    default:
        return {cmCyanDialog, 1};
    }
}

void typeText(TScriptedEventSource& input, std::string_view text) {
    for (char c : text)
        input.key(ushort(uchar(c)));
}

void pushMouse(TScriptedEventSource& input, ushort what, TPoint where) {
    TEvent event;
    event.what = what;
    event.mouse = {where, 0, 0, uchar(what == evMouseUp ? 0 : mbLeftButton), 0};
    input.push(event);
}

// A step that captures the screen, then leaves the modal view or menus on it with Esc.
void captureThenEscape(TScriptedEventSource& input, const std::function<void()>& capture,
                       int escapes = 1) {
    input.steps.push_back([&input, capture, escapes] {
        capture();
        input.key(kbEsc, escapes);
    });
}

// The states of an object-colours dialog's controls that its opening does not show. The
// dialog opens with the input line focused.
void scriptDialogState(TScriptedEventSource& input, TScreenName screen,
                       const std::function<void()>& capture) {
    const TSampleDialog dialog = sampleDialogOf(screen);
    switch (screen) {
    case TScreenName::grayHistory:
    case TScreenName::blueHistory:
    case TScreenName::cyanHistory:
        // The history icon records the typed text before it lists it, focused.
        input.steps.push_back([&input] {
            typeText(input, "Hue demo");
            input.key(kbDown);
        });
        captureThenEscape(input, capture);
        break;
    case TScreenName::grayCluster:
    case TScreenName::blueCluster:
    case TScreenName::cyanCluster:
        // Text typed into the memo (the fourth control on from the input line) and selected,
        // then the focus back on the check boxes: their first item selected, the label plain.
        input.steps.push_back([&input] {
            input.key(kbTab, 4);
            typeText(input, "Selected text");
            input.pushKey(kbHome, kbShift);
            input.key(kbShiftTab, 3);
        });
        input.steps.push_back(capture);
        break;
    default: {
        // The "Enabled Button" held down with the mouse: the capture is taken while the
        // button waits for the release.
        const TPoint button = {3 + dialog.paletteNumber + 24 + 4, 1 + 1 + 19};
        input.steps.push_back([&input, button] { pushMouse(input, evMouseDown, button); });
        input.steps.push_back([&input, capture, button] {
            capture();
            pushMouse(input, evMouseUp, button);
        });
        break;
    }
    }
}

// What the user does from the start-up screen to reach the requested one; the step that
// finds it captures it. resize: toggle the screen size first.
void scriptScreen(TScriptedEventSource& input, const TCaptureRequest& request,
                  const TPlaces& places, bool resize, TScreenCells& picture) {
    auto capture = [&picture] { picture = screenCells(); };
    // Closes the About box of the start and gives the screen its size.
    auto leaveAbout = [&input, resize] {
        input.key(kbEsc);
        if (resize) input.command(cmToggleScreen);
    };
    auto thenCommands = [&input, leaveAbout](std::initializer_list<ushort> commands) {
        std::vector<ushort> list(commands);
        input.steps.push_back([&input, leaveAbout, list] {
            leaveAbout();
            for (ushort c : list)
                input.command(c);
        });
    };
    switch (request.screen) {
    case TScreenName::about:
        if (resize) thenCommands({cmAbout});
        captureThenEscape(input, capture);
        break;
    case TScreenName::windows:
        // The help sample first: its place comes from the generator before any sample window
        // seeds it with the clock, so it is the same in every run; Cascade places the others,
        // and Next brings the help sample, the last in turn, to the front.
        thenCommands({cmHelpWindow, cmBlueWindow, cmGrayWindow, cmCyanWindow, cmCascade, cmNext});
        input.steps.push_back(capture);
        break;
    case TScreenName::dialogs:
        thenCommands({cmGrayDialog, cmBlueDialog, cmCyanDialog});
        input.steps.push_back(capture);
        break;
    case TScreenName::grayDialog:
    case TScreenName::blueDialog:
    case TScreenName::cyanDialog:
        thenCommands({request.screen == TScreenName::grayDialog   ? cmGrayDialog
                      : request.screen == TScreenName::blueDialog ? cmBlueDialog
                                                                  : cmCyanDialog});
        input.steps.push_back(capture);
        break;
    case TScreenName::colors:
        thenCommands({cmColors});
        // The dialog opens with the group list focused; the item list keeps its choice when
        // the focus goes back.
        input.steps.push_back([&input, places, itemsFocused = request.itemsFocused] {
            input.key(kbDown, places.group);
            input.key(kbAltI);
            input.key(kbDown, places.item);
            if (!itemsFocused) input.key(kbAltG);
        });
        captureThenEscape(input, capture);
        break;
    case TScreenName::blueWindow:
    case TScreenName::grayWindow:
    case TScreenName::cyanWindow:
        // One sample window focused beside the help sample: Tile places both.
        thenCommands({cmHelpWindow,
                      request.screen == TScreenName::blueWindow   ? cmBlueWindow
                      : request.screen == TScreenName::grayWindow ? cmGrayWindow
                                                                  : cmCyanWindow,
                      cmTile});
        input.steps.push_back(capture);
        break;
    case TScreenName::grayHistory:
    case TScreenName::blueHistory:
    case TScreenName::cyanHistory:
    case TScreenName::grayCluster:
    case TScreenName::blueCluster:
    case TScreenName::cyanCluster:
    case TScreenName::grayPressed:
    case TScreenName::bluePressed:
    case TScreenName::cyanPressed:
        thenCommands({sampleDialogOf(request.screen).command});
        scriptDialogState(input, request.screen, capture);
        break;
    case TScreenName::stacked:
        // Inactive frames: the cyan dialog behind the gray one, which leaves its left edge in
        // view, and two help samples in front, the first behind the second, where the
        // generator and its standing clock put them.
        thenCommands({cmCyanDialog, cmGrayDialog, cmHelpWindow, cmHelpWindow});
        input.steps.push_back(capture);
        break;
    case TScreenName::fileDialog:
        // Load configuration's file dialog, on the folder the program runs in.
        thenCommands({cmLoadConfig});
        captureThenEscape(input, capture);
        break;
    case TScreenName::specimens:
        input.steps.push_back([leaveAbout] {
            leaveAbout();
            insertSpecimenDialogs(*TProgram::deskTop);
        });
        input.steps.push_back(capture);
        break;
    case TScreenName::menus:
    case TScreenName::windowsMenu:
        // Without a window the menu bar is active, its first title marked; the Windows menu
        // then opens on its first item, disabled while no window is open.
        input.steps.push_back(leaveAbout);
        input.steps.push_back([&input, places] {
            input.key(kbRight, places.menu);
            input.key(kbDown);
        });
        captureThenEscape(input, capture, 2);
        break;
    }
    input.steps.push_back([&input] { input.command(cmQuit); });
}

} // namespace

TScreenCells captureScreen(const TConfiguration& configuration, const TCaptureRequest& request) {
    // An application of its own, so that every capture of a process starts from the program's
    // own palettes, screen and generator, as a program does, in the caller's variant.
    const TVariant variant = chosenVariant();
    TRunContext capture;
    TInCharge inCharge(capture);
    chooseVariant(variant);
    // Help samples land where the generator puts them, and a sample window seeds it with the
    // clock: a clock that stands still (at the start of 2027) keeps every picture the same
    // from run to run.
    sampleGenerator().useFixedClock(1798761600);
    // The adapter gives the mode, the file only its size: a mode saved on another adapter
    // would put the program back in that adapter's mode.
    const ushort startMode = adapterMode(request.adapter);
    TConfiguration onAdapter = configuration;
    onAdapter.screenMode = startMode == smMono
                               ? ushort(smMono)
                               : ushort(startMode | (configuration.screenMode & smFont8x8));
    // Handed to the program's own loader as the bytes of its file.
    TPaletteDemoApp::startWithConfiguration(configurationBytes(onAdapter));

    TResourceFile* resources = openOwnResources();
    TPlaces places;
    try {
        places = findPlaces(*resources, request);
    } catch (...) {
        TObject::destroy(resources);
        throw;
    }
    TPaletteDemoApp::useResources(resources);
    TPaletteDemoApp::useCommandLine({"huepal"});
    TPaletteDemoApp::requestPalette(request.palette.value_or(-1));

    auto input = std::make_unique<TScriptedEventSource>();
    TScriptedEventSource& script = *input;
    TScreen::install(std::make_unique<TMemoryDisplay>(80, 50, startMode), std::move(input));
    TScreenCells picture;
    auto* app = new TPaletteDemoApp;
    const bool tall = TScreen::screenMode & smFont8x8;
    scriptScreen(script, request, places, request.rows && (request.rows == 50) != tall, picture);
    app->run();
    app->shutDown();
    TObject::destroy(app);
    TPaletteDemoApp::useResources(nullptr);
    TScreen::suspend();
    TScreen::uninstall();
    return picture;
}

std::string TScreenCells::describeCellAt(int x, int y) const {
    return describeCell(palette, entryAt(x, y), uchar(at(x, y) >> 8), adapterOfMode(mode), names);
}
