/*
 * Checks the plain values of the streams, from integers and strings to limits and errors, first in
 * memory and then on real files. The memory tests write, compare the raw bytes, seek back to 0 and
 * read again. The file tests work in a directory of their own, made before and removed after each
 * test. They close the stream under test before looking at the file through the standard library,
 * so that the result does not come from the stream's own view of it.
 */
#include "framework/streams/fpstream.h"
#include "framework/streams/memstream.h"
#include "tests/support/small_file_system.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Takes ints, so that values above 127 such as 0xFF can be listed without a cast; zero bytes are
// kept too.
std::string bytes(std::initializer_list<int> b) {
    std::string s;
    for (int c : b)
        s += char(c);
    return s;
}

TEST(StreamPrimitives, IntegersAreLittleEndianOfTheirTypesWidth) {
    TMemoryStream s;
    s.writeWord(0x1234);
    s.writeLong(0x89ABCDEF);
    s << short(-2) << 7 << 5L << true << char('x');
    // 22 bytes in all: 2 + 4 for the word and the long word, 2 for the short (-2 is FFFE, so FE
    // FF), 4 for the int, 8 for the long and 1 each for the bool and the char.
    EXPECT_EQ(s.view(), bytes({0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89, 0xFE, 0xFF, 7, 0, 0,
                               0,    5,    0,    0,    0,    0,    0,    0,    0, 1, 'x'}));
    s.seekg(0);
    EXPECT_EQ(s.readWord(), 0x1234);
    EXPECT_EQ(s.readLong(), 0x89ABCDEFu);
    short sh;
    int i;
    long l;
    bool b;
    char c;
    s >> sh >> i >> l >> b >> c;
    EXPECT_EQ(sh, -2);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(l, 5);
    EXPECT_TRUE(b);
    EXPECT_EQ(c, 'x');
    EXPECT_TRUE(s.good());
    EXPECT_EQ(s.tellg(), 22);
}

TEST(StreamPrimitives, ReadingPastTheEndFailsAndGivesZeros) {
    TMemoryStream s(bytes({0x01}));
    // One byte is there but a word needs two: the result is 0, not the half that could be read.
    EXPECT_EQ(s.readWord(), 0);
    EXPECT_TRUE(s.fail());
    EXPECT_TRUE(!s);
    EXPECT_EQ(s.readByte(), 0) << "a failed stream reads nothing more";
    s.clear();
    s.seekg(0);
    EXPECT_EQ(s.readByte(), 1);
}

TEST(StreamPrimitives, TheReadLimitBoundsReadsLikeAnEnd) {
    TMemoryStream s(std::string(10, 'a'));
    s.setReadLimit(4);
    EXPECT_EQ(s.remaining(), 4);
    char buf[5];
    s.readBytes(buf, 5);
    // Five bytes were asked for and the data holds ten, yet the limit of 4 makes the read fail.
    EXPECT_TRUE(s.fail());
    s.clear();
    s.clearReadLimit();
    s.seekg(0);
    s.readBytes(buf, 5);
    EXPECT_TRUE(s.good());
}

TEST(StreamPrimitives, StringsAreLengthPrefixedWithNullDistinctFromEmpty) {
    TMemoryStream s;
    s.writeString(static_cast<const char*>(nullptr));
    s.writeString("");
    s.writeString("abc");
    s.writeString(std::string(300, 'x'));
    // The length byte FF marks a null pointer, so 254 is the longest length a string can have, and
    // the 300 characters are cut to that.
    EXPECT_EQ(s.view().substr(0, 6), bytes({0xFF, 0x00, 0x03, 'a', 'b', 'c'}));
    s.seekg(0);
    EXPECT_EQ(s.readString(), nullptr);
    char* empty = s.readString();
    char* abc = s.readString();
    char* longOne = s.readString();
    EXPECT_STREQ(empty, "");
    EXPECT_STREQ(abc, "abc");
    EXPECT_EQ(std::string(longOne), std::string(254, 'x')) << "cut to the longest length byte";
    // readString() without a buffer returns an array that the caller must free with delete[].
    delete[] empty;
    delete[] abc;
    delete[] longOne;
    EXPECT_TRUE(s.good());
}

