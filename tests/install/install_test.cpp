// The installed tree: what cmake --install puts where, stripped programs that still find their
// resources, a tree moved elsewhere, and the per-user configuration of an installed program
// run by an ordinary user with a home of its own.
#include "tests/e2e/process.h"
#include "tests/e2e/program_steps.h"
#include "tests/e2e/tmux_session.h"
#include "tests/install/shell_run.h"
#include "tests/support/file_bytes.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Set by CTest; unset while the tests are listed.
const fs::path buildFolder =
    std::getenv("HUEDEMO_BUILD_DIR") ? std::getenv("HUEDEMO_BUILD_DIR") : "";
const fs::path sourceFolder = HUEDEMO_SOURCE_DIR;
// The user the configuration tests run as when the suite runs as root.
constexpr uid_t unprivileged = 65534;

// A folder under /tmp that every user may enter, removed with the object.
class TOpenScratch {
public:
    TOpenScratch() {
        char pattern[] = "/tmp/hdi-XXXXXX";
        folder = mkdtemp(pattern);
        chmod(folder.c_str(), 0755);
    }
    ~TOpenScratch() {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    fs::path folder;
};

// The programs that the build installs, by their target names.
std::vector<std::string> installedPrograms() {
    std::istringstream names(HUEDEMO_INSTALLED_PROGRAMS);
    return {std::istream_iterator<std::string>(names), {}};
}

// cmake --install of the build into prefix; its output on failure.
std::string install(const fs::path& prefix, bool strip) {
    std::vector<std::string> args{CMAKE_COMMAND, "--install", buildFolder.string(), "--prefix",
                                  prefix.string()};
    if (strip) args.push_back("--strip");
    int status = -1;
    const std::string out = runCapture(args, &status);
    return status == 0 ? "" : out;
}

// Every file under root (links included, not followed), by its path relative to root.
std::set<std::string> filesUnder(const fs::path& root) {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (!entry.is_directory()) files.insert(entry.path().lexically_relative(root).string());
    return files;
}

TEST(InstalledTree, HoldsEachFileInItsPlace) {
    TOpenScratch scratch;
    const fs::path prefix = scratch.folder / "prefix";
    ASSERT_EQ(install(prefix, false), "");

    std::set<std::string> expected{
        "share/huedemo/huedemo.RSC",   "share/huedemo/huedemox.RSC",
        "share/man/man1/huedemo.1",    "share/man/man1/huedemox.1",
        "share/man/man1/huepal.1",     "share/bash-completion/completions/huepal",
        "share/doc/huedemo/README.md", "share/doc/huedemo/LICENSE"};
    for (const std::string& program : installedPrograms())
        expected.insert("bin/" + program);
    for (const auto& entry : fs::recursive_directory_iterator(sourceFolder / "docs")) {
        const std::string path = fs::relative(entry.path(), sourceFolder / "docs").string();
        if (!entry.is_directory() && path.rfind("man/", 0) != 0)
            expected.insert("share/doc/huedemo/docs/" + path);
    }
    EXPECT_EQ(filesUnder(prefix), expected);

    for (const std::string& program : installedPrograms()) {
        EXPECT_EQ(readFile(prefix / "bin" / program), readFile(buildFolder / program)) << program;
        EXPECT_EQ(fs::status(prefix / "bin" / program).permissions() & fs::perms::owner_exec,
                  fs::perms::owner_exec);
    }
    for (const char* rsc : {"huedemo.RSC", "huedemox.RSC"})
        EXPECT_EQ(readFile(prefix / "share/huedemo" / rsc), readFile(buildFolder / rsc)) << rsc;
    EXPECT_EQ(readFile(prefix / "share/man/man1/huepal.1"),
              readFile(sourceFolder / "docs/man/huepal.1"));
    EXPECT_EQ(fs::read_symlink(prefix / "share/man/man1/huedemox.1"), "huedemo.1");
    const TShellRun page =
        shell("MANWIDTH=80 man -l " + shellQuote((prefix / "share/man/man1/huedemox.1").string()));
    EXPECT_EQ(page.status, 0) << page.out;
    EXPECT_NE(page.out.find("huedemox"), std::string::npos) << page.out;
    EXPECT_EQ(readFile(prefix / "share/bash-completion/completions/huepal"),
              readFile(sourceFolder / "tools/huepal/completion.bash"));
}

// A stripped tree, installed once and moved to another folder: the layout is relative.
class StrippedTree : public testing::Test {
protected:
    static void SetUpTestSuite() {
        scratch = new TOpenScratch;
        installError = install(scratch->folder / "first", true);
        if (installError.empty()) fs::rename(scratch->folder / "first", scratch->folder / "moved");
    }
    static void TearDownTestSuite() {
        delete scratch;
        scratch = nullptr;
    }
    void SetUp() override { ASSERT_EQ(installError, ""); }

