#include "persist/atomic_file.h"
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reasons of refusals that have no errno of their own.
constexpr const char* readOnlyFileText = "Read-only file";
constexpr const char* socketText = "Is a socket";

// Temporary files are named ".huedemo-<pid>-<n>.tmp": short enough beside any legal name.
constexpr std::string_view temporaryPrefix = ".huedemo-";
constexpr std::string_view temporarySuffix = ".tmp";

constexpr int mostLinksFollowed = 40;

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a name that does not exist yet would create: a dangling symbolic link names the
// file to create, and the link stays. Empty, with errno set, for a loop of links.
std::string nameToCreate(std::string path) {
    for (int followed = 0; followed < mostLinksFollowed; ++followed) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        if (length < 0) return "";
        const std::string linked(target, size_t(length));
        path = linked.starts_with('/') ? linked : folderOf(path) + "/" + linked;
    }
    errno = ELOOP;
    return "";
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

// Closes fd; errno of the first failure of the calls before, else of the close.
bool closeKeepingError(int fd, bool succeeded) {
    const int error = errno;
    const bool closed = close(fd) == 0;
    if (!succeeded) errno = error;
    return succeeded && closed;
}

// A device or a FIFO takes the bytes as they come, as cp gives them: no temporary file, no
// rename, the node stays what it was. A FIFO without a reader is refused (ENXIO) rather than
// waited for, which would hang the program.
bool writeStraight(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    const int flags = fcntl(fd, F_GETFL);
    const bool written =
        flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 && writeAll(fd, bytes);
    return closeKeepingError(fd, written);
}

bool readAll(int fd, std::string& bytes) {
    char buffer[8192];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        bytes.append(buffer, size_t(got));
    }
}

bool overwrite(int fd, std::string_view bytes) {
    return lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, bytes) &&
           ftruncate(fd, off_t(bytes.size())) == 0 && fsync(fd) == 0;
}

