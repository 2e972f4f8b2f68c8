#include "app/resource_opening.h"
#include "app/file_names.h"
#include "app/globals.h"
#include "framework/streams/fpstream.h"
#include "framework/streams/resourcefile.h"
#include <cstdlib>
#include <cstring>

namespace {

// The application reads these two while it is built and cannot run without them.
constexpr const char* requiredKeys[] = {"MenuBar", "StatusLine"};

bool holdsKey(TResourceFile& file, const char* key) {
    for (ccIndex i = 0; i < file.count(); ++i)
        if (std::strcmp(file.keyAt(i), key) == 0) return true;
    return false;
}

bool servesTheProgram(TResourceFile& file) {
    for (const char* key : requiredKeys)
        if (!holdsKey(file, key)) return false;
    return file.count() > 0;
}

void setResourceFileName(const std::string& name) {
    std::memcpy(resourceFileName, name.c_str(), name.size() + 1);
}

} // namespace

TResourceFile* openUsableResourceFile(const char* name) {
    auto* stream = new ifpstream(name, pstream::in | pstream::nocreate | pstream::binary);
    if (!stream->good()) {
        delete stream;
        return nullptr;
    }
    auto* file = new TResourceFile(stream);
    if (!servesTheProgram(*file)) {
        TObject::destroy(file);
        return nullptr;
    }
    return file;
}

bool openProgramResources() {
    resourceFile = openUsableResourceFile(resourceFileName);
    if (resourceFile) return true;
    // A /R value naming another file gets no fallback.
    if (!namesProgramFile(resourceFileName, programPath)) return false;
    std::string fallback = withExtension(resourceFileName, "RSC");
    if (!fitsNameBuffer(fallback)) return false;
    setResourceFileName(fallback);
    resourceFile = openUsableResourceFile(resourceFileName);
    return resourceFile != nullptr;
}

void refuseResourceFile() {
    exitState = 1;
    std::exit(1);
}
