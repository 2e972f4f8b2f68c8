// huepal import as a user runs it: export, import and export again give the same text in both
// variants; the settings come from options; faults are reported and nothing is written.
#include "tests/huepal/huepal_fixture.h"

namespace {

class HuepalImport : public Huepal {
protected:
    // The export of an edited scheme, as the variant writes it.
    std::string exportOf(const std::vector<std::string>& variant) {
        // with counts entries from 1, so these are the first entry of the first palette and the
        // last of the fourth. An entry lost or shifted at either end shows up in the text.
        save("edited.CFG", with(with(builtInConfiguration(), 0, 1, 0x5A), 3, 158, 0xC3));
        std::vector<std::string> args = {"export", "edited.CFG", "-o", "-"};
        args.insert(args.end(), variant.begin(), variant.end());
        const THuepalRun run = huepal(args);
        EXPECT_EQ(run.status, 0) << run.err;
        return run.out;
    }
};

TEST_F(HuepalImport, ExportImportExportGivesTheSameText) {
    // The second round uses the same file names again and so also writes over the first round's
    // back.CFG.
    for (const std::vector<std::string>& variant :
         {std::vector<std::string>{}, std::vector<std::string>{"--variant", "x"}}) {
        writeFile(folder / "PALETTE.DEF", exportOf(variant));
        std::vector<std::string> import = {"import", "PALETTE.DEF", "-o", "back.CFG"};
        import.insert(import.end(), variant.begin(), variant.end());
        const THuepalRun run = huepal(import);
        ASSERT_EQ(run.status, 0) << run.err;
        std::vector<std::string> again = {"export", "back.CFG", "-o", "-"};
        again.insert(again.end(), variant.begin(), variant.end());
        // The number in the message is the count of variant options: 0 for the default layout, 2
        // for x.
        EXPECT_EQ(huepal(again).out, readFile(folder / "PALETTE.DEF")) << variant.size();
    }
}

TEST_F(HuepalImport, TakesEitherVariantsLayout) {
    const std::string standard = exportOf({});
    const std::string extended = exportOf({"--variant", "x"});
    // Were the two texts equal, the rest would prove nothing about telling layouts apart.
    ASSERT_NE(standard, extended);
    // Import gets no variant option here and must recognise the layout from the text alone.
    const THuepalRun a = huepal({"import", "-", "-o", "-"}, standard);
    const THuepalRun b = huepal({"import", "-", "-o", "-"}, extended);
    EXPECT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out.size(), 640u);
    EXPECT_EQ(a.out, b.out);
}

TEST_F(HuepalImport, SettingsComeFromOptionsAsAFreshProgramSavesThem) {
    writeFile(folder / "P.DEF", exportOf({}));
    // The same two edits as in exportOf, on the built-in settings. An import without options has
    // to match it byte for byte, settings included.
    TConfiguration expected = with(with(builtInConfiguration(), 0, 1, 0x5A), 3, 158, 0xC3);
    ASSERT_EQ(huepal({"import", "P.DEF", "-o", "fresh.CFG"}).status, 0);
    EXPECT_EQ(readFile(folder / "fresh.CFG"), configurationBytes(expected));

    // The option's 0103 is read as hexadecimal, and AllMonochrome is selector 2 because the
    // palettes count from 0.
    expected.screenMode = 0x0103;
    expected.selector = 2;
    const THuepalRun text = huepal({"import", "P.DEF", "--screen-mode", "0103", "--selector",
                                    "AllMonochrome", "--format", "text", "-o", "scheme.txt"});
    ASSERT_EQ(text.status, 0) << text.err;
    // The expected text comes from dump, reading the configuration from standard input, so
    // import's text format and dump's cannot drift apart.
    EXPECT_EQ(readFile(folder / "scheme.txt"),
              huepal({"dump", "-"}, configurationBytes(expected)).out);
}

TEST_F(HuepalImport, FaultsAreReportedAndNothingIsWritten) {
    std::string source = exportOf({});
    source.replace(source.find("\\x5A"), 4, "\\x5");
    writeFile(folder / "P.DEF", source);
    // The source stays faulty in the option cases too, yet only the option is reported: options
    // are checked before the file's content.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"import", "P.DEF", "-o", "out"},
         "huepal import: P.DEF: line 6: expected \\x and two hexadecimal digits, found "
         "'\\x5\\x70\\x74\\x76\\x17\\x18\\...'\n"},
        {{"import", "missing.DEF", "-o", "out"},
         "huepal import: missing.DEF: No such file or directory\n"},
        {{"import", "P.DEF"},
         "huepal import: -o FILE is missing: import writes only where -o says\n"
         "Try 'huepal import --help'.\n"},
        {{"import", "P.DEF", "-o", "out", "--screen-mode", "9999"},
         "huepal import: --screen-mode takes 0002, 0003, 0007, 0102 or 0103, not '9999'\n"
         "Try 'huepal import --help'.\n"},
        {{"import", "P.DEF", "-o", "out", "--selector", "4"},
         "huepal import: --selector takes -1, 0-3 or AllColor, AllBlackWhite, AllMonochrome, "
         "AllOther_3, not '4'\nTry 'huepal import --help'.\n"},
        {{"import", "P.DEF", "-o", "out", "--format", "json"},
         "huepal import: --format takes cfg or text, not 'json'\nTry 'huepal import --help'.\n"},
    };
    for (const auto& [args, message] : cases) {
        const THuepalRun run = huepal(args);
        EXPECT_EQ(run.status, 2) << message;
        // The whole error text is compared, so a second message or a missing hint fails as well.
        EXPECT_EQ(run.err, message);
    }
    // edited.CFG is left by exportOf. The list is sorted by byte value, which puts P before e, and
    // no case may have made out.
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"P.DEF", "edited.CFG"}));
}

} // namespace
