#include "tools/huepal/input_files.h"
#include "persist/atomic_file.h"
#include "tools/huepal/text_form.h"
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace {

// Far more than a text form holds: a larger file is no configuration, and is not read whole.
constexpr off_t largestInput = 1 << 20;

[[noreturn]] void refuse(const std::string& path, const std::string& reason) {
    throw TInputError(path + ": " + reason);
}

std::string readStandardInput() {
    std::string bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        bytes.append(buffer, n);
        if (bytes.size() > size_t(largestInput))
            refuse("standard input", "holds more than " + std::to_string(largestInput) +
                                         " bytes, far more than a configuration or its text form");
    }
    if (std::ferror(stdin)) refuse("standard input", std::strerror(errno));
    return bytes;
}

} // namespace

std::string inputName(const std::string& path) {
    return path == "-" ? "standard input" : path;
}

std::string readInput(const std::string& path) {
    if (path == "-") return readStandardInput();
    struct stat status;
    if (stat(path.c_str(), &status) != 0) refuse(path, std::strerror(errno));
    if (S_ISDIR(status.st_mode)) refuse(path, "is a folder, not a file");
    if (status.st_size > largestInput)
        refuse(path, "is " + std::to_string(status.st_size) +
                         " bytes long, far more than a configuration or its text form");
    std::ifstream in(path, std::ios::binary);
    if (!in) refuse(path, std::strerror(errno));
    std::string bytes;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, size_t(in.gcount()));
        if (bytes.size() > size_t(largestInput)) refuse(path, "grows while it is read");
    }
    if (in.bad()) refuse(path, "cannot be read");
    return bytes;
}

namespace {

// A configuration file starts with its first palette's length, 158 (0x9E), which no text
// starts with (in UTF-8 it only continues a character): anything else is read as a text form,
// whose reader names the line of a stray control byte.
bool looksBinary(std::string_view bytes) {
    return uchar(bytes[0]) == applicationPaletteLength;
}

} // namespace

TConfiguration loadConfiguration(const std::string& path, bool* textForm) {
    const std::string bytes = readInput(path);
    const std::string name = inputName(path);
    if (bytes.empty()) refuse(name, "is empty");
    TConfiguration configuration;
    if (textForm) *textForm = !looksBinary(bytes);
    if (looksBinary(bytes)) {
        std::string reason;
        if (!readConfiguration(bytes, configuration, reason))
            refuse(name, "is no configuration file: " +
                             std::string(reason.rfind("holds", 0) == 0 ? "it " : "") + reason);
        // A mode no program saves would be written into a text form that build refuses.
        if (!isScreenMode(configuration.screenMode)) {
            char mode[8];
            std::snprintf(mode, sizeof mode, "%04X", configuration.screenMode);
            refuse(name, "holds the screen mode " + std::string(mode) + ", none of " +
                             std::string(screenModeWords) + " that the programs save");
        }
        return configuration;
    }
    TLineErrors errors;
    if (!readTextForm(bytes, configuration, errors)) throw TInputError(errors.describe(name));
    return configuration;
}

void writeOutput(const std::string& path, std::string_view bytes) {
    if (path == "-") {
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
            std::fflush(stdout) != 0) {
            if (errno == EPIPE) throw TOutputClosed();
            refuse("standard output", std::strerror(errno));
        }
        return;
    }
    std::string reason;
    if (!writeFileAtomically(path, bytes, reason)) refuse(path, reason);
}
