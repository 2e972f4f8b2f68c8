#include "persist/atomic_file.h"
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where the bytes go: a symbolic link is followed, so that the link survives the rename.
std::string finalTarget(const std::string& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A file beside the target, created exclusively so that two saves never share one, and
// removed again unless it has replaced the target. Each step answers false with errno set.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string target) : target(std::move(target)) {}
    ~TemporaryFile() {
        if (fd >= 0) close(fd);
        if (!name.empty() && !renamed) unlink(name.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool create() {
        for (unsigned attempt = 0; attempt < 100; ++attempt) {
            const std::string candidate =
                target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
            fd = open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) name = candidate;
            if (fd >= 0 || errno != EEXIST) break;
        }
        return fd >= 0;
    }
    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(size_t(written));
        }
        return true;
    }
    // The mode bits of the file it replaces, when there is one.
    bool takeTargetsMode() const {
        struct stat status;
        if (stat(target.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return true;
        return fchmod(fd, status.st_mode & 07777) == 0;
    }
    // Syncs, closes (a close can report a late write error) and renames over the target.
    bool replaceTarget() {
        if (fsync(fd) != 0) return false;
        const int closing = fd;
        fd = -1;
        if (close(closing) != 0) return false;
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
    const bool synced = fsync(fd) == 0;
    const int error = errno;
    close(fd);
    errno = error;
    return synced;
}

// A write-protected file stays protected: the rename would replace it regardless.
bool writable(const std::string& target) {
    return access(target.c_str(), W_OK) == 0 || errno == ENOENT;
}

} // namespace

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& reason) {
    const std::string target = finalTarget(path);
    TemporaryFile file(target);
    if (writable(target) && file.create() && file.write(bytes) && file.takeTargetsMode() &&
        file.replaceTarget() && syncFolder(folderOf(target)))
        return true;
    reason = std::strerror(errno);
    return false;
}