// A file with other names, or of another owner, is written where it is, so that every name
// sees the new bytes and its owner and group stay. The old bytes are read first and put back
// when the write fails.
bool updateInPlace(const std::string& target, std::string_view bytes) {
    const int fd = open(target.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    std::string old;
    if (!readAll(fd, old)) return closeKeepingError(fd, false);
    if (overwrite(fd, bytes)) return closeKeepingError(fd, true);
    const int error = errno;
    overwrite(fd, old);
    errno = error;
    return closeKeepingError(fd, false);
}

// The process that made a temporary file of that name; 0 for a name of another kind.
pid_t writerOf(std::string_view name) {
    if (!name.starts_with(temporaryPrefix) || !name.ends_with(temporarySuffix)) return 0;
    name.remove_prefix(temporaryPrefix.size());
    pid_t pid = 0;
    for (; !name.empty() && name[0] >= '0' && name[0] <= '9' && pid < 100000000;
         name.remove_prefix(1))
        pid = pid * 10 + (name[0] - '0');
    return name.starts_with('-') ? pid : 0;
}

bool gone(pid_t pid) {
    return kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes what killed saves left in folder: temporary files of this user whose writer is gone.
// A writer also holds its file locked, which keeps it from a writer of another process
// namespace whose number is free here.
void removeStaleTemporaryFiles(const std::string& folder) {
    DIR* listing = opendir(folder.c_str());
    if (!listing) return;
    const int folderFd = dirfd(listing);
    while (const dirent* entry = readdir(listing)) {
        const pid_t writer = writerOf(entry->d_name);
        if (writer <= 0 || !gone(writer)) continue;
        const int fd = openat(folderFd, entry->d_name,
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat opened, named;
        if (fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            fstatat(folderFd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_ino == opened.st_ino && named.st_dev == opened.st_dev)
            unlinkat(folderFd, entry->d_name, 0);
        close(fd);
    }
    closedir(listing);
}

// A file beside the target, created exclusively and held locked while it lives, removed again
// unless it has replaced the target. Each step answers false with errno set.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string target) : target(std::move(target)) {}
    ~TemporaryFile() {
        if (!name.empty() && !renamed) unlink(name.c_str());
        if (fd >= 0) close(fd);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool create() {
        const std::string folder = folderOf(target) + "/";
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            const std::string candidate = folder + std::string(temporaryPrefix) +
                                          std::to_string(getpid()) + "-" + std::to_string(attempt) +
                                          std::string(temporarySuffix);
            fd =
                open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0) name = candidate;
            if (fd >= 0 || errno != EEXIST) break;
        }
        return fd >= 0 && flock(fd, LOCK_EX) == 0;
    }
    bool write(std::string_view bytes) const { return writeAll(fd, bytes); }
    // The mode, owner and group of the file it replaces, when there is one.
    bool takeTargetsAttributes(const struct stat* replaced) const {
        if (!replaced) return true;
        return fchown(fd, replaced->st_uid, replaced->st_gid) == 0 &&
               fchmod(fd, replaced->st_mode & 07777) == 0;
    }
    // Syncs and renames over the target; the lock lasts until the name is the target's.
    bool replaceTarget() {
        if (fsync(fd) != 0) return false;
        renamed = rename(name.c_str(), target.c_str()) == 0;
        return renamed;
    }

private:
    std::string target;
    std::string name;
    int fd = -1;
    bool renamed = false;
};

// The rename lasts through a power cut only once the folder's entry is on the disk.
bool syncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    return closeKeepingError(fd, fsync(fd) == 0);
}

// Replaces target (a regular file, described by replaced, or none yet) through a temporary file.
bool replaceThroughTemporaryFile(const std::string& target, std::string_view bytes,
                                 const struct stat* replaced) {
    const std::string folder = folderOf(target);
    removeStaleTemporaryFiles(folder);
    TemporaryFile file(target);
    return file.create() && file.write(bytes) && file.takeTargetsAttributes(replaced) &&
           file.replaceTarget() && syncFolder(folder);
}

// The path a symbolic link leads to, so that the rename replaces the file and the link stays.
std::string resolved(const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char real[PATH_MAX];
    return realpath(path.c_str(), real) ? std::string(real) : path;
}

// A name under the system's own folders (/dev/stdout, /proc/self/fd/1, /proc/self/cwd/x): what
// it stands for is not the name itself.
bool underSystemFolders(std::string_view path) {
    return path.starts_with("/dev/") || path.starts_with("/proc/");
}

// The descriptor of this process that a name stands for (/dev/stdout, /dev/fd/N,
// /proc/self/fd/N, /proc/PID/fd/N of its own PID); -1 for any other name.
int descriptorNamed(std::string_view path) {
    if (path == "/dev/stdin") return 0;
    if (path == "/dev/stdout") return 1;
    if (path == "/dev/stderr") return 2;
    const std::string ownFolder = "/proc/" + std::to_string(getpid()) + "/fd/";
    for (const std::string_view folder :
         {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/"),
          std::string_view("/proc/thread-self/fd/"), std::string_view(ownFolder)}) {
        if (!path.starts_with(folder) || path.size() == folder.size()) continue;
        int fd = 0;
        for (const char digit : path.substr(folder.size())) {
            if (digit < '0' || digit > '9' || fd > 100000000) return -1;
            fd = fd * 10 + (digit - '0');
        }
        return fd;
    }
    return -1;
}

// The regular file outside /proc and /dev that path leads to (/proc/self/cwd/x.DEF: the file
// x.DEF of the folder); empty when there is none, as for the system's own files under /proc.
std::string realFileOutsideSystemFolders(const std::string& path) {
    char real[PATH_MAX];
    struct stat status;
    if (!realpath(path.c_str(), real) || underSystemFolders(real) || stat(real, &status) != 0 ||
        !S_ISREG(status.st_mode))
        return "";
    return real;
}

bool writeRegularFile(const std::string& path, std::string_view bytes, const struct stat& status,
                      std::string& reason) {
    if ((status.st_mode & 0222) == 0) {
        reason = readOnlyFileText;
        return false;
    }
    if (access(path.c_str(), W_OK) != 0) return false;
    if (underSystemFolders(path)) {
        // One of this process's descriptors is written through, as the shell would: from where
        // it stands, nothing of what was written through it before cut off; one open for
        // reading only is refused.
        if (const int named = descriptorNamed(path); named >= 0) return writeAll(named, bytes);
        // A file of the disk reached through /proc or /dev is saved as that file is.
        if (const std::string real = realFileOutsideSystemFolders(path); !real.empty())
            return writeRegularFile(real, bytes, status, reason);
        // The system's own files (/proc/sys/...) take the bytes where they are.
        const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
        return fd >= 0 && closeKeepingError(fd, writeAll(fd, bytes));
    }
    const std::string target = resolved(path);
    if (status.st_nlink > 1 || status.st_uid != geteuid()) return updateInPlace(target, bytes);
    // A group this user may not give a new file: the file is written where it is instead.
    if (replaceThroughTemporaryFile(target, bytes, &status)) return true;
    return errno == EPERM && updateInPlace(target, bytes);
}

} // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& reason) {
    reason.clear();
    struct stat status;
    bool written = false;
    if (stat(path.c_str(), &status) != 0) {
        const std::string target = errno == ENOENT ? nameToCreate(path) : std::string();
        written = !target.empty() && replaceThroughTemporaryFile(target, bytes, nullptr);
    } else if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) || S_ISFIFO(status.st_mode)) {
        written = writeStraight(path, bytes);
    } else if (S_ISSOCK(status.st_mode)) {
        reason = socketText;
    } else if (S_ISDIR(status.st_mode)) {
        errno = EISDIR;
    } else {
        written = writeRegularFile(path, bytes, status, reason);
    }
    if (!written && reason.empty()) reason = std::strerror(errno);
    return written;
}
