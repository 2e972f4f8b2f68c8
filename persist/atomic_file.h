#pragma once
// Writing a file so that a failure or a crash at any moment leaves either the old file or the
// new one whole, never a short or empty one, and so that no special file is ever replaced. No
// user interface: the caller reports the reason.
#include <string>
#include <string_view>

// Writes bytes to path by what path is; on failure reason holds why (the system's strerror
// text, "Read-only file" or "Is a socket") and false comes back.
//
// - A regular file, or none yet: through a temporary file in the same folder
//   (".huedemo-<pid>-<n>.tmp", whatever the length of the target's name), fsync, rename and a
//   sync of the folder; on failure the old file is untouched and the temporary file gone. The
//   replaced file keeps its mode bits, owner and group; a new file gets 0666 less the umask.
//   Temporary files that killed saves of this user left in the folder are removed first.
// - A file with more than one name or of another owner is written in place, so that its
//   links, owner and group stay; its old bytes are put back when the write fails.
// - A write-protected file (no write bit at all) is refused, for root too: "Read-only file".
// - A character or block device or a FIFO gets the bytes straight, as cp gives them, and stays
//   what it is; a FIFO without a reader is refused (ENXIO) rather than waited for. The name of
//   one of this process's own descriptors (/dev/stdout, /proc/self/fd/N) is written through
//   the descriptor, from where it stands, as the shell's redirection does.
// - Any other name under /proc or /dev whose real path is a regular file elsewhere
//   (/proc/self/cwd/x.DEF) is saved as that file is, through a temporary file beside it; the
//   system's own files under /proc take the bytes where they are.
// - A socket ("Is a socket") and a folder (EISDIR) are refused.
// - A symbolic link is followed and stays; a dangling one creates the file it names.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& reason);
