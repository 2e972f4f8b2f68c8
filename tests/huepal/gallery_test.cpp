// huepal gallery: one page, valid HTML and XML, with every screen in every palette.
#include "colour/palette_names.h"
#include "tests/app/scratch.h"
#include "tests/huepal/huepal_run.h"
#include "tools/huepal/screen_options.h"
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// True only for exit status 0, so a shell that cannot find xmllint counts as a refusal too. The
// path goes to the shell unquoted and must hold no spaces or shell characters.
bool xmllintAccepts(const std::filesystem::path& page, const std::string& mode) {
    return std::system(
               ("xmllint --noout " + mode + " " + page.string() + " 2>/dev/null").c_str()) == 0;
}

// The cell of screen in palette on the page: its <td> and the <pre> in it, linked to the
// picture's own file.
std::string cellOf(const std::string& page, std::string_view screen, std::string_view palette) {
    // One name serves as the cell's id and as the picture's file name: about and AllColor give
    // about-AllColor and about-AllColor.svg.
    const std::string name = std::string(screen) + "-" + std::string(palette);
    const std::string id = "<td id=\"" + name + "\"><a href=\"" + name + ".svg\"><pre ";
    // The match is on the exact markup, attribute order included; a change in how the gallery
    // writes a cell makes this find nothing.
    const size_t at = page.find(id);
    // Empty stands for "no such cell", which the tests compare against.
    if (at == std::string::npos) return "";
    // Without a closing tag the length exceeds what is left, and substr then stops at the end of
    // the page.
    return page.substr(at, page.find("</td>", at) - at);
}

class HuepalGallery : public testing::Test {
protected:
    TScratchFolder folder{"huepal-gallery"};
};

TEST_F(HuepalGallery, IsValidHtmlWithEveryScreenInEveryPalette) {
    const THuepalRun run = runHuepal({"gallery", "-o", "pages"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto page = folder / "pages" / "index.html";
    EXPECT_TRUE(xmllintAccepts(page, "--html")) << "valid HTML";
    EXPECT_TRUE(xmllintAccepts(page, "")) << "well-formed XML too";
    const std::string text = readFile(page);
    for (const TScreenChoice& screen : screenChoices)
        for (std::string_view palette : paletteNames)
            EXPECT_NE(cellOf(text, screen.name, palette), "") << screen.name << " " << palette;
    EXPECT_NE(cellOf(text, "about", "AllColor").find("HUEKIT/TINTREV Changes Demo"),
              std::string::npos);
    EXPECT_NE(cellOf(text, "about", "AllColor"), cellOf(text, "about", "AllOther_3"))
        << "each palette in its own colours";
    // The search starts at the body, so addresses in the tags before it do not count.
    EXPECT_EQ(text.find("http://", text.find("<body")), std::string::npos)
        << "nothing from outside the page";
}

TEST_F(HuepalGallery, EachPictureLinksToItsOwnFileBesideThePage) {
    // None of the three folders exists yet, so the command has to make the whole path.
    const THuepalRun run = runHuepal({"gallery", "-o", "a/b/c"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const auto pages = folder / "a" / "b" / "c";
    const std::string text = readFile(pages / "index.html");
    size_t links = 0;
    for (size_t at = text.find("href=\""); at != std::string::npos;
         at = text.find("href=\"", at + 1), ++links) {
        // The 6 is the length of href=" itself. With at = 100 and the closing quote at 124, the
        // target is the 124 - 100 - 6 = 18 characters of about-AllColor.svg.
        const std::string target = text.substr(at + 6, text.find('"', at + 6) - at - 6);
        // Without a slash the target can be neither in another folder nor a full web address.
        EXPECT_EQ(target.find('/'), std::string::npos) << target << " stays in the folder";
        EXPECT_TRUE(std::filesystem::is_regular_file(pages / target)) << target;
    }
    EXPECT_EQ(links, screenChoices.size() * paletteNames.size());
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(pages)) {
        ++files;
        if (entry.path().extension() == ".svg") {
            EXPECT_TRUE(xmllintAccepts(entry.path(), "")) << entry.path();
        }
    }
    // Together with the check of each target this rules out two cells sharing one picture: a
    // shared file would leave fewer files than links.
    EXPECT_EQ(files, links + 1) << "the pictures and the page, nothing else";
    // The same title must stand in the picture as an element and in the page's cell as an
    // attribute. In 07 the high digit 0 is the black background, the low digit 7 the light grey
    // text.
    EXPECT_NE(readFile(pages / "about-AllColor.svg")
                  .find("<title>AllColor 1 Desktop / Background: LightGray on Black (07)</title>"),
              std::string::npos);
    EXPECT_NE(cellOf(text, "about", "AllColor")
                  .find("title=\"AllColor 1 Desktop / Background: LightGray on Black (07)\""),
              std::string::npos);
}

TEST_F(HuepalGallery, TheVisionColoursEveryScreen) {
    const THuepalRun run =
        runHuepal({"gallery", "-o", "-", "--vision", "achromatopsia"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    // Colours ahead of the first picture belong to the page and are left out. A page with no
    // picture makes substr throw, which fails the test.
    const std::string pre = run.out.substr(run.out.find("<pre "));
    size_t colours = 0;
    for (size_t at = pre.find(":#"); at != std::string::npos;
         at = pre.find(":#", at + 1), ++colours) {
        const std::string rgb = pre.substr(at + 2, 6);
        // Grey means equal red, green and blue, so the three pairs of digits must be the same, as
        // in 7B7B7B.
        ASSERT_TRUE(rgb.substr(0, 2) == rgb.substr(2, 2) && rgb.substr(2, 2) == rgb.substr(4, 2))
            << rgb << " is no grey";
    }
    // Without a lower bound the loop would pass on a page in which it found no colour at all.
    EXPECT_GT(colours, 1000u);
    EXPECT_NE(run.out.find("as seen with achromatopsia"), std::string::npos);
}

TEST_F(HuepalGallery, RefusesWhatItCannotWrite) {
    // A plain file where a folder is wanted: named itself it is no folder, and nothing can be made
    // below it.
    writeFile(folder / "plain", "x");
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"gallery"}, "huepal gallery: -o is missing"},
        {{"gallery", "-o", "plain"}, "huepal gallery: plain: is not a folder"},
        {{"gallery", "-o", "plain/sub"}, "huepal gallery: plain/sub: Not a directory"},
        {{"gallery", "-o", "g", "--screen", "about"}, "huepal gallery: unknown option '--screen'"},
        {{"gallery", "-o", "g", "--adapter", "ega"}, "huepal gallery: --adapter takes"},
        {{"gallery", "none.CFG", "-o", "g"}, "huepal gallery: none.CFG: No such file"},
    };
    for (const auto& [args, message] : cases) {
        const THuepalRun run = runHuepal(args, folder.path());
        EXPECT_EQ(run.status, 2) << message;
        // rfind from position 0 matches only at the start, so each message is a prefix and the
        // usage hint after it is free to change.
        EXPECT_EQ(run.err.rfind(message, 0), 0u) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "g" / "index.html"));
}

} // namespace
