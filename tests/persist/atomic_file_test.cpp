// The safe replacement of a file: what a success leaves (content, mode bits, links), and that
// every failure leaves the old file byte for byte and no temporary file behind.
#include "persist/atomic_file.h"
#include "tests/app/scratch.h"
#include "tests/support/small_file_system.h"
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Reads in binary so that no byte is translated. A file that does not open gives an empty string,
// which differs from both test contents.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, so the bytes are flushed and the file closed by the end of the
// statement. An existing file is cut first.
void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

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

// Where a fault is set up: a scratch folder, or a small file system where the fault needs one.
struct FaultPlace {
    // The order of these members matters: folder is initialised from scratch, so scratch has to be
    // declared before it.
    TScratchFolder scratch{"huedemo-atomic"};
    TSmallFileSystem small;
    fs::path folder = scratch.path();
    std::string skip; // why the fault cannot be made here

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
    // The errno value whose strerror text must come back as the reason.
    int error;
    bool oldFileExists;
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
    {"FileIsWriteProtected",
     [](FaultPlace& place) {
         // Setting skip does not stop the arrangement; the test looks at it only after arrange has
         // returned.
         if (geteuid() == 0) place.skip = "root may write a write-protected file";
         const fs::path file = place.writeOldFile();
         // Renaming over a file needs write permission on its folder only, so this case shows that
         // the file's own permission bits count too.
         chmod(file.c_str(), 0444);
         return file;
     },
     EACCES, true},
    // Root passes any permission bits; a read-only mount stops it too.
    {"FolderIsReadOnly",
     [](FaultPlace& place) {
         const bool root = geteuid() == 0;
         if (root && !place.moveToSmallFileSystem()) return fs::path();
         // The old file has to be written before the folder or the mount is closed to writing.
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
         // Filled only after the old file is in place, so the space runs out for the new bytes.
         place.small.fill();
         return file;
     },
     ENOSPC, true},
};

class AtomicFileRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(AtomicFileRefusal, LeavesTheOldFileAndNoTemporaryFile) {
    FaultPlace place;
    // This must run before skip is read, and skip before path is used, since an arrangement that
    // gave up returns an empty path.
    const fs::path path = GetParam().arrange(place);
    if (!place.skip.empty()) GTEST_SKIP() << place.skip;
    // Listed after the arrangement, so the old file is part of the expected names and any extra
    // name is a leftover.
    const auto namesBefore = namesIn(place.folder);

    std::string reason;
    EXPECT_FALSE(writeFileAtomically(path.string(), newBytes, reason));
    EXPECT_EQ(reason, std::strerror(GetParam().error));
    if (GetParam().oldFileExists) {
        EXPECT_EQ(readFile(path), oldBytes);
    }
    EXPECT_EQ(namesIn(place.folder), namesBefore);
    // For the case where the name is a folder: it must still be there with nothing put inside it.
    if (fs::is_directory(path)) {
        EXPECT_TRUE(fs::is_empty(path));
    }
    // Gives back the write permission that one case takes away, as files cannot be removed from a
    // folder without it. The checks above do not end the test when they fail, so this line is
    // still reached.
    chmod(place.folder.c_str(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Faults, AtomicFileRefusal, testing::ValuesIn(refusals),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
