// huepal check as CI keeps it: a baseline of earlier findings, JSON for machines, and a name
// for every finding of the shipped scheme.
#include "tests/huepal/huepal_fixture.h"

namespace {

TEST_F(Huepal, CheckNamesEveryFindingOfTheShippedScheme) {
    // Runs once with the default variant and once with another, so that both sets of findings have
    // to carry names.
    for (const std::vector<std::string>& variant :
         {std::vector<std::string>{}, std::vector<std::string>{"--variant", "x"}}) {
        std::vector<std::string> args = {"check"};
        args.insert(args.end(), variant.begin(), variant.end());
        const THuepalRun run = huepal(args);
        EXPECT_EQ(run.status, 1);
        const std::vector<std::string> lines = linesOf(run.out);
        // Keeps the loop from passing on empty or nearly empty output.
        EXPECT_GT(lines.size(), 50u);
        for (const std::string& line : lines) {
            const size_t colon = line.find(": ");
            // The name stands before the first colon, as in "AllColor 4 Menus / Shortcut key: low
            // contrast", so the separator between group and item has to be found in that part.
            EXPECT_NE(line.substr(0, colon).find(" / "), std::string::npos) << line;
            // Searching from the colon ties the suggestion to the finding's text. A line without a
            // colon fails here as well, since a search from npos finds nothing.
            EXPECT_NE(line.find("; try ", colon), std::string::npos) << line;
        }
    }
}

TEST_F(Huepal, CheckPassesTheFindingsOfItsBaselineAndFailsNewOnes) {
    save("scheme.CFG", builtInConfiguration());
    const THuepalRun recorded = huepal({"check", "scheme.CFG"});
    ASSERT_EQ(recorded.status, 1);
    // The baseline is simply what an earlier check printed, saved unchanged.
    writeFile(folder / "baseline", recorded.out);
    const THuepalRun kept = huepal({"check", "scheme.CFG", "--baseline", "baseline"});
    // With all its findings known, the check succeeds and prints nothing on either stream.
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, "");
    EXPECT_EQ(kept.err, "");

    // A new finding, an old one with other unreadable colours, and an old one mended.
    const std::vector<std::string> old = linesOf(recorded.out);
    // The edits below need findings at entries 4 and 6 of the shipped scheme. If the scheme
    // changes, the test stops here rather than failing later with a puzzling difference.
    ASSERT_EQ(old[0].substr(0, 11), "AllColor 4 ");
    ASSERT_TRUE(std::any_of(old.begin(), old.end(), [](const std::string& line) {
        return line.rfind("AllColor 6 ", 0) == 0;
    }));
    // Entry 2 becomes LightGray on LightGray, which is a new finding. Entry 4 gets other colours
    // that are still hard to read, and entry 6 gets readable ones.
    TConfiguration edited = with(builtInConfiguration(), 0, 2, 0x77);
    edited = with(with(edited, 0, 4, 0x7F), 0, 6, 0x1F);
    save("scheme.CFG", edited);
    const THuepalRun changed = huepal({"check", "scheme.CFG", "--baseline", "baseline"});
    EXPECT_EQ(changed.status, 1);
    EXPECT_EQ(withoutSightings(changed.out),
              "AllColor 2 Menus / Normal text: invisible, LightGray on LightGray "
              "(77), contrast 1.00; try DarkGray on LightGray (78), contrast 3.21\n"
              "AllColor 4 Menus / Shortcut key: low contrast, White on LightGray "
              "(7F), contrast 2.32; try DarkGray on LightGray (78), contrast 3.21\n");
    // The two gone are entry 6, which is mended, and entry 4 with its old colours: a baseline
    // finding covers one entry with one colour byte, so 7F at entry 4 is reported as new. Findings
    // that are gone are told on the error stream and do not by themselves fail the check.
    EXPECT_EQ(changed.err, "huepal check: 2 findings of the baseline are gone\n");
    // Mending entry 6 alone leaves one finding gone, which also checks the singular wording.
    save("mended.CFG", with(builtInConfiguration(), 0, 6, 0x1F));
    EXPECT_EQ(huepal({"check", "mended.CFG", "--baseline", "baseline"}).err,
              "huepal check: 1 finding of the baseline is gone\n");

