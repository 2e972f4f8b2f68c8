// huepal gallery: every screen in every palette on one page that needs nothing but itself.
#include "colour/palette_names.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/pictures.h"
#include "tools/huepal/screen_options.h"
#include "tools/huepal/terminal_palette_option.h"
#include <cctype>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

// Every screen in every palette, a row per screen: the screens of one palette don't change with
// the terminal palette, only their colours do.
using TGalleryScreens = std::vector<std::array<TScreenCells, applicationPaletteCount>>;

TGalleryScreens galleryScreens(const TConfiguration& configuration, const TCaptureRequest& base) {
    TGalleryScreens screens;
    for (const TScreenChoice& choice : screenChoices) {
        auto& row = screens.emplace_back();
        for (short k = 0; k < applicationPaletteCount; ++k) {
            TCaptureRequest request = base;
            request.screen = choice.screen;
            request.palette = k;
            row[size_t(k)] = captureScreen(configuration, request);
        }
    }
    return screens;
}

// The name of a picture's own file: prefix (a terminal palette's name), screen and palette,
// in letters, digits, '-' and '_' only, so that it stays a plain name in the folder.
std::string pictureFileName(const std::string& prefix, const std::string& screen,
                            std::string_view palette) {
    std::string name = prefix + screen + "-" + std::string(palette) + ".svg";
    for (char& c : name)
        if (!std::isalnum(uchar(c)) && c != '-' && c != '_' && c != '.') c = '_';
    return name;
}

// The pictures of the page at full size, by file name; none when the page goes to standard
// output.
using TPictureFiles = std::vector<std::pair<std::string, std::string>>;

// The rows of the screens in colours; the cells' ids begin with prefix. Each picture links to
// its own SVG file, which files collects (null: no files, no links).
std::string galleryRows(const TGalleryScreens& screens, const TPictureColours& colours,
                        const std::string& prefix, TPictureFiles* files) {
    std::string rows;
    for (size_t s = 0; s < screenChoices.size(); ++s) {
        const std::string name(screenChoices[s].name);
        rows += "<tr><th>" + name + "</th>";
        for (short k = 0; k < applicationPaletteCount; ++k) {
            const TScreenCells& screen = screens[s][size_t(k)];
            std::string picture = htmlScreen(screen, colours);
            if (files) {
                const std::string file = pictureFileName(prefix, name, paletteNames[size_t(k)]);
                files->emplace_back(file, svgPicture(screen, colours));
                picture = "<a href=\"" + escapedForXml(file) + "\">" + picture + "</a>";
            }
            rows += "\n<td id=\"" + escapedForXml(prefix + name) + "-" +
                    std::string(paletteNames[size_t(k)]) + "\">" + picture + "</td>";
        }
        rows += "</tr>\n";
    }
    return rows;
}

// The page is XHTML as well as HTML: an XML parser reads it as strictly as a browser. With
// terminal palettes, one block of rows each, headed by its name.
std::string galleryPage(const TConfiguration& configuration, const TCaptureRequest& base,
                        Vision vision, const std::vector<TTerminalPalette>& terminals,
                        TPictureFiles* files) {
    const std::string seen =
        vision == Vision::normal ? "" : ", as seen with " + std::string(visionName(vision));
    std::string under;
    for (const TTerminalPalette& terminal : terminals)
        under += (under.empty() ? ", terminal palettes " : ", ") + terminal.name;
    const std::string title =
        "huepal gallery: adapter " + std::string(adapterName(base.adapter)) + under + seen;
    const std::string tail = "</table>\n</body>\n</html>\n";
    std::string page = "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">"
                       "\n<head>\n<meta charset=\"utf-8\"/>\n<title>" +
                       escapedForXml(title) +
                       "</title>\n<style>\n"
                       "body{background:#202020;color:#E0E0E0;font-family:sans-serif;margin:1em}\n"
                       "table{border-collapse:separate;border-spacing:1em 0.5em}\n"
                       "th{text-align:left;font-weight:normal}\n"
                       "th.terminal{font-size:1.3em;padding-top:1em}\n"
                       // Four pictures side by side fit a page 1,280 pixels wide.
                       "pre{font-size:5px}\n"
                       "a{text-decoration:none}\n"
                       "</style>\n</head>\n<body>\n<h1>" +
                       escapedForXml(title) + "</h1>\n<table>\n<tr><th></th>";
    for (std::string_view palette : paletteNames)
        page += "<th>" + std::string(palette) + "</th>";
    page += "</tr>\n";
    const TGalleryScreens screens = galleryScreens(configuration, base);
    if (terminals.empty())
        return page + galleryRows(screens, coloursSeenBy(vision), "", files) + tail;
    for (const TTerminalPalette& terminal : terminals)
        page +=
            "<tr><th colspan=\"" + std::to_string(applicationPaletteCount + 1) +
            "\" class=\"terminal\">terminal palette " + escapedForXml(terminal.name) +
            "</th></tr>\n" +
            galleryRows(screens, coloursSeenBy(vision, terminal.rgb), terminal.name + "-", files);
    return page + tail;
}

