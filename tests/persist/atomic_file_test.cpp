// The safe replacement of a file: what a success leaves (content, mode bits, links), and that
// every failure leaves the old file byte for byte and no temporary file behind.
#include "persist/atomic_file.h"
#include "tests/app/scratch.h"
#include "tests/support/file_bytes.h"
#include "tests/support/small_file_system.h"
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <pwd.h>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A set makes the comparison independent of the order in which the folder is listed.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// Keeps the permission, set-id and sticky bits and drops the file type. The structure starts
// zeroed, so a failed stat gives mode 0.
unsigned modeOf(const fs::path& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

// The umask of a test, and the process's own back afterwards.
class TUmask {
public:
    // umask returns the mask it replaces, which is the only way used here to learn the old one.
    // The mask belongs to the whole process, so leaving it changed would affect later tests.
    explicit TUmask(mode_t mask) : saved(umask(mask)) {}
    ~TUmask() { umask(saved); }

private:
    mode_t saved;
};

// The test process's working folder for a while (to reach a file as /proc/self/cwd/NAME), the
// one before back afterwards.
class TWorkingFolder {
public:
    explicit TWorkingFolder(const fs::path& folder) : saved(fs::current_path()) {
        fs::current_path(folder);
    }
    ~TWorkingFolder() {
        std::error_code error;
        fs::current_path(saved, error);
    }

private:
    fs::path saved;
};

// The two contents differ in length and in their bytes, so a partial overwrite equals neither.
const std::string oldBytes = "the scheme saved before, which no failure may touch";
const std::string newBytes(640, '\x9E');

TEST(AtomicFile, ANewFileGetsTheBytesAndTheModeTheUmaskLeaves) {
    TScratchFolder folder("huedemo-atomic");
    // A new file asks for 0666 at most; without the bits of 027 that leaves 0640.
    TUmask mask(027);
    std::string reason;
    ASSERT_TRUE(writeFileAtomically((folder / "new.CFG").string(), newBytes, reason)) << reason;
    EXPECT_EQ(readFile(folder / "new.CFG"), newBytes);
    EXPECT_EQ(modeOf(folder / "new.CFG"), 0640u);
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"new.CFG"});
}

TEST(AtomicFile, AReplacedFileKeepsItsModeBits) {
    TScratchFolder folder("huedemo-atomic");
    // This umask would turn a newly created file into 0644, which is none of the three modes
    // below. A replacement that forgot to copy the old mode fails in every round.
    TUmask mask(022);
    for (unsigned mode : {0600u, 0660u, 0604u}) {
        writeFile(folder / "old.CFG", oldBytes);
        chmod((folder / "old.CFG").c_str(), mode);
        std::string reason;
        ASSERT_TRUE(writeFileAtomically((folder / "old.CFG").string(), newBytes, reason)) << reason;
        EXPECT_EQ(readFile(folder / "old.CFG"), newBytes);
        EXPECT_EQ(modeOf(folder / "old.CFG"), mode) << std::oct << mode;
    }
}

TEST(AtomicFile, ASymbolicLinkStaysAndItsFileIsReplaced) {
    TScratchFolder folder("huedemo-atomic");
    fs::create_directory(folder / "schemes");
    writeFile(folder / "schemes" / "real.CFG", oldBytes);
    // The target is relative, so it is resolved from the link's own folder and not from the
    // working directory of the test.
    fs::create_symlink("schemes/real.CFG", folder / "link.CFG");
    std::string reason;
    ASSERT_TRUE(writeFileAtomically((folder / "link.CFG").string(), newBytes, reason)) << reason;
    EXPECT_TRUE(fs::is_symlink(folder / "link.CFG"));
    EXPECT_EQ(readFile(folder / "schemes" / "real.CFG"), newBytes);
}

