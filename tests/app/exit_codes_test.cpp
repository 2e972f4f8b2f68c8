// The real program's early ends: each exit state's message on standard output, written before
// the terminal is touched (so nothing else reaches the output), and its exit code.
#include "app/file_names.h"
#include "framework/dialogs/dialog.h"
#include "framework/streams/fpstream.h"
#include "framework/streams/resourcefile.h"
#include "framework/streams/stringcollection.h"
#include "tests/app/program_copy.h"
#include "tests/support/case_names.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The program shows its own full path here, so the expected text depends on where the copy lies.
std::string syntax(const std::string& program) {
    return "Command line syntax:\n" + program +
           " [/MC | /MB | /MC /MA] [/Rrsc_file.ext] [/Ccfg_file.ext]\n";
}

// Exit code 1 means a resource file that could not be opened, 2 a request for the syntax and 3 a
// bad parameter, which the message repeats from badParameter.
struct EarlyEnd {
    const char* name;
    std::vector<std::string> arguments;
    int exitCode;
    std::string badParameter; // state 3
};

void PrintTo(const EarlyEnd& e, std::ostream* os) {
    // Arguments are cut to 20 characters because one case carries a name as long as the whole name
    // buffer.
    for (auto& a : e.arguments)
        *os << a.substr(0, 20) << ' ';
}

class ExitCode : public testing::TestWithParam<EarlyEnd> {};

TEST_P(ExitCode, TheMessageOfTheStateAloneAndTheCodeOfTheState) {
    ProgramCopy copy(HUEDEMO_PROGRAM);
    auto result = copy.run(GetParam().arguments);
    EXPECT_EQ(result.exitCode, GetParam().exitCode);
    // Code 1 has a fixed text here, so a new case with that code must also ask for my.rsc.
    std::string expected =
        GetParam().exitCode == 2 ? syntax(copy.path())
        : GetParam().exitCode == 3
            ? "Bad parameter: " + GetParam().badParameter + "\n\n" + syntax(copy.path())
            : "Could not locate or open resource file: my.rsc\n";
    EXPECT_EQ(result.output, expected);
}

// The name after /C has fileNameCapacity characters, one more than fits beside the terminating
// zero.
const std::string tooLongName = "/C" + std::string(fileNameCapacity, 'c');

// The first argument that ends the start decides: /Q before /? gives code 3, while /MB before -?
// gives code 2. A word without a switch sign is passed over, so foo followed by /MX reports /MX.
// Both the slash and the hyphen introduce a switch.
INSTANTIATE_TEST_SUITE_P(
    Program, ExitCode,
    testing::Values(EarlyEnd{"MissingResourceFile", {"/Rmy.rsc"}, 1, ""},
                    EarlyEnd{"MissingResourceFileBeforeAStrayWord", {"-rmy.rsc", "foo"}, 1, ""},
                    EarlyEnd{"SyntaxRequest", {"/?"}, 2, ""},
                    EarlyEnd{"SyntaxRequestAfterAGoodSwitch", {"/MB", "-?"}, 2, ""},
                    EarlyEnd{"UnknownSwitchBeforeTheSyntaxRequest", {"/Q", "/?"}, 3, "/Q"},
                    EarlyEnd{"UnknownPaletteLetterAfterAStrayWord", {"foo", "/MX"}, 3, "/MX"},
                    EarlyEnd{"PaletteSwitchWithoutItsLetter", {"/M"}, 3, "/M"},
                    EarlyEnd{"SlashAlone", {"/"}, 3, "/"},
                    EarlyEnd{"ConfigurationNameTooLong", {"/MA", tooLongName}, 3, tooLongName}),
    namedByCase);

TEST(ProgramFiles, TheSyntaxShowsTheRunningProgramFileWhateverArgv0Says) {
    ProgramCopy copy(HUEDEMO_PROGRAM);
    // The second argument replaces argv[0]; the expected path is still that of the copied file.
    auto result = copy.run({"/?"}, "somename");
    EXPECT_EQ(result.output, syntax(copy.path()));
}

