#include "app/resource_opening.h"
#include "app/demo_state.h"
#include "app/file_names.h"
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

// Whether key holds a dialog that shows when it runs: one stored without sfVisible, or of no
// extent, would run modal and unseen, taking the keys.
template <class T> bool holdsVisibleDialog(TResourceFile& file, const char* key) {
    T* dialog = file.get<T>(key);
    if (!dialog) return false;
    const bool shows = dialog->getState(sfVisible) && dialog->size.x > 0 && dialog->size.y > 0;
    TObject::destroy(dialog);
    return shows;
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
    // without them, and About and Colors would open nothing without the other two, or show
    // nothing if they were stored invisible: each is read here once, before anything touches
    // the terminal.
    bool servesTheProgram(TResourceFile& file) {
    return file.count() > 0 && holdsView<TMenuBar>(file, "MenuBar") &&
           holdsView<TStatusLine>(file, "StatusLine") &&
           holdsVisibleDialog<TDialog>(file, "AboutBox") &&
           holdsVisibleDialog<TColorDialog>(file, "ColorDlg");
}

std::vector<std::string> resourceFallbacks(const std::string& resourceName,
                                           const std::string& programPath) {
    // A packager's strip drops the resources behind the program image: an installed tree
    // keeps the RSC file in its data folder.
    const std::string installed =
        (std::filesystem::path(installedDataFolder(programPath)) /
         std::filesystem::path(withExtension(programPath, "RSC")).filename())
            .string();
    return {withExtension(resourceName, "RSC"), installed};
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
    TProgramResources opened{
        openUsableResourceFile(resourceName.c_str()), resourceName, {resourceName}};
    // A /R value naming another file gets no fallback.
    if (opened.file || !namesProgramFile(resourceName, programPath)) return opened;
    for (const std::string& fallback : resourceFallbacks(resourceName, programPath)) {
        if (!fitsNameBuffer(fallback)) break;
        opened.file = openUsableResourceFile(fallback.c_str());
        opened.name = fallback;
        opened.tried.push_back(fallback);
        if (opened.file) break;
    }
    return opened;
}

void refuseResourceFile() {
    exitState = 1;
    std::exit(1);
}