    // The edited scheme's own findings become its baseline, this time as JSON. No option names the
    // baseline's format, so check has to recognise it from the contents.
    const THuepalRun json = huepal({"check", "scheme.CFG", "--format", "json"});
    writeFile(folder / "baseline.json", json.out);
    // The second argument of huepal is what the command reads as standard input.
    EXPECT_EQ(huepal({"check", "scheme.CFG", "--baseline", "-"}, json.out).status, 0)
        << "a JSON baseline, from standard input";
    EXPECT_EQ(
        huepal({"check", "-", "--baseline", "baseline.json"}, configurationBytes(edited)).status, 0)
        << "the configuration from standard input";
}

TEST_F(Huepal, CheckRefusesABaselineItCannotRead) {
    writeFile(folder / "baseline", "# findings of 2026\n"
                                   "AllColor 6 Menus / Selected disabled: low contrast, "
                                   "DarkGray on Blue (18), contrast 1.78\n"
                                   "\n"
                                   "AllColor 6 no byte here\n"
                                   "AllColour 6 Menus: low contrast, DarkGray on Blue (18)\n"
                                   "AllColor 159 Menus: low contrast, DarkGray on Blue (18)\n");
    const THuepalRun run = huepal({"check", "--baseline", "baseline"});
    // Status 2 means that the check could not be made, as against 1 for findings. One run reports
    // all three bad lines, and no findings are printed.
    EXPECT_EQ(run.status, 2);
    const std::string expected = ": expected a finding as huepal check prints it: palette, "
                                 "entry, name: reason, colours (byte), contrast\n";
    EXPECT_EQ(run.err, "huepal check: baseline: line 4" + expected +
                           "huepal check: baseline: line 5" + expected +
                           "huepal check: baseline: line 6" + expected);
    EXPECT_EQ(run.out, "");

    const THuepalRun both = huepal({"check", "-", "--baseline", "-"});
    EXPECT_EQ(both.status, 2);
    // A match of rfind at position 0 tests the start of the message, so that text after it does
    // not matter.
    EXPECT_EQ(both.err.rfind("huepal check: CFG and --baseline cannot both be standard input", 0),
              0u)
        << both.err;
    EXPECT_EQ(huepal({"check", "--baseline", "missing"}).err,
              "huepal check: missing: No such file or directory\n");
}

TEST_F(Huepal, CheckWritesJsonWithEveryFieldOfAFinding) {
    // Two faults are planted in a scheme without findings: entry 6 of palette 0, AllColor, and
    // entry 37 of palette 2, AllMonochrome.
    save("scheme.CFG", with(with(clean(), 0, 6, 0x18), 2, 37, 0x00));
    const THuepalRun run = huepal({"check", "scheme.CFG", "--format", "json"});
    EXPECT_EQ(run.status, 1);
    // The whole text is compared, so the order of the fields and the two decimals of the ratios
    // are part of what is kept. The invisible finding, at 1.00, comes before the one at 1.78
    // although its palette has the higher number.
    EXPECT_EQ(withoutSightings(run.out),
              "{\"minRatio\": 3.00, \"inactiveRatio\": 3.00, \"vision\": \"normal\", "
              "\"findings\": [\n"
              "  {\"palette\": \"AllMonochrome\", \"entry\": 37, \"group\": \"Gray Dialog Box\", "
              "\"item\": \"Normal text\", \"adapter\": \"mono\", \"terminalPalette\": \"vga\", "
              "\"colours\": \"Black on Black\", "
              "\"foreground\": \"Black\", \"background\": \"Black\", \"byte\": \"00\", "
              "\"shown\": \"hidden\", \"ratio\": 1.00, \"reason\": \"invisible\", \"role\": "
              "\"text\", \"requiredRatio\": 3.00, \"suggestion\": {\"colours\": \"LightGray on "
              "Black\", \"foreground\": \"LightGray\", \"background\": \"Black\", \"byte\": "
              "\"07\", \"shown\": \"normal\", \"ratio\": 9.04, \"meetsRatio\": true, "
              "\"changesBackground\": false}},\n"
              "  {\"palette\": \"AllColor\", \"entry\": 6, \"group\": \"Menus\", \"item\": "
              "\"Selected disabled\", \"adapter\": \"color\", \"terminalPalette\": \"vga\", "
              "\"colours\": \"DarkGray on "
              "Blue\", \"foreground\": \"DarkGray\", \"background\": \"Blue\", \"byte\": "
              "\"18\", \"shown\": \"DarkGray on Blue\", \"ratio\": 1.78, \"reason\": \"low "
              "contrast\", \"role\": \"inactive\", \"requiredRatio\": 3.00, \"suggestion\": "
              "{\"colours\": \"LightGray on Blue\", \"foreground\": \"LightGray\", "
              "\"background\": \"Blue\", \"byte\": \"17\", \"shown\": \"LightGray on Blue\", "
              "\"ratio\": 5.72, \"meetsRatio\": true, \"changesBackground\": false}}\n"
              "]}\n");
    // Without findings the settings are still written and the list is empty, so that a reader of
    // the JSON gets the same shape either way.
    save("clean.CFG", clean());
    const THuepalRun none =
        huepal({"check", "clean.CFG", "--format", "json", "--vision", "tritanopia"});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "{\"minRatio\": 3.00, \"inactiveRatio\": 3.00, \"vision\": "
                        "\"tritanopia\", \"findings\": []}\n");
}