    static fs::path prefix() { return scratch->folder / "moved"; }
    static fs::path bin(const std::string& program) { return prefix() / "bin" / program; }

    static inline TOpenScratch* scratch = nullptr;
    static inline std::string installError;
};

TEST_F(StrippedTree, ProgramsLoseTheirSymbolsAndAppendedResources) {
    for (const std::string& program : installedPrograms()) {
        const auto built = fs::file_size(buildFolder / program);
        EXPECT_LT(fs::file_size(bin(program)) + fs::file_size(buildFolder / "huedemo.RSC"), built)
            << program;
        EXPECT_EQ(
            shell("readelf -S " + shellQuote(bin(program).string()) + " | grep -c symtab").out,
            "0\n")
            << program;
    }
}

TEST_F(StrippedTree, HuepalWorksOnTheInstalledResources) {
    for (const char* variant : {"huedemo", "x"}) {
        SCOPED_TRACE(variant);
        const std::string options = std::string(" --variant ") + variant;
        const TShellRun installed =
            shell("cd /tmp && " + bin("huepal").string() + " export -o -" + options);
        ASSERT_EQ(installed.status, 0) << installed.out;
        EXPECT_EQ(installed.out,
                  shell((buildFolder / "huepal").string() + " export -o -" + options).out);
        // The entry names and the screens come from the resources.
        const TShellRun dump = shell(bin("huepal").string() + " dump" + options);
        ASSERT_EQ(dump.status, 0) << dump.out;
        EXPECT_NE(dump.out.find("Menus / Normal text"), std::string::npos);
        const TShellRun render =
            shell(bin("huepal").string() + " render --screen about --format ansi" + options);
        ASSERT_EQ(render.status, 0) << render.out;
        EXPECT_NE(render.out.find("HUEKIT/TINTREV"), std::string::npos);
    }
}

// The configuration folder comes from the environment: the line that names the file read shows
// its control bytes as escapes, as every other message does.
TEST_F(StrippedTree, HuepalNamesTheConfigurationItReadsWithControlBytesAsEscapes) {
    TOpenScratch user;
    const fs::path xdg = user.folder / "x\x1b]0;pwned\a";
    fs::create_directories(xdg / "huedemo");
    const std::string huepal = bin("huepal").string();
    ASSERT_EQ(shell(huepal + " dump -o - | " + huepal + " build - -o " +
                    shellQuote((xdg / "huedemo/huedemo.CFG").string()))
                  .status,
              0);
    const TShellRun dump =
        shell("XDG_CONFIG_HOME=" + shellQuote(xdg.string()) + " " + huepal + " dump -o /dev/null");
    ASSERT_EQ(dump.status, 0) << dump.out;
    EXPECT_EQ(dump.out, "huepal: reading " + user.folder.string() +
                            "/x\\x1b]0;pwned\\x07/huedemo/huedemo.CFG\n");
}

TEST_F(StrippedTree, EachProgramStartsAndEnds) {
    for (const char* program : {"huedemo", "huedemox"}) {
        SCOPED_TRACE(program);
        TmuxSession session(bin(program).string() + "; echo status=$?; sleep 60",
                            TmuxOptions().workingDirectory(scratch->folder.string()));
        ASSERT_TRUE(session.waitForText(aboutBoxTitle)) << session.capture().dump();
        session.sendKeys({"Enter"});
        session.sendKeys({"M-x"});
        ASSERT_TRUE(session.waitForText("status=0")) << session.capture().dump();
        EXPECT_TRUE(session.capture().contains("Thank you for using this demo program."));
    }
}

// An installed huedemo run by a user of its own, with a home of its own: where its
// configuration goes for each way the environment names the configuration folder.
struct UserCase {
    const char* name;
    const char* xdgSetting;    // the env(1) words that set or unset XDG_CONFIG_HOME
    const char* perUserFolder; // below the scratch folder
};
void PrintTo(const UserCase& c, std::ostream* os) {
    *os << c.name;
}

class PerUserConfiguration : public StrippedTree, public testing::WithParamInterface<UserCase> {
protected:
    void SetUp() override {
        StrippedTree::SetUp();
        user = std::make_unique<TOpenScratch>();
        fs::create_directories(home());
        fs::create_directories(user->folder / "xdg");
        if (geteuid() == 0) {
            ASSERT_EQ(chown(home().c_str(), unprivileged, unprivileged), 0);
            ASSERT_EQ(chown((user->folder / "xdg").c_str(), unprivileged, unprivileged), 0);
        }
    }

