#pragma once
// A file system of a few kilobytes for the tests of failing writes: a tmpfs mounted on a new
// folder under /tmp (only root may mount one), unmounted and removed when the object goes. The
// mount is made in a mount namespace of the test process's own, which the programs it starts
// afterwards share: a crash leaves no mount on the machine.
//
//   TSmallFileSystem fs;
//   if (!fs.mounted()) GTEST_SKIP() << fs.whyNotMounted();
//   fs.fill();            // every later write fails with ENOSPC
#include <cstddef>
#include <filesystem>
#include <string>

class TSmallFileSystem {
public:
    explicit TSmallFileSystem(std::size_t bytes = 64 * 1024);
    ~TSmallFileSystem();
    TSmallFileSystem(const TSmallFileSystem&) = delete;
    TSmallFileSystem& operator=(const TSmallFileSystem&) = delete;

    bool mounted() const { return isMounted; }
    // Why there is no file system, for the skip message.
    const std::string& whyNotMounted() const { return reason; }
    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path operator/(const std::string& name) const { return folder / name; }

    // Takes all the space that is left with a filler file: a write of even one byte fails.
    void fill() const;
    // Mounts it again read-only: creating a file fails with EROFS, also for root.
    bool makeReadOnly() const;

private:
    std::filesystem::path folder;
    bool isMounted = false;
    std::string reason;
};