// The numbers after "contrast " in a finding: the colours found and, if any, the suggestion.
std::vector<double> contrastsOf(const std::string& line) {
    std::vector<double> ratios;
    // "contrast " is 9 characters long, so at + 9 is the character after it, or the terminating
    // null at the end of the line. The digit test skips text such as "low contrast (inactive
    // item", and stod stops at the first character that is not part of the number. "contrast 3.34;
    // try Black on LightGray (70), contrast 9.04" gives 3.34 and 9.04.
    for (size_t at = line.find("contrast "); at != std::string::npos;
         at = line.find("contrast ", at + 1))
        if (std::isdigit(static_cast<unsigned char>(line[at + 9])))
            ratios.push_back(std::stod(line.substr(at + 9)));
    return ratios;
}

// A suggestion reads better than what is there, or the finding says that nothing does.
TEST_F(Huepal, ASuggestionIsNeverWorseThanTheColoursFound) {
    for (const char* variant : {"huedemo", "x"})
        for (const char* ratio : {"3", "4.5", "7", "10", "15", "21"})
            for (const char* vision : {"normal", "deuteranopia", "all"}) {
                // With --strict, inactive items and shadows are held to the same ratio as text, so
                // one bound serves for every line below.
                const THuepalRun run = huepal({"check", "--variant", variant, "--min-ratio", ratio,
                                               "--vision", vision, "--strict"});
                // The shipped schemes have findings even at ratio 3, so any other status means
                // that the command itself went wrong.
                ASSERT_EQ(run.status, 1) << run.err;
                for (const std::string& line : linesOf(run.out)) {
                    if (line.find(": low contrast") == std::string::npos &&
                        line.find(": invisible") == std::string::npos)
                        continue; // another rule's finding
                    const std::vector<double> ratios = contrastsOf(line);
                    const bool nothing =
                        line.find("; nothing on this adapter reaches ") != std::string::npos;
                    // Stops before ratios[1] is read if the suggestion's number is absent. A
                    // finding that says nothing reaches the ratio carries just the contrast found.
                    ASSERT_EQ(ratios.size(), nothing ? 1u : 2u) << line;
                    if (!nothing) {
                        EXPECT_GT(ratios[1], ratios[0]) << line;
                        // Ratios are printed with two decimals, so a printed value may lie up to
                        // 0.005 from the real one.
                        EXPECT_GE(ratios[1], std::stod(ratio) - 0.005) << line;
                    }
                }
            }
}