TEST(StreamPrimitives, ABoundedStringReadRefusesAStringThatDoesNotFit) {
    TMemoryStream s;
    s.writeString("abcd");
    s.writeString("abcd");
    s.seekg(0);
    // "abcd" needs five bytes with its terminator, so four are one too few. The "zz" shows that a
    // refused read still leaves an empty string in the buffer.
    char fits[5], small[4] = "zz";
    EXPECT_STREQ(s.readString(fits, sizeof fits), "abcd");
    EXPECT_STREQ(s.readString(small, sizeof small), "");
    EXPECT_TRUE(s.fail());
}

TEST(StreamPrimitives, AStringLongerThanTheDataIsRefused) {
    // The length byte announces 80 characters and only two follow.
    TMemoryStream s(bytes({0x50, 'a', 'b'}));
    EXPECT_EQ(s.readString(), nullptr);
    EXPECT_TRUE(s.fail());
}

class FileModes : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time out of each other's files.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fpstream_test_" + std::to_string(getpid()));
    std::string file = (dir / "data.bin").string();

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void makeFile(const std::string& contents) {
        std::ofstream(file, std::ios::binary) << contents;
    }
    std::string contents() {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(FileModes, ExistingOnlyModeNeverCreatesAFile) {
    fpstream s(file.c_str(), 0xA1);
    EXPECT_FALSE(s.good());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(FileModes, ExistingOnlyModeReadsAndWritesWithoutTruncating) {
    makeFile("hello");
    {
        fpstream s(file.c_str(), 0xA1);
        ASSERT_TRUE(s.good());
        EXPECT_EQ(s.size(), 5);
        EXPECT_EQ(s.readByte(), 'h');
        // Reading 'h' has moved on by one byte; going back to 0 makes the 'j' replace it and
        // leaves "ello" alone.
        s.seekp(0);
        s.writeByte('j');
        EXPECT_TRUE(s.good());
    }
    EXPECT_EQ(contents(), "jello");
}

TEST_F(FileModes, TruncateModeCreatesWithReadAndWritePermissionLessTheUmask) {
    makeFile("old contents");
    // The file must be gone: only a newly created one takes its permissions from the open call and
    // the umask.
    std::filesystem::remove(file);
    mode_t mask = umask(022);
    {
        fpstream s(file.c_str(), 0x90);
        ASSERT_TRUE(s.good());
        s.writeString("new");
    }
    umask(mask);
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    // 0666 less the mask 022 gives 0644.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(contents(), "\x03new");
    fpstream again(file.c_str(), 0x90);
    EXPECT_EQ(again.size(), 0) << "an existing file is truncated";
}

TEST_F(FileModes, AnInputOnlyStreamReadsAndNeverWrites) {
    makeFile("abc");
    {
        ifpstream s(file.c_str());
        ASSERT_TRUE(s.good());
        EXPECT_EQ(s.readByte(), 'a');
        s.writeByte('z');
        EXPECT_TRUE(s.fail());
    }
    EXPECT_EQ(contents(), "abc");
    ifpstream missing((dir / "missing").c_str(), pstream::in | pstream::binary);
    EXPECT_FALSE(missing.good());
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// Permissions do not bind the super-user: for root the file lies on a read-only mount too.
TEST_F(FileModes, AnInputOnlyStreamOpensAFileThatCannotBeWritten) {
    TSmallFileSystem small;
    if (geteuid() == 0) {
        ASSERT_TRUE(small.mounted()) << small.whyNotMounted();
        // Set before makeFile(), which writes to whatever path the member holds.
        file = (small / "data.bin").string();
    }
    makeFile("abc");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    if (geteuid() == 0) {
        // Comes last, since creating the file and changing its permissions need a writable mount.
        ASSERT_TRUE(small.makeReadOnly());
    }
    EXPECT_FALSE(fpstream(file.c_str(), 0xA1).good());
    EXPECT_TRUE(ifpstream(file.c_str()).good());
}
} // namespace
