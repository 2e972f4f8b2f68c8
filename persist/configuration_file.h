#pragma once
// The configuration file on a path, read and written as a whole; nothing is shown, the caller
// reports the result.
#include "persist/configuration_record.h"
#include "persist/write_result.h"
#include <string>

struct TConfigurationRead {
    enum Outcome { loaded, notOpened, damaged };
    Outcome outcome = notOpened;
    TConfiguration configuration; // what the file holds, when loaded
};

// Reads the file on path, which must exist and be readable and writable: a missing or
// write-protected file does not open, and is neither created nor truncated. A file that is
// not a whole record (readConfiguration) is damaged. Anything but a regular file (a FIFO, a
// device, a folder) is not opened.
TConfigurationRead readConfigurationFile(const std::string& path);

// Replaces the file on path with the record of configuration, whole or not at all: a full disk
// or a crash halfway through leaves the file saved before, never a short one.
TWriteResult writeConfigurationFile(const std::string& path, const TConfiguration& configuration);
