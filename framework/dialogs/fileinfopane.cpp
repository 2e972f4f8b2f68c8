/*
 * Paints one row with the listed directory and pattern, one row about a single entry, and blanks
 * below. The first row is read from the owning dialog at each paint; the second comes from
 * fileBlock, which is filled when a cmFileFocused broadcast arrives. The same broadcast triggers
 * the repaint, so it brings both rows up to date.
 */
#include "framework/dialogs/fileinfopane.h"
#include "framework/core/drawbuffer.h"
#include "framework/dialogs/file_commands.h"
#include "framework/dialogs/file_name_text.h"
#include "framework/dialogs/filedialog.h"
#include "framework/views/class_palettes.h"
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {
constexpr char cpFileInfoPane[] = "\x1E";

constexpr std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "Dec 23, 2026  12:56am": month names of their own, whatever the locale.
std::string modificationTime(std::time_t time) {
    std::tm t{};
    localtime_r(&time, &t);
    // Hour 0 becomes 12am, 12 stays 12pm and 13 becomes 1pm.
    const int hour = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
    char text[32];
    std::snprintf(text, sizeof text, "%s %2d, %4d  %2d:%02d%s", months[size_t(t.tm_mon) % 12],
                  t.tm_mday, t.tm_year + 1900, hour, t.tm_min, t.tm_hour < 12 ? "am" : "pm");
    return text;
}

// The end of text when it is too long for width: the file name matters more than the root.
std::string fitted(const std::string& text, int width) {
    // A negative width must stop here: with -1 the start below would come to text.size() + 1, and
    // substr throws past the end.
    if (width <= 0) return "";
    return int(text.size()) <= width ? text : text.substr(text.size() - size_t(width));
}

} // namespace

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) {
    eventMask |= evBroadcast;
}

TPalette& TFileInfoPane::getPalette() const {
    return classPalette(cpFileInfoPane);
}

void TFileInfoPane::draw() {
    const uchar color = uchar(getColor(1));
    TDrawBuffer b;
    b.moveChar(0, ' ', color, size.x);
    if (auto* dialog = dynamic_cast<TFileDialog*>(owner)) {
        const std::string listed = std::string(dialog->directory) + dialog->wildCard;
        b.moveStr(1, fitted(listed, size.x - 2).c_str(), color);
    }
    writeLine(0, 0, size.x, 1, b);

    b.moveChar(0, ' ', color, size.x);
    if (fileBlock.name[0] != '\0') {
        char sizeText[24];
        if (fileBlock.attr & FA_DIREC)
            std::snprintf(sizeText, sizeof sizeText, "%10s", "Directory");
        else
            std::snprintf(sizeText, sizeof sizeText, "%10lld", fileBlock.size);
        const std::string details = std::string(sizeText) + "  " + modificationTime(fileBlock.time);
        // Right-aligned with one column free. In a pane 48 wide, 33 characters of details start at
        // column 14, which leaves the name columns 1 to 12 and a blank before the details.
        const int detailsAt = size.x - 1 - int(details.size());
        b.moveStr(1,
                  shownName(fileBlock.name).substr(0, size_t(std::max(detailsAt - 2, 0))).c_str(),
                  color);
        b.moveStr(ushort(std::max(detailsAt, 0)), details.c_str(), color);
    }
    writeLine(0, 1, size.x, 1, b);
    b.moveChar(0, ' ', color, size.x);
    if (size.y > 2) writeLine(0, 2, size.x, size.y - 2, b);
}

void TFileInfoPane::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmFileFocused &&
        event.message.infoPtr) {
        // Copied whole, so that later paints do not depend on the sender's record still existing.
        fileBlock = *static_cast<const TSearchRec*>(event.message.infoPtr);
        drawView();
    }
}
