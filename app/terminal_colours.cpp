/*
 * Turns the values of HUEDEMO_RGB and HUEDEMO_COLORS into a palette or a one-line fault. The depth
 * word is checked first, and a bad one ends the work before any palette file is opened. A palette
 * word is tried as a preset, then as a path whose text is read and parsed. The helpers return an
 * empty optional on failure and leave the cause in a string that the caller hands in empty.
 */
#include "app/terminal_colours.h"
#include "framework/terminal/terminal_caps.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A palette file is a few hundred bytes; a far larger one is no palette file.
constexpr off_t largestPaletteFile = 64 * 1024;

// The text of the palette file at path, or empty with the reason.
std::optional<std::string> readPaletteFile(const std::string& path, std::string& reason) {
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, and O_NOCTTY keeps a
    // terminal device from becoming the controlling one; the file type is checked only afterwards,
    // on the open descriptor.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = errno == ENOENT
                     ? "no such terminal palette (" + terminalPaletteNames() + ") or file"
                     : std::strerror(errno);
        return std::nullopt;
    }
    struct stat status {};
    std::string text;
    if (::fstat(fd, &status) != 0) {
        reason = std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        reason = "not a regular file";
    } else if (status.st_size > largestPaletteFile) {
        reason = "too large for a palette file";
    } else {
        text.resize(size_t(status.st_size));
        size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += size_t(n);
        }
        text.resize(got);
    }
    ::close(fd);
    // An empty reason is the sign of success here, so a caller must not pass in old text.
    if (!reason.empty()) return std::nullopt;
    return text;
}

// The palette that word names: a preset, else the palette file of that path.
std::optional<TTerminalPalette> paletteNamed(const std::string& word, std::string& reason) {
    if (const TTerminalPalette* preset = terminalPalettePreset(word)) return *preset;
    const std::optional<std::string> text = readPaletteFile(word, reason);
    if (!text) return std::nullopt;
    std::vector<TPaletteFault> faults;
    const std::optional<TRgbColours> rgb = readTerminalPalette(*text, faults);
    if (!rgb) {
        reason = "line " + std::to_string(faults.front().line) + ": " + faults.front().reason;
        if (faults.size() > 1) reason += " (and " + std::to_string(faults.size() - 1) + " more)";
        return std::nullopt;
    }
    return TTerminalPalette{word, *rgb};
}

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

} // namespace

TTerminalColourRequest terminalColourRequest(const char* rgb, const char* colors) {
    TTerminalColourRequest request;
    if (isSet(colors) && !isColourDepthWord(colors)) {
        request.fault = std::string("HUEDEMO_COLORS=") + colors + ": 16, 256 or 24bit expected";
        return request;
    }
    if (isSet(rgb)) {
        std::string reason;
        request.palette = paletteNamed(rgb, reason);
        if (!request.palette) request.fault = std::string("HUEDEMO_RGB=") + rgb + ": " + reason;
    }
    return request;
}