// The name of an open file stands for its descriptor, as a shell's redirection does: the bytes
// go where the descriptor is, after what was written through it, and nothing is cut off. A
// descriptor open for reading only is refused, not written through a name of its own.
TEST(AtomicFile, TheNameOfAnOpenDescriptorWritesThroughIt) {
    TScratchFolder folder("huedemo-atomic");
    const fs::path log = folder / "log";
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "header\n", 7), 7);
    std::string reason;
    EXPECT_TRUE(writeFileAtomically("/proc/self/fd/" + std::to_string(fd), newBytes, reason))
        << reason;
    ASSERT_EQ(write(fd, "footer\n", 7), 7);
    close(fd);
    EXPECT_EQ(readFile(log), "header\n" + newBytes + "footer\n");

    writeFile(folder / "input", oldBytes);
    const int input = open((folder / "input").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(input, 0);
    EXPECT_FALSE(writeFileAtomically("/proc/self/fd/" + std::to_string(input), newBytes, reason));
    EXPECT_EQ(reason, std::strerror(EBADF));
    close(input);
    EXPECT_EQ(readFile(folder / "input"), oldBytes);
}

struct stat statusOf(const fs::path& path) {
    struct stat status {};
    lstat(path.c_str(), &status);
    return status;
}

// Where a target of some kind is set up, and what it is to become.
struct TargetPlace {
    TScratchFolder scratch{"huedemo-atomic"};
    fs::path folder = scratch.path();
    std::string unavailable; // why the kind cannot be made by this user
    struct stat before {};
    int readerFd = -1;                             // the reading end of a FIFO
    std::unique_ptr<TWorkingFolder> workingFolder; // left before the scratch folder goes
    ~TargetPlace() {
        if (readerFd >= 0) close(readerFd);
    }
    fs::path oldFile(const std::string& name = "huedemo.CFG") {
        writeFile(folder / name, oldBytes);
        before = statusOf(folder / name);
        return folder / name;
    }
    // name in the folder as /proc/self/cwd/name, the folder made the working one.
    fs::path throughProc(const std::string& name) {
        workingFolder = std::make_unique<TWorkingFolder>(folder);
        return fs::path("/proc/self/cwd") / name;
    }
};

struct TargetKind {
    const char* name;
    fs::path (*arrange)(TargetPlace& place);
    const char* reason; // nullptr: written
    // What the target and the folder are afterwards.
    void (*expect)(TargetPlace& place, const fs::path& path);
};
void PrintTo(const TargetKind& k, std::ostream* os) {
    *os << k.name;
}

uid_t nobodyId() {
    const passwd* nobody = getpwnam("nobody");
    return nobody ? nobody->pw_uid : 65534;
}
gid_t nogroupId() {
    const group* nogroup = getgrnam("nogroup");
    return nogroup ? nogroup->gr_gid : 65534;
}

