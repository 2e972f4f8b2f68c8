#pragma once
#include "app/file_names.h"
#include "framework/core/run_context.h"
#include "framework/core/types.h"
#include <optional>
#include <string>
#include <vector>

class TResourceFile;

// The application's own values for one run, held by the application in charge; the names
// below reach the one of the application in charge.
struct TDemoState {
    // Which exit message writeExitMessage writes: 0 normal end, 1 resource file unusable,
    // 2 syntax requested, 3 bad parameter. Set at most once, just before the matching exit.
    ushort exitState = 0;
    // Position in argv of the argument that caused exit state 3.
    short badArgument = 0;
    // The resource file's name: the program's path, the /R value, or the RSC fallback.
    char resourceFileName[fileNameCapacity] = "";
    // The configuration file's name: the program's path with extension CFG, or the /C value.
    char configFileName[fileNameCapacity] = "";
    // The opened resource file; open from start-up to the end of main.
    TResourceFile* resourceFile = nullptr;
    // Whether the command interpreter has left a screen behind: the terminal keeps it as its
    // normal screen, so the user screen can show it.
    Boolean userScreen = False;
    // The application palette that the next screen initialisation puts into effect: -1 for
    // none (the palette follows the adapter), else 0-3, a value of TProgram::appPalette.
    // Written by the /M switch, the configuration load and the change-palettes command; read
    // only by TPaletteDemoApp::initScreen. Once it holds 0-3 it never returns to -1.
    short requestedPalette = -1;
    // The full path of the running program file, which names the resource and configuration
    // files and appears in the syntax text.
    std::string programPath;
    // The command line, for the application's parameter report; a command line handed in
    // (TPaletteDemoApp::useCommandLine) is kept in arguments, which argv points into.
    int commandLineArgc = 0;
    char** commandLineArgv = nullptr;
    std::vector<std::string> arguments;
    std::vector<char*> argumentPointers;
    // For the exit message: the program's path leaves no room for the names made from it (no
    // name buffer holds the name of the resource file then, and state 1 names the program
    // file itself); a variable of the environment that cannot serve, with its reason
    // ("HUEDEMO_RGB=NAME: reason"); the resource files tried before the one last tried.
    bool programPathTooLong = false;
    std::string badEnvironment;
    std::vector<std::string> resourcesAlsoTried;
    // The bytes of a configuration file handed in, which the application starts with instead
    // of reading configFileName.
    std::optional<std::string> configurationInHand;
};

template <class T, T TDemoState::*member>
using TDemoStateName = TInChargeRef<TDemoState, T, member>;

inline constexpr TDemoStateName<ushort, &TDemoState::exitState> exitState{};
inline constexpr TDemoStateName<short, &TDemoState::badArgument> badArgument{};
inline constexpr TDemoStateName<char[fileNameCapacity], &TDemoState::resourceFileName>
    resourceFileName{};
inline constexpr TDemoStateName<char[fileNameCapacity], &TDemoState::configFileName>
    configFileName{};
inline constexpr TDemoStateName<TResourceFile*, &TDemoState::resourceFile> resourceFile{};
inline constexpr TDemoStateName<Boolean, &TDemoState::userScreen> userScreen{};
inline constexpr TDemoStateName<short, &TDemoState::requestedPalette> requestedPalette{};
inline constexpr TDemoStateName<std::string, &TDemoState::programPath> programPath{};
inline constexpr TDemoStateName<int, &TDemoState::commandLineArgc> commandLineArgc{};
inline constexpr TDemoStateName<char**, &TDemoState::commandLineArgv> commandLineArgv{};
