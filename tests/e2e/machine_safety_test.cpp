// The safety nets of the tests that type random bytes at programs: the fence refuses to build
// itself outside a mount namespace of its own, and the machine guard names what appeared or
// changed, however deep. Both are tried in private mount namespaces only.
#include "tests/app/scratch.h"
#include "tests/e2e/process.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/file_bytes.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// unshare's options for a private mount namespace (in a user namespace for an ordinary user).
std::string privately(const std::string& more = "") {
    return "unshare --mount --propagation private" + more +
           (geteuid() == 0 ? std::string() : std::string(" --map-root-user"));
}

struct TRun {
    int status = -1;
    std::string output; // standard output and error
};

TRun shell(const std::string& line, const std::vector<std::string>& env = {}) {
    TRun run;
    run.output = runCapture({"sh", "-c", line + " 2>&1"}, &run.status, env);
    return run;
}

// Started where PID 1 shares its mount namespace, as a fence started bare would be, it refuses
// before it mounts anything and does not run the command; under unshare it builds and runs it.
TEST(Fence, RefusesToStartWithoutAMountNamespaceOfItsOwn) {
    TScratchFolder folder("huedemo-fence");
    const std::string ran = (folder / "ran").string();
    // A new PID namespace (in a private mount namespace of its own, for safety): the fence is
    // its PID 1, so it shares PID 1's mount namespace.
    const TRun bare =
        shell(privately(" --pid --fork --mount-proc") + " " + shellQuote(FENCE_SCRIPT) + " " +
              shellQuote(folder.path().string()) + " touch " + shellQuote(ran));
    EXPECT_EQ(bare.status, 97) << bare.output;
    EXPECT_NE(bare.output.find("fence: not in a mount namespace of its own"), std::string::npos)
        << bare.output;
    EXPECT_FALSE(fs::exists(ran)) << "the command did not run";
    EXPECT_TRUE(fs::is_empty(folder.path())) << "nothing was made for a mount";

    const TRun fenced = shell(privately() + " " + shellQuote(FENCE_SCRIPT) + " " +
                              shellQuote(folder.path().string()) + " touch " + shellQuote(ran));
    EXPECT_EQ(fenced.status, 0) << fenced.output;
    EXPECT_TRUE(fs::exists(ran));
}

// In a private mount namespace /etc/opt is a small folder of the test's, and the home folder
// another, and a third stands for /tmp: the guard passes what did not change and names each
// file planted deep in them, each file changed and a scratch folder left in "/tmp".
TEST(MachineGuard, NamesEveryFilePlantedOrChangedHoweverDeep) {
    TScratchFolder folder("huedemo-guard");
    fs::create_directories(folder / "etc/a/b");
    fs::create_directories(folder / "home/deep/er");
    fs::create_directories(folder / "tmp");
    writeFile(folder / "etc/a/kept", "as it was");
    const std::string s = folder.path().string();
    const std::string guard = shellQuote(MACHINE_GUARD_SCRIPT),
                      listing = shellQuote(s + "/listing");
    const std::string script =
        "set -e; mount --bind " + shellQuote(s + "/etc") + " /etc/opt; " + guard + " take " +
        listing + "; " + guard + " compare " + listing + " > " + shellQuote(s + "/clean") +
        "; touch /etc/opt/a/b/planted " + shellQuote(s + "/home/deep/er/planted") +
        "; echo more >> /etc/opt/a/kept; mkdir " + shellQuote(s + "/tmp/huedemo-left") + "; " +
        guard + " compare " + listing + " > " + shellQuote(s + "/caught") + " || echo $? > " +
        shellQuote(s + "/status");
    const TRun run = shell(privately() + " sh -c " + shellQuote(script),
                           environmentWith({{"HOME", s + "/home"},
                                            {"MACHINE_GUARD_TMP", s + "/tmp"},
                                            {"MACHINE_GUARD_SETTLE", "1"}}));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(readFile(folder / "clean").find("as they were"), std::string::npos)
        << readFile(folder / "clean");
    EXPECT_EQ(readFile(folder / "status"), "1\n");
    const std::string caught = readFile(folder / "caught");
    for (const std::string& named :
         {std::string("> /etc/opt/a/b/planted\tf"), "> " + s + "/home/deep/er/planted\tf",
          std::string("< /etc/opt/a/kept\tf"), std::string("> /etc/opt/a/kept\tf"),
          "left in /tmp by the tests:\n" + s + "/tmp/huedemo-left\n"})
        EXPECT_NE(caught.find(named), std::string::npos) << named << " in\n" << caught;
    EXPECT_TRUE(fs::is_empty("/etc/opt")) << "the machine's own /etc/opt untouched";
}

} // namespace
