/*
 * Opens the running program's own file as a resource file and reads the colour dialog's entry
 * names from it, with a logic_error where either is lacking.
 */
#include "tools/huepal/program_resources.h"
#include "app/file_names.h"
#include "app/resource_opening.h"
#include "framework/streams/resourcefile.h"
#include <stdexcept>

TResourceFile* openOwnResources() {
    TResourceFile* file = openUsableResourceFile(runningProgramPath(nullptr).c_str());
    if (!file) throw std::logic_error("the program file holds no resources");
    return file;
}

TEntryNames programEntryNames() {
    TResourceFile* file = openOwnResources();
    TEntryNames names;
    const bool read = readEntryNames(*file, names);
    // The file is destroyed before the result is tested, so the throw below does not leak it.
    TObject::destroy(file);
    if (!read) throw std::logic_error("the program's resources hold no colour dialog");
    return names;
}
