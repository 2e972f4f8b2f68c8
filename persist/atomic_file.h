#pragma once
// Replacing a file so that a failure or a crash at any moment leaves either the old file or the
// new one whole, never a short or empty one. No user interface: the caller reports the reason.
#include <string>
#include <string_view>

// Writes bytes to path through a temporary file in the same folder, fsync, rename and a sync of
// the folder. On failure the old file is untouched, the temporary file is gone, reason holds the
// system's reason (strerror text) and false comes back.
//
// A file that is replaced keeps its mode bits; a new file gets 0666 less the umask. A path that
// is a symbolic link replaces the file the link names, and the link stays. A write-protected
// file is refused (EACCES), as an open for writing would refuse it.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& reason);
