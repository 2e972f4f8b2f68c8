// The application's own values (app/demo_state.h) as those who start an application without
// main reach them.
#include "app/demo_state.h"
#include "app/palette_demo_app.h"
#include "framework/streams/resourcefile.h"
#include <algorithm>
#include <cstring>

namespace {

// Cuts name to fileNameCapacity - 1 bytes so that the closing NUL still fits; buffer must have
// room for fileNameCapacity bytes.
void copyName(char* buffer, const std::string& name) {
    const size_t n = std::min(name.size(), fileNameCapacity - 1);
    std::memcpy(buffer, name.data(), n);
    buffer[n] = '\0';
}

} // namespace

void TPaletteDemoApp::resetStartState() {
    requestedPalette = -1;
    userScreen = False;
    useCommandLine({});
}

void TPaletteDemoApp::useCommandLine(const std::vector<std::string>& arguments) {
    TDemoState& run = TRunContext::current<TDemoState>();
    run.arguments = arguments;
    // The pointers lead into run.arguments, so they are rebuilt after each assignment, which may
    // move the strings. The closing null is left out of commandLineArgc: two arguments give three
    // pointers and a count of 2, and an empty list gives a count of 0 with argv[0] null.
    run.argumentPointers.clear();
    for (std::string& argument : run.arguments)
        run.argumentPointers.push_back(argument.data());
    run.argumentPointers.push_back(nullptr);
    run.commandLineArgc = int(run.arguments.size());
    run.commandLineArgv = run.argumentPointers.data();
}

void TPaletteDemoApp::useResources(TResourceFile* file) {
    // Takes over file and destroys the one held before; when the same file is passed again it must
    // survive, as it stays in use.
    if (file != resourceFile) TObject::destroy(resourceFile);
    resourceFile = file;
}

TResourceFile* TPaletteDemoApp::resources() {
    return resourceFile;
}

const char* TPaletteDemoApp::configFile() {
    return configFileName;
}

void TPaletteDemoApp::useConfigFile(const std::string& name) {
    copyName(configFileName, name);
}

void TPaletteDemoApp::startWithConfiguration(const std::string& bytes) {
    TRunContext::current<TDemoState>().configurationInHand = bytes;
}

short TPaletteDemoApp::paletteRequest() {
    return requestedPalette;
}

void TPaletteDemoApp::requestPalette(short selector) {
    requestedPalette = selector;
}

bool TPaletteDemoApp::keepsUserScreen() {
    return userScreen;
}
