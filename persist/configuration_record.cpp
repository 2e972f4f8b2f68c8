/*
 * Converts between the flat byte record and TConfiguration purely by position, so the offsets used
 * for reading and the order of appending when writing must change together. Reading validates into
 * a local copy and hands it over only at the end, while writing checks nothing.
 */
#include "persist/configuration_record.h"
#include "framework/screen/screen.h"
#include <algorithm>

namespace {

constexpr std::size_t paletteBlockSize = applicationPaletteLength + 1;
// With four palettes a block is 159 bytes, so the mode word sits at 4 * 159 = 636 and the selector
// at 638.
constexpr std::size_t screenModeOffset = applicationPaletteCount * paletteBlockSize;
constexpr std::size_t selectorOffset = screenModeOffset + 2;

ushort wordAt(std::string_view bytes, std::size_t offset) {
    // Without uchar a signed char would be sign-extended: the bytes 80 01 must give 0x0180, not
    // 0xFF80.
    return ushort(uchar(bytes[offset]) | (uchar(bytes[offset + 1]) << 8));
}

void appendWord(std::string& bytes, ushort word) {
    bytes += char(word & 0xFF);
    bytes += char(word >> 8);
}

} // namespace

bool readConfiguration(std::string_view bytes, TConfiguration& configuration, std::string& reason) {
    // This comes first because the block slices and word offsets below rely on the full size.
    if (bytes.size() != configurationFileSize) {
        reason = "holds " + std::to_string(bytes.size()) + " bytes, not " +
                 std::to_string(configurationFileSize);
        return false;
    }
    TConfiguration read;
    for (short k = 0; k < applicationPaletteCount; ++k) {
        const std::string_view block = bytes.substr(size_t(k) * paletteBlockSize, paletteBlockSize);
        if (uchar(block[0]) != applicationPaletteLength) {
            reason = "palette " + std::to_string(k) + " has " + std::to_string(uchar(block[0])) +
                     " entries, not " + std::to_string(applicationPaletteLength);
            return false;
        }
        std::copy(block.begin() + 1, block.end(), read.palettes[size_t(k)].begin());
    }
    read.screenMode = wordAt(bytes, screenModeOffset);
    // The word FFFF turns into -1 here, the reverse of the cast in configurationBytes.
    read.selector = short(wordAt(bytes, selectorOffset));
    if (read.selector < -1 || read.selector >= applicationPaletteCount) {
        reason = "palette selector " + std::to_string(read.selector) + " is not -1 to 3";
        return false;
    }
    // Every refusal has returned by now, so a failed read leaves the caller's configuration as it
    // was.
    configuration = read;
    return true;
}

std::string configurationBytes(const TConfiguration& configuration) {
    std::string bytes;
    bytes.reserve(configurationFileSize);
    for (const auto& entries : configuration.palettes) {
        bytes += char(applicationPaletteLength);
        bytes.append(entries.begin(), entries.end());
    }
    appendWord(bytes, configuration.screenMode);
    appendWord(bytes, ushort(configuration.selector));
    return bytes;
}

TConfiguration builtInConfiguration() {
    TConfiguration configuration;
    for (short k = 0; k < applicationPaletteCount; ++k) {
        const std::string_view entries = applicationPaletteEntries(k);
        std::copy(entries.begin(), entries.end(), configuration.palettes[size_t(k)].begin());
    }
    configuration.screenMode = smCO80;
    configuration.selector = apAllColor;
    return configuration;
}
