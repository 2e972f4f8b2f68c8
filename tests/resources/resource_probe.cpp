// Reads its own resources while it runs, the way the programs do: exit code 0 when the menu
// bar and the status line come out of its own file.
#include "framework/menus/menubar.h"
#include "framework/menus/statusline.h"
#include "framework/streams/fpstream.h"
#include "framework/streams/resourcefile.h"

int main(int, char** argv) {
    auto* file = new TResourceFile(new ifpstream(argv[0]));
    auto* bar = file->get<TMenuBar>("MenuBar");
    auto* line = file->get<TStatusLine>("StatusLine");
    bool ok = bar && line && bar->menu && line->defs;
    TObject::destroy(bar);
    TObject::destroy(line);
    TObject::destroy(file);
    return ok ? 0 : 1;
}