const TargetKind targetKinds[] = {
    {"RegularFile", [](TargetPlace& place) { return place.oldFile(); }, nullptr,
     [](TargetPlace& place, const fs::path& path) {
         EXPECT_EQ(readFile(path), newBytes);
         EXPECT_NE(statusOf(path).st_ino, place.before.st_ino) << "replaced through a rename";
     }},
    // A file of the disk named through /proc is saved as the file itself is.
    {"RegularFileThroughProcSelfCwd",
     [](TargetPlace& place) {
         place.oldFile();
         return place.throughProc("huedemo.CFG");
     },
     nullptr,
     [](TargetPlace& place, const fs::path&) {
         EXPECT_EQ(readFile(place.folder / "huedemo.CFG"), newBytes);
         EXPECT_NE(statusOf(place.folder / "huedemo.CFG").st_ino, place.before.st_ino)
             << "replaced through a rename";
     }},
    // A FIFO of the scratch folder through /proc stays a FIFO, written straight.
    {"FifoThroughProcSelfCwd",
     [](TargetPlace& place) {
         mkfifo((place.folder / "fifo").c_str(), 0666);
         place.readerFd = open((place.folder / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
         return place.throughProc("fifo");
     },
     nullptr,
     [](TargetPlace& place, const fs::path&) {
         EXPECT_TRUE(S_ISFIFO(statusOf(place.folder / "fifo").st_mode));
         std::string got(newBytes.size() + 1, '\0');
         const ssize_t n = read(place.readerFd, got.data(), got.size());
         EXPECT_EQ(got.substr(0, size_t(std::max<ssize_t>(n, 0))), newBytes);
     }},
    // Only root can give a file a group it is not in; the rename keeps it.
    {"RegularFileOfAnotherGroup",
     [](TargetPlace& place) {
         const fs::path file = place.oldFile();
         if (chown(file.c_str(), geteuid(), nogroupId()) != 0) place.unavailable = "chown";
         place.before = statusOf(file);
         return file;
     },
     nullptr,
     [](TargetPlace& place, const fs::path& path) {
         EXPECT_EQ(readFile(path), newBytes);
         EXPECT_EQ(statusOf(path).st_gid, place.before.st_gid);
     }},
    {"CharacterDevice",
     [](TargetPlace& place) {
         // The null device's numbers, made in the scratch folder.
         if (mknod((place.folder / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
             place.unavailable = std::string("mknod: ") + std::strerror(errno);
         return place.folder / "null";
     },
     nullptr,
     [](TargetPlace&, const fs::path& path) { EXPECT_TRUE(S_ISCHR(statusOf(path).st_mode)); }},
    {"FifoWithAReader",
     [](TargetPlace& place) {
         mkfifo((place.folder / "fifo").c_str(), 0666);
         place.readerFd = open((place.folder / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
         return place.folder / "fifo";
     },
     nullptr,
     [](TargetPlace& place, const fs::path& path) {
         EXPECT_TRUE(S_ISFIFO(statusOf(path).st_mode));
         std::string got(newBytes.size() + 1, '\0');
         const ssize_t n = read(place.readerFd, got.data(), got.size());
         EXPECT_EQ(got.substr(0, size_t(std::max<ssize_t>(n, 0))), newBytes) << "the reader's";
     }},
    // Nobody would ever read it: refused at once rather than waited for.
    {"FifoWithoutAReader",
     [](TargetPlace& place) {
         mkfifo((place.folder / "fifo").c_str(), 0666);
         return place.folder / "fifo";
     },
     "No such device or address",
     [](TargetPlace&, const fs::path& path) { EXPECT_TRUE(S_ISFIFO(statusOf(path).st_mode)); }},
    {"Socket",
     [](TargetPlace& place) {
         const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = (place.folder / "socket").string();
         std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
         bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
         close(fd);
         return place.folder / "socket";
     },
     "Is a socket",
     [](TargetPlace&, const fs::path& path) { EXPECT_TRUE(S_ISSOCK(statusOf(path).st_mode)); }},
    {"Folder",
     [](TargetPlace& place) {
         fs::create_directory(place.folder / "folder.CFG");
         return place.folder / "folder.CFG";
     },
     "Is a directory", [](TargetPlace&, const fs::path& path) { EXPECT_TRUE(fs::is_empty(path)); }},
    {"SymbolicLink",
     [](TargetPlace& place) {
         place.oldFile("real.CFG");
         fs::create_symlink("real.CFG", place.folder / "link.CFG");
         return place.folder / "link.CFG";
     },
     nullptr,
     [](TargetPlace& place, const fs::path& path) {
         EXPECT_TRUE(fs::is_symlink(path));
         EXPECT_EQ(readFile(place.folder / "real.CFG"), newBytes);
     }},
    {"DanglingSymbolicLink",
     [](TargetPlace& place) {
         fs::create_directory(place.folder / "schemes");
         fs::create_symlink("schemes/made.CFG", place.folder / "link.CFG");
         return place.folder / "link.CFG";
     },
     nullptr,
     [](TargetPlace& place, const fs::path& path) {
         EXPECT_TRUE(fs::is_symlink(path));
         EXPECT_EQ(readFile(place.folder / "schemes" / "made.CFG"), newBytes);
     }},
    {"FileWithASecondName",
     [](TargetPlace& place) {
         const fs::path file = place.oldFile();
         fs::create_hard_link(file, place.folder / "second.CFG");
         return file;
     },
     nullptr,
     [](TargetPlace& place, const fs::path& path) {
         EXPECT_EQ(readFile(place.folder / "second.CFG"), newBytes);
         EXPECT_EQ(statusOf(path).st_ino, place.before.st_ino) << "written in place";
         EXPECT_EQ(statusOf(path).st_nlink, 2u);
     }},
    {"FileOfAnotherOwner",
     [](TargetPlace& place) {
         const fs::path file = place.oldFile();
         if (geteuid() != 0) place.unavailable = "only root writes a file of another owner";
         EXPECT_EQ(chown(file.c_str(), nobodyId(), nogroupId()), 0);
         place.before = statusOf(file);
         return file;
     },
     nullptr,
     [](TargetPlace& place, const fs::path& path) {
         EXPECT_EQ(readFile(path), newBytes);
         EXPECT_EQ(statusOf(path).st_uid, place.before.st_uid);
         EXPECT_EQ(statusOf(path).st_gid, place.before.st_gid);
     }},
    // For root as for everyone: the mark is the user's word that the file stays as it is.
    {"WriteProtectedFile",
     [](TargetPlace& place) {
         const fs::path file = place.oldFile();
         chmod(file.c_str(), 0444);
         return file;
     },
     "Read-only file",
     [](TargetPlace&, const fs::path& path) {
         EXPECT_EQ(readFile(path), oldBytes);
         EXPECT_EQ(modeOf(path), 0444u);
     }},
    // The temporary name does not grow with the target's.
    {"NameOf255Bytes", [](TargetPlace& place) { return place.folder / std::string(255, 'n'); },
     nullptr, [](TargetPlace&, const fs::path& path) { EXPECT_EQ(readFile(path), newBytes); }},
};

class AtomicFileTarget : public testing::TestWithParam<TargetKind> {};

TEST_P(AtomicFileTarget, IsWrittenOrRefusedByItsKindAndNoTemporaryFileStays) {
    TargetPlace place;
    const fs::path path = GetParam().arrange(place);
    if (!place.unavailable.empty()) GTEST_SKIP() << place.unavailable;
    auto namesBefore = namesIn(place.folder);
    if (GetParam().reason == nullptr && !fs::exists(fs::symlink_status(path)))
        namesBefore.insert(path.filename().string());

    std::string reason;
    const bool written = writeFileAtomically(path.string(), newBytes, reason);
    EXPECT_EQ(written, GetParam().reason == nullptr) << reason;
    EXPECT_EQ(reason, GetParam().reason ? GetParam().reason : "");
    GetParam().expect(place, path);
    EXPECT_EQ(namesIn(place.folder), namesBefore);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AtomicFileTarget, testing::ValuesIn(targetKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// A process that has ended, whose number no process has for the moment.
pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

TEST(AtomicFile, ASaveRemovesTheTemporaryFilesOfEndedSavesAndLeavesTheRest) {
    TScratchFolder folder("huedemo-atomic");
    const std::string stale = ".huedemo-" + std::to_string(endedProcess()) + "-0.tmp";
    const std::string living = ".huedemo-" + std::to_string(getppid()) + "-0.tmp";
    for (const std::string& name : {stale, living, std::string(".huedemo-notes.tmp")})
        writeFile(folder / name, "left by a save");
    std::string reason;
    ASSERT_TRUE(writeFileAtomically((folder / "huedemo.CFG").string(), newBytes, reason)) << reason;
    EXPECT_EQ(namesIn(folder.path()),
              (std::set<std::string>{"huedemo.CFG", living, ".huedemo-notes.tmp"}));
}

// Where a fault is set up: a scratch folder, or a small file system where the fault needs one.
struct FaultPlace {
    TScratchFolder scratch{"huedemo-atomic"};
    TSmallFileSystem small;
    fs::path folder = scratch.path();
    std::string skip;                              // why the fault cannot be made here
    std::unique_ptr<TWorkingFolder> workingFolder; // left before the folders go

    fs::path writeOldFile() const {
        writeFile(folder / "huedemo.CFG", oldBytes);
        return folder / "huedemo.CFG";
    }
    // On false the reason is left in skip and folder stays where it was; the caller then returns
    // at once with an empty path.
    bool moveToSmallFileSystem() {
        if (!small.mounted()) skip = small.whyNotMounted();
        if (small.mounted()) folder = small.path();
        return small.mounted();
    }
};

// A failure: how the fault is made (the path to write comes back), the error it gives.
struct Refusal {
    const char* name;
    fs::path (*arrange)(FaultPlace& place);
    int error;
    bool oldFileExists;
    // Also in place, for a file with a second name: its old bytes go back.
    bool inPlace = false;
};
void PrintTo(const Refusal& r, std::ostream* os) {
    *os << r.name;
}

const Refusal refusals[] = {
    {"NameIsAFolder",
     [](FaultPlace& place) {
         fs::create_directory(place.folder / "huedemo.CFG");
         return place.folder / "huedemo.CFG";
     },
     EISDIR, false},
    {"FolderIsMissing", [](FaultPlace& place) { return place.folder / "missing" / "huedemo.CFG"; },
     ENOENT, false},

    // Root passes any permission bits; a read-only mount stops it too.
    {"FolderIsReadOnly",
     [](FaultPlace& place) {
         const bool root = geteuid() == 0;
         if (root && !place.moveToSmallFileSystem()) return fs::path();
         const fs::path file = place.writeOldFile();
         if (root)
             place.small.makeReadOnly();
         else
             chmod(place.folder.c_str(), 0555);
         return file;
     },
     geteuid() == 0 ? EROFS : EACCES, true},
    {"FileSystemIsFull",
     [](FaultPlace& place) {
         if (!place.moveToSmallFileSystem()) return fs::path();
         const fs::path file = place.writeOldFile();
         place.small.fill();
         return file;
     },
     ENOSPC, true},
    // Named through /proc, the file is still saved beside itself: the full disk cuts nothing.
    {"FileSystemIsFullThroughProcSelfCwd",
     [](FaultPlace& place) {
         if (!place.moveToSmallFileSystem()) return fs::path();
         place.writeOldFile();
         place.small.fill();
         place.workingFolder = std::make_unique<TWorkingFolder>(place.folder);
         return fs::path("/proc/self/cwd/huedemo.CFG");
     },
     ENOSPC, true},
    // Written in place, the new bytes run out of room halfway: the old ones are put back.
    {"FileWithASecondNameOnAFullFileSystem",
     [](FaultPlace& place) {
         if (!place.moveToSmallFileSystem()) return fs::path();
         const fs::path file = place.writeOldFile();
         fs::create_hard_link(file, place.folder / "second.CFG");
         place.small.fill();
         return file;
     },
     ENOSPC, true, true},
};

class AtomicFileRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(AtomicFileRefusal, LeavesTheOldFileAndNoTemporaryFile) {
    FaultPlace place;
    const fs::path path = GetParam().arrange(place);
    if (!place.skip.empty()) GTEST_SKIP() << place.skip;
    const auto namesBefore = namesIn(place.folder);

    // More than the page the old bytes hold, which a file system may have room for.
    const std::string bytes = GetParam().inPlace ? std::string(1 << 16, 'n') : newBytes;
    std::string reason;
    EXPECT_FALSE(writeFileAtomically(path.string(), bytes, reason));
    EXPECT_EQ(reason, std::strerror(GetParam().error));
    if (GetParam().oldFileExists) {
        EXPECT_EQ(readFile(path), oldBytes);
    }
    if (GetParam().inPlace) {
        EXPECT_EQ(readFile(place.folder / "second.CFG"), oldBytes);
    }
    EXPECT_EQ(namesIn(place.folder), namesBefore);
    if (fs::is_directory(path)) {
        EXPECT_TRUE(fs::is_empty(path));
    }
    chmod(place.folder.c_str(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Faults, AtomicFileRefusal, testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
