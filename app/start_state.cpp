// The module state of app/globals.h as those who start an application without main reach it.
#include "app/globals.h"
#include "app/palette_demo_app.h"
#include "framework/streams/resourcefile.h"
#include <algorithm>
#include <cstring>

namespace {

// The command line of the last useCommandLine, which commandLineArgv points into.
std::vector<std::string> argumentStore;
std::vector<char*> argumentPointers;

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
    argumentStore = arguments;
    argumentPointers.clear();
    for (std::string& argument : argumentStore)
        argumentPointers.push_back(argument.data());
    argumentPointers.push_back(nullptr);
    commandLineArgc = int(argumentStore.size());
    commandLineArgv = argumentPointers.data();
}

void TPaletteDemoApp::useResources(TResourceFile* file) {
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

short TPaletteDemoApp::paletteRequest() {
    return requestedPalette;
}

void TPaletteDemoApp::requestPalette(short selector) {
    requestedPalette = selector;
}

bool TPaletteDemoApp::keepsUserScreen() {
    return userScreen;
}
