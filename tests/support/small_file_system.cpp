#include "tests/support/small_file_system.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace {

// The mounts of this process (and of what it starts from now on) go into a mount namespace of
// its own, so that a test that crashes leaves no mount behind on the machine. Once a process.
bool inPrivateMountNamespace(std::string& reason) {
    static const std::string failure = [] {
        if (unshare(CLONE_NEWNS) != 0)
            return std::string("no mount namespace of its own: ") + std::strerror(errno);
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mounts not made private: ") + std::strerror(errno);
        return std::string();
    }();
    reason = failure;
    return failure.empty();
}

} // namespace

TSmallFileSystem::TSmallFileSystem(std::size_t bytes) {
    char pattern[] = "/tmp/huedemo-smallfs-XXXXXX";
    folder = mkdtemp(pattern);
    if (geteuid() != 0) {
        reason = "mounting a small tmpfs needs root; running as uid " + std::to_string(geteuid());
        return;
    }
    if (!inPrivateMountNamespace(reason)) return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    isMounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!isMounted) reason = std::string("mounting a small tmpfs failed: ") + std::strerror(errno);
}

TSmallFileSystem::~TSmallFileSystem() {
    // The unmount must come first, so that remove_all finds only the empty folder; MNT_DETACH lets
    // it succeed even while a file there is still open.
    if (isMounted) umount2(folder.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void TSmallFileSystem::fill() const {
    const int fd = open((folder / ".filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const std::vector<char> block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // What is left is less than a block; take it byte by byte.
    while (write(fd, block.data(), 1) > 0) {
    }
    // Closing does not free the space: the filler file stays in the folder.
    close(fd);
}

bool TSmallFileSystem::makeReadOnly() const {
    return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}
