// The framework as another program gets it: installed alone as a CMake package into a scratch
// prefix, then used by a small project of its own that knows nothing of this tree and asks
// for no C++ standard, built with cmake and run.
#include "tests/e2e/process.h"
#include "tests/e2e/tmux_session.h"
#include "tests/install/shell_run.h"
#include "tests/support/file_bytes.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path buildFolder =
    std::getenv("HUEDEMO_BUILD_DIR") ? std::getenv("HUEDEMO_BUILD_DIR") : "";

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A consumer project: CMakeLists.txt asking for the package at version, and main.cpp.
void writeConsumer(const fs::path& folder, const char* version, const std::string& main) {
    writeFile(folder / "CMakeLists.txt",
              std::string("cmake_minimum_required(VERSION 3.20)\n"
                          "project(consumer LANGUAGES CXX)\n"
                          "find_package(huedemo-framework ") +
                  version +
                  " REQUIRED)\n"
                  "add_executable(consumer main.cpp)\n"
                  "target_link_libraries(consumer PRIVATE framework::framework)\n");
    writeFile(folder / "main.cpp", main);
}

// cmake configuring folder against the package in prefix, with the compiler (and the
// sanitizers) the framework was built with.
std::string configure(const fs::path& folder, const fs::path& prefix) {
    return std::string(CMAKE_COMMAND) + " -S " + shellQuote(folder.string()) + " -B " +
           shellQuote((folder / "build").string()) + " -G " + shellQuote(CMAKE_GENERATOR) +
           " -DCMAKE_CXX_COMPILER=" + shellQuote(CXX_COMPILER) +
           " -DCMAKE_EXE_LINKER_FLAGS=" + shellQuote(CONSUMER_LINK_FLAGS) +
           " -DCMAKE_PREFIX_PATH=" + shellQuote(prefix.string());
}

class FrameworkPackage : public testing::Test {
protected:
    static void SetUpTestSuite() {
        char pattern[] = "/tmp/hdf-XXXXXX";
        scratch = mkdtemp(pattern);
        installed =
            shell(std::string(CMAKE_COMMAND) + " --install " + shellQuote(buildFolder.string()) +
                  " --component framework --prefix " + shellQuote(prefix().string()));
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
    }
    void SetUp() override { ASSERT_EQ(installed.status, 0) << installed.out; }

    static fs::path prefix() { return scratch / "prefix"; }
    static fs::path packageFile(const char* name) {
        return prefix() / "lib/cmake/huedemo-framework" / name;
    }

    static inline fs::path scratch;
    static inline TShellRun installed;
};

TEST_F(FrameworkPackage, HoldsThePublicHeadersOnlyAndNoPathOfThisMachine) {
    const fs::path include = prefix() / "include/framework";
    for (const char* header :
         {"framework.h", "program/application.h", "views/view.h", "streams/ipstream.h",
          "terminal/terminal_platform.h", "screen/display.h"})
        EXPECT_TRUE(fs::exists(include / header)) << header;
    for (const char* internal : {"terminal/terminal_tty_port.h", "terminal/terminal_signals.h",
                                 "screen/row_move.h", "screen/renderer.h", "streams/elf_image.h",
                                 "events/input_decoder.h", "terminal/terminfo.h"})
        EXPECT_FALSE(fs::exists(include / internal)) << internal;
    EXPECT_TRUE(fs::exists(packageFile("huedemo-framework-config-version.cmake")));
    const std::string targets = readFile(packageFile("huedemo-framework-targets.cmake"));
    EXPECT_EQ(targets.find("libtinfo"), std::string::npos);
    EXPECT_NE(targets.find("Terminfo::Terminfo"), std::string::npos);
    EXPECT_NE(targets.find("cxx_std_20"), std::string::npos);
}

// The consumer sets no C++ standard: the package's targets bring C++20 (the object streams'
// headers need it). Its program forgets installTerminalPlatform(): run ends at once, saying so.
TEST_F(FrameworkPackage, BuildsAProgramThatAsksForNoStandardAndRunNamesTheMissingPlatform) {
    const fs::path consumer = scratch / "consumer";
    writeConsumer(consumer, "1.0",
                  "#include <framework/framework.h>\n"
                  "int main() {\n"
                  "    TApplication app;\n"
                  "    app.run();\n"
                  "}\n");
    const TShellRun configured = shell(configure(consumer, prefix()));
    ASSERT_EQ(configured.status, 0) << configured.out;
    const TShellRun built =
        shell(std::string(CMAKE_COMMAND) + " --build " + shellQuote((consumer / "build").string()));
    ASSERT_EQ(built.status, 0) << built.out;

    // No core file: the uncaught exception aborts the program.
    const TShellRun run = shell("cd " + shellQuote(consumer.string()) +
                                " && ulimit -c 0 && timeout 20 build/consumer </dev/null");
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.status, 124) << "run did not stop";
    EXPECT_NE(run.out.find("installTerminalPlatform()"), std::string::npos) << run.out;
}

// The README's smallest program, its CMake file and source as written there, built against
// the package and run in tmux: the desktop with its status line, ended by Alt+X.
std::string readmeBlock(const std::string& readme, std::size_t from, const std::string& fence) {
    const std::size_t start = readme.find("\n" + fence + "\n", from);
    if (start == std::string::npos) return {};
    const std::size_t body = start + fence.size() + 2;
    const std::size_t end = readme.find("\n```\n", body);
    return end == std::string::npos ? std::string() : readme.substr(body, end - body + 1);
}

TEST_F(FrameworkPackage, TheReadmesSmallestProgramBuildsAndRuns) {
    const std::string readme = readFile(fs::path(HUEDEMO_SOURCE_DIR) / "README.md");
    const std::size_t example = readme.find("The smallest program:");
    ASSERT_NE(example, std::string::npos) << "no smallest program in the README";
    const std::string cmake = readmeBlock(readme, example, "```cmake");
    const std::string source = readmeBlock(readme, example, "```cpp");
    ASSERT_NE(cmake.find("find_package(huedemo-framework"), std::string::npos) << cmake;
    ASSERT_NE(source.find("installTerminalPlatform()"), std::string::npos) << source;

    const fs::path hello = scratch / "hello";
    writeFile(hello / "CMakeLists.txt", cmake);
    writeFile(hello / "hello.cpp", source);
    const TShellRun configured = shell(configure(hello, prefix()));
    ASSERT_EQ(configured.status, 0) << configured.out;
    const TShellRun built =
        shell(std::string(CMAKE_COMMAND) + " --build " + shellQuote((hello / "build").string()));
    ASSERT_EQ(built.status, 0) << built.out;

    TmuxSession session((hello / "build/hello").string() + "; echo status=$?; sleep 60");
    ASSERT_TRUE(session.waitForText("Alt-X Exit")) << session.capture().dump();
    session.sendKeys({"M-x"});
    EXPECT_TRUE(session.waitForText("status=0")) << session.capture().dump();
}

TEST_F(FrameworkPackage, AnotherMajorVersionIsNotFound) {
    const fs::path consumer = scratch / "wants-2";
    writeConsumer(consumer, "2.0", "int main() {}\n");
    const TShellRun configured = shell(configure(consumer, prefix()));
    EXPECT_NE(configured.status, 0);
    EXPECT_NE(configured.out.find("huedemo-framework"), std::string::npos) << configured.out;
}

} // namespace
