#include "app/main.h"
#include "app/config_location.h"
#include "app/demo_state.h"
#include "app/exit_message.h"
#include "app/file_names.h"
#include "app/palette_demo_app.h"
#include "app/resource_opening.h"
#include "app/switches.h"
#include "app/terminal_colours.h"
#include "framework/screen/screen.h"
#include "framework/streams/resourcefile.h"
#include "framework/terminal/terminal_caps.h"
#include "framework/terminal/terminal_display.h"
#include "framework/terminal/terminal_platform.h"
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Runs once at process exit: the one console message of the exit state.
void writeExitMessage() {
    const TDemoState& run = TRunContext::current<TDemoState>();
    const char* bad = run.exitState != 3            ? ""
                      : !run.badEnvironment.empty() ? run.badEnvironment.c_str()
                                                    : run.commandLineArgv[run.badArgument];
    const std::string_view resourceName = run.programPathTooLong
                                              ? std::string_view(run.programPath)
                                              : std::string_view(run.resourceFileName);
    writeExitMessageTo(stdout, {run.exitState, resourceName, run.resourcesAlsoTried,
                                run.programPath, bad, userLocaleIsUtf8()});
}

[[noreturn]] void endWithState(ushort state) {
    exitState = state;
    std::exit(state);
}

void copyName(char* buffer, const std::string& name) {
    std::memcpy(buffer, name.c_str(), name.size() + 1);
}

// The resource and configuration files are named after the program file; an installed
// program's configuration lives in the user's own folder. A path whose names would not fit
// their buffers is refused as an unusable resource file, never cut.
void nameFilesAfterProgram(const char* argv0) {
    programPath = runningProgramPath(argv0);
    const std::string configName =
        defaultConfigurationFile(withExtension(programPath.get(), "CFG"));
    const bool namesFit = fitsNameBuffer(programPath.get()) && fitsNameBuffer(configName) &&
                          fitsNameBuffer(withExtension(programPath.get(), "RSC"));
    if (!namesFit) {
        TRunContext::current<TDemoState>().programPathTooLong = true;
        endWithState(1);
    }
    copyName(resourceFileName, programPath);
    copyName(configFileName, configName);
}

void applySwitches(int argc, char** argv) {
    TSwitches switches = readSwitches(argc, argv);
    if (switches.outcome == TSwitches::syntaxRequested) endWithState(2);
    if (switches.outcome == TSwitches::badParameter) {
        badArgument = short(switches.badArgument);
        endWithState(3);
    }
    if (switches.configFileName) copyName(configFileName, *switches.configFileName);
    if (switches.resourceFileName) copyName(resourceFileName, *switches.resourceFileName);
    if (switches.requestedPalette) requestedPalette = *switches.requestedPalette;
}

// The resource file into resourceFile and its name into resourceFileName: the last one tried
// when none serves, for the exit message.
bool openResources() {
    const TProgramResources opened = openProgramResources(resourceFileName.get(), programPath);
    copyName(resourceFileName, opened.name);
    TRunContext::current<TDemoState>().resourcesAlsoTried.assign(opened.tried.begin(),
                                                                 opened.tried.end() - 1);
    resourceFile = opened.file;
    return resourceFile != nullptr;
}

} // namespace

void programMain(int argc, char** argv, TVariant variant) {
    chooseVariant(variant);
    // Until the application exists, the console keeps what the program writes on it.
    TScreen::clearOnSuspend = False;
    std::atexit(writeExitMessage);
    commandLineArgc = argc;
    commandLineArgv = argv;
    nameFilesAfterProgram(argv[0]);
    applySwitches(argc, argv);
    const TTerminalColourRequest colours =
        terminalColourRequest(std::getenv("HUEDEMO_RGB"), std::getenv("HUEDEMO_COLORS"));
    if (!colours.fault.empty()) {
        TRunContext::current<TDemoState>().badEnvironment = colours.fault;
        endWithState(3);
    }
    if (!openResources()) endWithState(1);
    TScreen::clearOnSuspend = True;

    // The terminal is chosen here, once: the views reach it only through TScreen.
    TTerminalDisplay& display = installTerminalPlatform();
    if (colours.palette) display.setRgbColours(colours.palette->rgb);
    TPaletteDemoApp application;
    application.run();
    application.shutDown();
    TObject::destroy(resourceFile);
    resourceFile = nullptr;
    // The farewell follows from writeExitMessage; the application object is never destroyed
    // beyond its shutDown.
    std::exit(0);
}
