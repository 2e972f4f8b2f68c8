// The configuration file read and written as functions of a path: each outcome comes back as
// a result, with no application and nothing shown.
#include "framework/program/program.h"
#include "persist/configuration_file.h"
#include "tests/app/scratch.h"
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Changes each of the three parts of a configuration: a palette entry, the mode and the selector.
// The two bytes of mode 0x0103 are different and not zero, so losing or swapping one would show in
// the comparison.
TConfiguration edited() {
    TConfiguration configuration = builtInConfiguration();
    configuration.palettes[1][9] = 0x5A;
    configuration.screenMode = 0x0103;
    configuration.selector = 2;
    return configuration;
}

TEST(ConfigurationFile, WrittenThenReadBackWhole) {
    const TScratchFolder folder("huedemo-cfg");
    const std::string path = (folder / "huedemo.CFG").string();
    const TWriteResult written = writeConfigurationFile(path, edited());
    // Stops here with the reason if the write failed, since the read below depends on the file.
    ASSERT_TRUE(written.written) << written.reason;
    const TConfigurationRead read = readConfigurationFile(path);
    EXPECT_EQ(read.outcome, TConfigurationRead::loaded);
    EXPECT_EQ(read.configuration, edited());
    EXPECT_EQ(TProgram::application, nullptr) << "no application needed, none made";
}

TEST(ConfigurationFile, EachFailureComesBackAsItsOutcome) {
    const TScratchFolder folder("huedemo-cfg");
    const std::string whole = configurationBytes(edited());
    // One byte less than the 640 of a whole record, and one more in the next line. Each stream is
    // a temporary that closes at the end of its statement, so the bytes are on disk before the
    // file is read.
    std::ofstream(folder / "short.CFG", std::ios::binary) << whole.substr(0, 639);
    std::ofstream(folder / "long.CFG", std::ios::binary) << whole << 'x';
    struct Case {
        const char* file;
        TConfigurationRead::Outcome outcome;
    } const cases[] = {
        {"missing.CFG", TConfigurationRead::notOpened},
        {"", TConfigurationRead::notOpened}, // the folder itself
        {"short.CFG", TConfigurationRead::damaged},
        {"long.CFG", TConfigurationRead::damaged},
    };
    // Joining the folder with an empty name gives the path of the folder itself, so that case
    // tries to open a directory.
    for (const Case& c : cases)
        EXPECT_EQ(readConfigurationFile((folder / c.file).string()).outcome, c.outcome) << c.file;

    // The folder above the file does not exist and is not created for it, so the reason is the
    // system's text for ENOENT.
    const TWriteResult refused =
        writeConfigurationFile((folder / "no-such-folder" / "huedemo.CFG").string(), edited());
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(refused.reason, "No such file or directory");
}

} // namespace
