// huepal export against the program's own export command, in each variant: the same
// configuration must give the same PALETTE.DEF to the byte.
#include "colour/variant.h"
#include "persist/configuration_record.h"
#include "tests/huepal/huepal_run.h"
#include "tests/persist/persist_fixture.h"

namespace {

// huepal's arguments for the variant the tests run as.
std::vector<std::string> variantArguments() {
    return extendedVariant() ? std::vector<std::string>{"--variant", "x"}
                             : std::vector<std::string>{};
}

class HuepalExport : public PersistTest {
protected:
    // What the program's menu command writes with configuration loaded at start-up.
    std::string programExport(const TConfiguration& configuration) {
        writeFile(TPaletteDemoApp::configFile(), configurationBytes(configuration));
        startQuietly();
        EXPECT_TRUE(sends(cmMakePaletteText));
        return readFile(folder / "PALETTE.DEF");
    }
    THuepalRun huepal(std::vector<std::string> args) {
        const std::vector<std::string> variant = variantArguments();
        args.insert(args.end(), variant.begin(), variant.end());
        return runHuepal(args, folder);
    }
};

TEST_F(HuepalExport, WritesWhatTheMenuCommandWritesForTheBuiltInPalettes) {
    const std::string expected = programExport(builtInConfiguration());
    ASSERT_EQ(expected.size(), 3198u);
    std::filesystem::remove(folder / "PALETTE.DEF");

    const THuepalRun run = huepal({"export"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(readFile(folder / "PALETTE.DEF"), expected) << "PALETTE.DEF in the current folder";
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(huepal({"export", "-o", "-"}).out, expected);
}

TEST_F(HuepalExport, WritesWhatTheMenuCommandWritesForAnEditedConfiguration) {
    TConfiguration edited = builtInConfiguration();
    edited.palettes[0][0] = 0x1E;
    edited.palettes[1][134] = 0x5A; // the last entry of the standard part
    edited.palettes[2][139] = 0xC4; // in the extended part
    edited.palettes[3][157] = 0x00;
    edited.screenMode = ushort(smCO80 | smFont8x8);
    edited.selector = 2;
    const std::string expected = programExport(edited);

    writeFile(folder / "edited.CFG", configurationBytes(edited));
    const THuepalRun run = huepal({"export", "edited.CFG", "-o", "out/edited.DEF"});
    EXPECT_EQ(run.status, 2) << "no folder out";
    std::filesystem::create_directory(folder / "out");
    EXPECT_EQ(huepal({"export", "edited.CFG", "-o", "out/edited.DEF"}).status, 0);
    EXPECT_EQ(readFile(folder / "out/edited.DEF"), expected);

    // The text form stands for the same configuration.
    writeFile(folder / "edited.txt", huepal({"dump", "edited.CFG"}).out);
    EXPECT_EQ(huepal({"export", "edited.txt", "-o", "-"}).out, expected);
}

} // namespace