    fs::path home() const { return user->folder / "home"; }
    fs::path expectedFolder() const { return user->folder / GetParam().perUserFolder; }

    // The command line that runs argv as the test's user, in its environment.
    std::string asUser(const std::string& command) const {
        const std::string drop = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 "
                                                  "--clear-groups "
                                                : "";
        std::string xdg = GetParam().xdgSetting;
        const std::string marker = "@";
        if (auto at = xdg.find(marker); at != std::string::npos)
            xdg.replace(at, 1, shellQuote((user->folder / "xdg").string()));
        return drop + "env " + xdg + " HOME=" + shellQuote(home().string()) + " " + command;
    }

    bool start(const std::string& arguments = "") {
        session.reset();
        session =
            std::make_unique<TmuxSession>(asUser(bin("huedemo").string() + " " + arguments),
                                          TmuxOptions().workingDirectory(user->folder.string()));
        return closeAboutBox(*session);
    }
    void optionsMenu(const char* itemKey) { chooseOptionsItem(*session, itemKey); }
    // AllColor has the desktop on black, AllBlackWhite on light grey.
    bool waitForDesktop(int background) {
        return session->waitFor(
            [&](const TmuxScreen& s) { return s.cell(1, 2).bg == TmuxColor::indexed(background); });
    }