// The folder -o names, made with its missing parents.
void makeFolder(const std::string& folder) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            throw TInputError(part + ": " + std::strerror(errno));
        if (slash == std::string::npos) break;
    }
    struct stat status;
    if (stat(folder.c_str(), &status) != 0) throw TInputError(folder + ": " + std::strerror(errno));
    if (!S_ISDIR(status.st_mode)) throw TInputError(folder + ": is not a folder");
}

int runGallery(const TArguments& arguments) {
    const auto folder = arguments.option("-o");
    if (!folder) throw TUsageError("-o is missing: the folder to write index.html in");
    TCaptureRequest request = captureRequestOf(arguments, TScreenName::about);
    const Vision vision = visionOption(arguments);
    const std::vector<TTerminalPalette> terminals = terminalPalettesOption(arguments);
    const TConfiguration configuration = screenConfiguration(arguments);
    if (*folder == "-") {
        writeOutput("-", galleryPage(configuration, request, vision, terminals, nullptr));
        return 0;
    }
    makeFolder(*folder);
    TPictureFiles files;
    const std::string page = galleryPage(configuration, request, vision, terminals, &files);
    for (const auto& [name, picture] : files)
        writeOutput(*folder + "/" + name, picture);
    writeOutput(*folder + "/index.html", page);
    return 0;
}

} // namespace

const TCommand galleryCommand = {
    "gallery",
    "write one HTML page with every screen in every palette side by side",
    "usage: huepal gallery [CFG] -o DIR [--adapter A] [--vision V] [--variant x]\n"
    "                      [--size 80x25|80x50] [--terminal-palette P[,P...]|all]\n"
    "\n"
    "Draws every screen of huepal render (about, windows, dialogs, each sample dialog,\n"
    "colors, menus) in each of the four palettes of CFG (a configuration file or its text\n"
    "form; without CFG the program's own configuration file, else the built-in palettes)\n"
    "and writes them side by side, a row per screen and a column per palette, as\n"
    "DIR/index.html: one page that works offline, nothing outside it. Each picture links to\n"
    "its own full-size SVG beside the page (about-AllColor.svg, ...), and every run of\n"
    "cells has a tooltip naming its palette entry, as huepal which does. DIR is made with\n"
    "its missing parents; -o - writes the page alone to standard output, without links.\n"
    "\n"
    "  --adapter A   color (default), bw or mono, as for huepal render\n"
    "  --vision V    the colours as users with protanopia, deuteranopia, tritanopia or\n"
    "                achromatopsia see them (default normal)\n"
    "  --variant x   the screens of huedemox\n"
    "  --size S      80x25 or 80x50 (default: the screen mode of CFG)\n"
    "  --terminal-palette P[,P...]|all\n"
    "                a block of rows for each terminal palette named (vga, xterm, tango,\n"
    "                linux, windows, macos, solarized-dark, or a palette file; all: every\n"
    "                preset), the screens in its colours; --vision applies after it\n",
    {"-o", "--adapter", "--vision", "--variant", "--size", "--terminal-palette"},
    0,
    1,
    runGallery,
};