TEST_F(Huepal, InactiveItemsAndShadowsAreJudgedAtTheirOwnRatio) {
    // Red on LightGray, 3.34: a disabled button, a shadow and a label.
    save("scheme.CFG", with(with(with(clean(), 0, 44, 0x74), 0, 46, 0x74), 0, 37, 0x74));
    // All three entries have the same colours, so differences in the results below come from the
    // entry's role alone. At 3, a contrast of 3.34 passes for each.
    EXPECT_EQ(huepal({"check", "scheme.CFG", "--min-ratio", "3"}).out, "");
    // Raising --min-ratio to 4.5 fails the label only: the disabled button and the shadow keep
    // their own ratio, 3.00 unless told otherwise.
    const THuepalRun text = huepal({"check", "scheme.CFG", "--min-ratio", "4.5"});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(withoutSightings(text.out),
              "AllColor 37 Gray Dialog Box / Normal text: low contrast, Red on "
              "LightGray (74), contrast 3.34; try Black on LightGray (70), contrast "
              "9.04\n");
    // --strict drops the separate ratio, so all three are judged at 4.5.
    const THuepalRun strict = huepal({"check", "scheme.CFG", "--min-ratio", "4.5", "--strict"});
    EXPECT_EQ(linesOf(strict.out).size(), 3u) << strict.out;
    // Now 3.34 is below 4 as well, so both other entries are added, each naming its role and the
    // ratio used. The label's finding stays the same, still judged at 4.5.
    const THuepalRun own =
        huepal({"check", "scheme.CFG", "--min-ratio", "4.5", "--inactive-ratio", "4"});
    EXPECT_EQ(withoutSightings(own.out),
              withoutSightings(text.out) +
                  "AllColor 44 Gray Dialog Box / Disabled button: low contrast "
                  "(inactive item, judged at 4.00), Red on LightGray (74), contrast "
                  "3.34; try Black on LightGray (70), contrast 9.04\n"
                  "AllColor 46 Gray Dialog Box / Button shadow: low contrast "
                  "(decorative cell, judged at 4.00), Red on LightGray (74), contrast "
                  "3.34; try Black on LightGray (70), contrast 9.04\n");
    // --strict and a separate inactive ratio contradict each other, and --strict takes no value;
    // both are refused as wrong usage.
    EXPECT_EQ(huepal({"check", "scheme.CFG", "--strict", "--inactive-ratio", "4"}).status, 2);
    EXPECT_EQ(huepal({"check", "scheme.CFG", "--strict=yes"}).status, 2);
}

// Cyan on Blue reads at 4.64 for normal vision, 3.68 under deuteranopia: a suggestion made
// for both visions reaches the ratio under each.
TEST_F(Huepal, SeveralVisionsAreJudgedTogether) {
    save("scheme.CFG", with(clean(), 0, 13, 0x13));
    // Judged for normal vision alone, 4.64 passes 4.5. This shows that the finding below comes
    // from the second vision.
    EXPECT_EQ(huepal({"check", "scheme.CFG", "--min-ratio", "4.5"}).out, "");
    // The finding gives the worse of the two contrasts, 3.68, and names the vision it was measured
    // under.
    const THuepalRun both =
        huepal({"check", "scheme.CFG", "--min-ratio", "4.5", "--vision", "normal,deuteranopia"});
    EXPECT_EQ(both.status, 1);
    EXPECT_EQ(withoutSightings(both.out),
              "AllColor 13 Blue Window / Normal text: low contrast, Cyan on Blue (13), "
              "contrast 3.68 under deuteranopia; try LightCyan on Blue (1B), contrast "
              "8.65 under deuteranopia\n");
    // Applies the suggested byte, 1B, and judges it under each vision separately, so that a
    // suggestion which helps one at the cost of the other would fail.
    for (const char* vision : {"normal", "deuteranopia"}) {
        save("mended.CFG", with(clean(), 0, 13, 0x1B));
        EXPECT_EQ(huepal({"check", "mended.CFG", "--min-ratio", "4.5", "--vision", vision}).status,
                  0);
    }
    // "all" is written out in the JSON as the list of visions it stands for, and worstVision names
    // the one with the lowest contrast.
    const THuepalRun json = huepal(
        {"check", "scheme.CFG", "--min-ratio", "4.5", "--vision", "all", "--format", "json"});
    EXPECT_NE(json.out.find("\"vision\": \"normal,protanopia,deuteranopia,tritanopia,"
                            "achromatopsia\""),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\"worstVision\": \"deuteranopia\""), std::string::npos);
    // One unknown name makes the whole list invalid, even beside a known one.
    EXPECT_EQ(huepal({"check", "scheme.CFG", "--vision", "normal,red"}).status, 2);
}

} // namespace