TEST(ProgramFiles, WithoutResourcesAnywhereTheMessageNamesEachPlaceTried) {
    ProgramCopy copy(HUEDEMO_PROGRAM, ProgramCopy::stripped);
    auto result = copy.run({});
    EXPECT_EQ(result.exitCode, 1);
    const fs::path program = copy.path();
    // For a copy at /a/b/prog the message names /a/share/huedemo/prog.RSC first, then /a/b/prog
    // itself and last /a/b/prog.RSC.
    const fs::path installed = program.parent_path().parent_path() / "share" / "huedemo" /
                               (program.filename().string() + ".RSC");
    EXPECT_EQ(result.output, "Could not locate or open resource file: " + installed.string() +
                                 "\nAlso tried: " + copy.path() + "\nAlso tried: " + copy.path() +
                                 ".RSC\n");
}

TEST(ProgramFiles, AResourceFileNamedOnTheCommandLineGetsNoFallback) {
    ProgramCopy copy(HUEDEMO_PROGRAM, ProgramCopy::stripped);
    // A good resource file is put where the search without /R would look. If the program fell back
    // to it, the start would succeed and the exit code would differ.
    fs::copy_file(HUEDEMO_PROGRAM_RSC, copy.path() + ".RSC");
    auto result = copy.run({"/R" + (copy.folder() / "my.rsc").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "Could not locate or open resource file: " +
                                 (copy.folder() / "my.rsc").string() + "\n");
}

// A place for the copy whose full path just fits a name buffer (/tmp/huedemo-run-XXXXXX/ is
// 24 characters): the program's names with an extension added do not.
fs::path deepFileName() {
    // What remains for the relative name once the terminating zero and the temporary folder's path
    // are taken off.
    const std::size_t inside =
        fileNameCapacity - 1 - std::string("/tmp/huedemo-run-XXXXXX/").size();
    fs::path name;
    // One path component may have at most 255 characters on the usual file systems, so a longer
    // rest is split into folders of 200. With 999 characters to fill, four rounds give 803
    // including the slashes, and the file name gets 999 - 803 - 1 = 195. A round starts with more
    // than 255 left and uses at most 201, so the subtraction cannot wrap.
    while (inside - name.string().size() > 255)
        name /= std::string(200, 'd');
    return name / std::string(inside - name.string().size() - 1, 'h');
}

TEST(ProgramFiles, AProgramPathThatLeavesNoRoomForTheNamesIsRefusedByName) {
    ProgramCopy copy(HUEDEMO_PROGRAM, ProgramCopy::attached, deepFileName());
    // Stops the test if the temporary folder's path changes length, since the copy would then no
    // longer sit exactly at the limit.
    ASSERT_EQ(copy.path().size(), fileNameCapacity - 1);
    auto result = copy.run({});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "Could not locate or open resource file: " + copy.path() + "\n");
}

TEST(ProgramFiles, AResourceFileWithoutTheMenuBarIsRefusedAtStartUp) {
    // Without the key, or with the keys holding objects of another class.
    const std::vector<std::vector<const char*>> keySets = {{"StatusLine"},
                                                           {"MenuBar", "StatusLine"}};
    // The first set lacks MenuBar altogether; the second has it, but as a string collection where
    // the program needs a menu bar.
    for (const auto& keys : keySets) {
        SCOPED_TRACE(keys.size());
        ProgramCopy copy(HUEDEMO_PROGRAM);
        std::string name = (copy.folder() / "partial.rsc").string();
        auto* file = new TResourceFile(new fpstream(name.c_str(), pstream::trunc));
        for (const char* key : keys) {
            auto* item = new TStringCollection(1, 1);
            file->put(item, key);
            // The item can go at once: the resource file holds its streamed form, not the object.
            TObject::destroy(item);
        }
        // The file has to be finished and closed before the program opens it by name.
        TObject::destroy(file);
        auto result = copy.run({"/R" + name});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.output, "Could not locate or open resource file: " + name + "\n");
    }
}

