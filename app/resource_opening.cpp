#include "app/resource_opening.h"
#include "app/file_names.h"
#include "app/globals.h"
#include "framework/dialogs/colordialog.h"
#include "framework/dialogs/dialog.h"
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/streams/fpstream.h"
#include "framework/streams/resourcefile.h"
#include "framework/streams/streamableclass.h"
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace {

// Whether key holds an object that reads as a T.
template <class T> bool holdsView(TResourceFile& file, const char* key) {
    T* view = file.get<T>(key);
    if (!view) return false;
    TObject::destroy(view);
    return true;
}

// A FIFO would hang the start until a writer came, a device could give anything: only a
// regular file (or a link to one) can hold resources.
bool isRegularFile(const char* name) {
    struct stat status;
    return stat(name, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

// The classes of the objects read from the resource file: the index, the menu bar, the status
// line, the About box's text and the colour dialog ("ColorDlg") with its parts. Naming their
// registrations here links their streaming code into every program that reads the file.
__link(RResourceCollection) __link(RMenuBar) __link(RStatusLine) __link(RColorText) __link(RDialog)
    __link(RFrame) __link(RButton) __link(RLabel) __link(RScrollBar) __link(RStringCollection)
        __link(RColorDialog) __link(RMonoSelector) __link(RColorDisplay) __link(RColorSelector)
            __link(RColorItemList) __link(RColorGroupList)

    // The application reads its menu bar and status line while it is built and cannot run
    // without them, and About and Colors would open nothing without the other two: each is read
    // here once, before anything touches the terminal.
    bool servesTheProgram(TResourceFile& file) {
    return file.count() > 0 && holdsView<TMenuBar>(file, "MenuBar") &&
           holdsView<TStatusLine>(file, "StatusLine") && holdsView<TDialog>(file, "AboutBox") &&
           holdsView<TColorDialog>(file, "ColorDlg");
}

std::vector<std::string> resourceFallbacks(const std::string& resourceName,
                                           const std::string& programPath) {
    std::vector<std::string> names{withExtension(resourceName, "RSC")};
    // A packager's strip drops the resources behind the program image: an installed tree
    // keeps the RSC file in its data folder.
    const std::string dataFolder = installedDataFolder(programPath);
    std::error_code error;
    if (std::filesystem::is_directory(dataFolder, error))
        names.push_back((std::filesystem::path(dataFolder) /
                         std::filesystem::path(withExtension(programPath, "RSC")).filename())
                            .string());
    return names;
}

TResourceFile* openUsableResourceFile(const char* name) {
    if (!isRegularFile(name)) return nullptr;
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

TProgramResources openProgramResources(const std::string& resourceName,
                                       const std::string& programPath) {
    TProgramResources opened{openUsableResourceFile(resourceName.c_str()), resourceName};
    // A /R value naming another file gets no fallback.
    if (opened.file || !namesProgramFile(resourceName, programPath)) return opened;
    for (const std::string& fallback : resourceFallbacks(resourceName, programPath)) {
        if (!fitsNameBuffer(fallback)) break;
        opened = {openUsableResourceFile(fallback.c_str()), fallback};
        if (opened.file) break;
    }
    return opened;
}

void refuseResourceFile() {
    exitState = 1;
    std::exit(1);
}
