#include "persist/configuration_file.h"
#include "framework/streams/fpstream.h"
#include "persist/atomic_file.h"
#include <algorithm>
#include <sys/stat.h>

namespace {

// Read and write an existing file, never created nor truncated: a missing or write-protected
// file does not open.
constexpr int loadMode = pstream::in | pstream::nocreate | pstream::binary;
static_assert(loadMode == 0xA1);

} // namespace

// The record of the file; a file longer than a record is read one byte beyond it, which is
// enough for the reader to refuse it.
TConfigurationRead readConfigurationFile(const std::string& path) {
    TConfigurationRead read;
    // A FIFO would hang the program until a writer came, a device could give anything: as
    // for a file that does not open, nothing is read.
    struct stat status;
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return read;
    fpstream stream(path.c_str(), loadMode);
    if (!stream.good()) return read;
    std::string bytes(size_t(std::clamp(stream.size(), 0L, long(configurationFileSize + 1))), '\0');
    stream.readBytes(bytes.data(), bytes.size());
    std::string reason;
    const bool whole = stream.good() && readConfiguration(bytes, read.configuration, reason);
    read.outcome = whole ? TConfigurationRead::loaded : TConfigurationRead::damaged;
    return read;
}

TWriteResult writeConfigurationFile(const std::string& path, const TConfiguration& configuration) {
    TWriteResult result;
    result.written = writeFileAtomically(path, configurationBytes(configuration), result.reason);
    return result;
}