// An About box stored invisible would run modal and unseen: refused as a damaged file is.
TEST(ProgramFiles, AResourceFileWithAnInvisibleAboutBoxIsRefusedAtStartUp) {
    ProgramCopy copy(HUEDEMO_PROGRAM);
    const std::string name = (copy.folder() / "hidden.rsc").string();
    fs::copy_file(HUEDEMO_PROGRAM_RSC, name);
    // Opened for reading and writing without trunc, so the copied resources stay and one entry can
    // be replaced.
    auto* file = new TResourceFile(new fpstream(name.c_str(), pstream::in | pstream::out));
    TDialog* about = file->get<TDialog>("AboutBox");
    ASSERT_NE(about, nullptr);
    // Clears this one bit and leaves the rest of the box as delivered, so that a refusal points to
    // the visibility.
    about->state &= ~sfVisible;
    // Storing under the same key makes the changed box the one the program finds.
    file->put(about, "AboutBox");
    TObject::destroy(about);
    TObject::destroy(file);
    const auto result = copy.run({"/R" + name});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.output, "Could not locate or open resource file: " + name + "\n");
}

// A damaged resource file is refused by name with exit code 1, never a crash: cut short
// anywhere, its signature broken, or no resource file at all.
TEST(ProgramFiles, ADamagedResourceFileIsRefusedByName) {
    std::ifstream in(HUEDEMO_PROGRAM_RSC, std::ios::binary);
    // The stream-buffer iterator copies raw bytes; formatted reading would drop those that look
    // like white space.
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    // Makes sure that the shortened copies below are real cuts of a file with contents.
    ASSERT_GT(whole.size(), 100u);
    std::string badSignature = whole;
    // Flipping one bit guarantees a different first byte, whatever it was, and leaves the length
    // alone.
    badSignature[0] ^= 0x20;
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(1);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = char(random());
    const std::vector<std::pair<const char*, std::string>> damaged = {
        {"empty", ""},
        {"the signature alone", whole.substr(0, 4)},
        {"cut in the middle", whole.substr(0, whole.size() / 2)},
        {"short by one byte", whole.substr(0, whole.size() - 1)},
        {"broken signature", badSignature},
        {"random bytes", noise},
    };
    ProgramCopy copy(HUEDEMO_PROGRAM);
    const std::string name = (copy.folder() / "damaged.rsc").string();
    for (const auto& [what, bytes] : damaged) {
        SCOPED_TRACE(what);
        // The cases share one name, so trunc removes the previous bytes. The temporary stream
        // closes at the end of the statement, before the program starts.
        std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
        const auto result = copy.run({"/R" + name});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.output, "Could not locate or open resource file: " + name + "\n");
    }
}

// What is no regular file is refused at once by name: a FIFO would hang the start until a
// writer came.
TEST(ProgramFiles, AResourceFileThatIsNoRegularFileIsRefusedAtOnce) {
    ProgramCopy copy(HUEDEMO_PROGRAM);
    const fs::path fifo = copy.folder() / "fifo.rsc", folder = copy.folder() / "folder.rsc";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    fs::create_directory(folder);
    // The two fail differently if merely opened: a FIFO blocks the reader, whereas a folder can be
    // opened for reading on Linux and fails at the first read.
    for (const fs::path& name : {fifo, folder}) {
        SCOPED_TRACE(name);
        const auto result = copy.run({"/R" + name.string()});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.output, "Could not locate or open resource file: " + name.string() + "\n");
    }
}

// A name's control bytes would reach the terminal as commands (here: set its title, clear it).
TEST(ProgramFiles, ControlBytesOfNamesAreShownAsEscapes) {
    ProgramCopy copy(HUEDEMO_PROGRAM);
    // The doubled backslashes expect visible text: byte 0x1b becomes the four characters \x1b, and
    // \a, which is byte 7, becomes \x07. Printable characters between them stay as they are.
    EXPECT_EQ(copy.run({"/Rmy\x1b]0;pwned\a.RSC"}).output,
              "Could not locate or open resource file: my\\x1b]0;pwned\\x07.RSC\n");
    // The bad-parameter message is a second way for command-line text to reach the terminal, so it
    // needs the same treatment.
    EXPECT_EQ(copy.run({"/Q\x1b[2J"}).output,
              "Bad parameter: /Q\\x1b[2J\n\n" + syntax(copy.path()));
}

} // namespace
