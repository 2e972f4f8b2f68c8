// Load and save configuration through the file dialog, which names the file: its wildcard is
// the configuration name itself, no pattern, so it lists that file and the folders beside it
// (typing *.CFG lists every configuration there).
#include "app/config_location.h"
#include "app/demo_state.h"
#include "app/palette_demo_app.h"
#include "framework/dialogs/filedialog.h"

namespace {

// Both dialogs offer the names entered in either.
constexpr ushort configurationHistory = 100;

// The dialog writes the chosen name back as its data record.
static_assert(sizeof TDemoState::configFileName >= std::size_t(maxPath),
              "the file dialog's name record must fit the configuration name buffer");

TFileDialog* configurationDialog(const char* title, ushort options) {
    return new TFileDialog(configFileName, title, "~N~ame", options, configurationHistory);
}

} // namespace

void TPaletteDemoApp::chooseAndLoadConfiguration() {
    // The chosen name is kept even when the load then fails.
    if (executeDialog(configurationDialog("Load Configuration", fdOpenButton), configFileName) !=
        cmCancel)
        loadConfiguration(True);
}

void TPaletteDemoApp::chooseAndSaveConfiguration() {
    // The dialog takes no name in a missing folder: an installed program's first save makes
    // the user's configuration folder before the dialog lists it.
    makePerUserConfigFolderFor(configFileName.get());
    if (executeDialog(configurationDialog("Save Configuration", fdOKButton), configFileName) !=
        cmCancel)
        saveConfiguration();
}
