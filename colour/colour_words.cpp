/*
 * Builds the wording for attributes, palette entries and cells out of small pieces. The adapter
 * picks the branch: monochrome gives effect words, black and white gives colours after
 * greyAttribute, and colour gives the plain pair. describeCell joins the entry's wording to that
 * of the shown colours.
 */
#include "colour/colour_words.h"
#include "colour/colour_names.h"
#include "colour/palette_names.h"
#include "framework/screen/sgr.h"
#include <cstdio>

std::string hexByte(uchar attr) {
    char byte[8];
    std::snprintf(byte, sizeof byte, "%02X", attr);
    return byte;
}

std::string ratioText(double ratio) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

std::string monoLook(uchar attr) {
    const uchar effects = monoEffects(attr);
    // Tested first, so that hidden text is never described by its other effects.
    if (effects & monoInvisible) return "hidden";
    std::string words;
    if (effects & monoBold) words += "bold ";
    if (effects & monoUnderline) words += "underline ";
    if (effects & monoReverse) words += "reverse ";
    if (words.empty()) return "normal";
    // Each word brought a trailing space; the last one goes, so "bold underline " becomes "bold
    // underline".
    words.pop_back();
    return words;
}

std::string coloursOnly(uchar attr) {
    return std::string(colourName(foregroundOf(attr))) + " on " +
           std::string(colourName(backgroundOf(attr)));
}

std::string shownLook(uchar attr, TAdapter adapter) {
    if (adapter == TAdapter::mono) return monoLook(attr);
    if (adapter == TAdapter::bw) return coloursOnly(greyAttribute(attr));
    return coloursOnly(attr);
}

std::string describeColours(uchar attr) {
    return coloursOnly(attr) + " (" + hexByte(attr) + ")";
}

std::string describeShown(uchar attr, TAdapter adapter) {
    if (adapter == TAdapter::mono) return monoLook(attr) + " (" + hexByte(attr) + ")";
    std::string text = describeColours(attr);
    // The suffix appears only where the grey form differs, so an attribute that it leaves alone is
    // not described twice.
    if (adapter == TAdapter::bw && greyAttribute(attr) != attr)
        text += " shown as " + coloursOnly(greyAttribute(attr));
    return text;
}

std::string describeEntry(short palette, int index, const TEntryNames& names) {
    // Both subscripts are unchecked: palette must be 0-3 and index 0-158.
    std::string text = std::string(paletteNames[size_t(palette)]) + " " + std::to_string(index);
    if (!names[size_t(index)].empty()) text += " " + names[size_t(index)];
    return text;
}

std::string describeCell(short palette, int entry, uchar attr, TAdapter adapter,
                         const TEntryNames& names) {
    const std::string shown = describeShown(attr, adapter);
    // Entry 0 means that no entry applies, so it must not reach describeEntry, which would print
    // it as an index.
    if (entry == 0) return "no palette entry colours this cell: " + shown;
    return describeEntry(palette, entry, names) + ": " + shown;
}