    std::unique_ptr<TOpenScratch> user;
    std::unique_ptr<TmuxSession> session;
};

// The end of a path, as the file dialog's info pane shows a long one.
std::string tailOf(const std::string& path) {
    return path.substr(path.size() - std::min<size_t>(path.size(), 40));
}

TEST_P(PerUserConfiguration, IsSavedThereAndLoadedBack) {
    const fs::path config = expectedFolder() / "huedemo.CFG";
    ASSERT_TRUE(start()) << session->capture().dump();
    ASSERT_TRUE(waitForDesktop(0));
    optionsMenu("h"); // Change palettes: AllBlackWhite
    ASSERT_TRUE(waitForDesktop(7));
    optionsMenu("s");
    ASSERT_TRUE(session->waitForText(" Save Configuration "));
    EXPECT_TRUE(session->capture().contains(tailOf(config.string()))) << session->capture().dump();
    session->sendKeys({"Enter"});
    ASSERT_TRUE(session->waitFor([&](const TmuxScreen&) {
        std::error_code error;
        return fs::file_size(config, error) == 640 && !error;
    })) << session->capture().dump();

    struct stat folder {};
    ASSERT_EQ(stat(expectedFolder().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u) << "the folder is the user's alone";
    if (geteuid() == 0) {
        EXPECT_EQ(folder.st_uid, unprivileged);
    }
    EXPECT_FALSE(fs::exists(prefix() / "bin/huedemo.CFG"));

    ASSERT_TRUE(start());
    EXPECT_TRUE(waitForDesktop(7)) << "the saved palette is in effect at the next start";
    optionsMenu("l");
    ASSERT_TRUE(session->waitForText(" Load Configuration "));
    EXPECT_TRUE(session->capture().contains(tailOf(config.string()))) << session->capture().dump();
    session.reset();

    // huepal, run by the same user, reads the same file by default and says so.
    const TShellRun dump = shell(asUser(bin("huepal").string() + " dump"));
    ASSERT_EQ(dump.status, 0) << dump.out;
    EXPECT_EQ(dump.out.rfind("huepal: reading " + config.string() + "\n", 0), 0u) << dump.out;
    EXPECT_NE(dump.out.find("\nselector 1"), std::string::npos) << dump.out;
}

INSTANTIATE_TEST_SUITE_P(
    Environment, PerUserConfiguration,
    testing::Values(UserCase{"XdgConfigHomeUnset", "-u XDG_CONFIG_HOME", "home/.config/huedemo"},
                    UserCase{"XdgConfigHomeSet", "XDG_CONFIG_HOME=@", "xdg/huedemo"},
                    UserCase{"XdgConfigHomeEmpty", "XDG_CONFIG_HOME=", "home/.config/huedemo"}),
    [](const testing::TestParamInfo<UserCase>& info) { return std::string(info.param.name); });

// The command line's /C, and a copy that holds its file beside it, win over the user's folder.
using NamedConfiguration = PerUserConfiguration;

TEST_P(NamedConfiguration, SwitchAndPortableCopyWin) {
    // A scheme with AllBlackWhite in effect, made by huepal.
    const fs::path own = user->folder / "own.CFG";
    ASSERT_EQ(shell(bin("huepal").string() + " dump -o - | sed 's/^selector 0/selector 1/' | " +
                    bin("huepal").string() + " build /dev/stdin -o " + own.string())
                  .status,
              0);
    // The programs open their configuration for writing as well: the user's own file.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(own.c_str(), unprivileged, unprivileged), 0);
    }
    ASSERT_TRUE(start("/C" + own.string()));
    EXPECT_TRUE(waitForDesktop(7)) << "/C names the file";
    session.reset();
    EXPECT_FALSE(fs::exists(expectedFolder()));

    // A portable copy: an installed tree of its own with the file beside the program.
    const fs::path copy = user->folder / "copy";
    fs::copy(prefix(), copy, fs::copy_options::recursive);
    fs::copy_file(own, copy / "bin/huedemo.CFG");
    if (geteuid() == 0) {
        ASSERT_EQ(chown((copy / "bin/huedemo.CFG").c_str(), unprivileged, unprivileged), 0);
    }
    session = std::make_unique<TmuxSession>(asUser((copy / "bin/huedemo").string()),
                                            TmuxOptions().workingDirectory(user->folder.string()));
    ASSERT_TRUE(closeAboutBox(*session));
    EXPECT_TRUE(waitForDesktop(7)) << "the file beside the program is used";
    EXPECT_FALSE(fs::exists(expectedFolder()));
}

INSTANTIATE_TEST_SUITE_P(
    Environment, NamedConfiguration,
    testing::Values(UserCase{"XdgConfigHomeUnset", "-u XDG_CONFIG_HOME", "home/.config/huedemo"}),
    [](const testing::TestParamInfo<UserCase>& info) { return std::string(info.param.name); });

} // namespace
