#include "resources/about_box.h"
#include "resources/color_dialog.h"
#include "resources/resource_builders.h"

namespace {
// A new resource is a builder function and a line here.
constexpr ResourceBuilder resources[] = {
    {"MenuBar", makeMenuBar},
    {"StatusLine", makeStatusLine},
    {"AboutBox", makeAboutBox},
    {"ColorDlg", makeColorDialog},
};
} // namespace

std::span<const ResourceBuilder> programResources() {
    return resources;
}
