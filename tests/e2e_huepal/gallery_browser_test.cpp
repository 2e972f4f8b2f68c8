// huepal gallery in a browser: headless Chromium takes a screenshot of the page, finds that
// the page fits 1,280 pixels wide, and that pointing at a picture names the palette entry of
// the cell under the pointer and leads to the picture's own file.
#include "tests/app/scratch.h"
#include "tests/e2e/process.h"
#include "tests/huepal/huepal_run.h"
#include <gtest/gtest.h>
#include <regex>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Reports what the page shows at 1,280 pixels wide, written into the page by the browser
// for --dump-dom: the widths, and the tooltip and link of the point a fifth down the about
// screen in AllColor, at its left edge (the desktop).
constexpr const char* probe = R"(<script>
const out = document.createElement("pre");
out.id = "probe";
const picture = document.querySelector('td[id="about-AllColor"] pre').getBoundingClientRect();
const at = document.elementFromPoint(picture.left + 3, picture.top + picture.height * 0.2);
const titled = at && at.closest("[title]"), link = at && at.closest("a");
out.textContent = "scroll=" + document.documentElement.scrollWidth +
    " client=" + document.documentElement.clientWidth +
    " table=" + Math.ceil(document.querySelector("table").getBoundingClientRect().right) +
    " title=" + (titled ? titled.title : "") + " link=" + (link ? link.getAttribute("href") : "");
document.body.appendChild(out);
</script>)";

// Chromium, headless, with nothing of the user's and no network of its own, on a profile in
// the scratch folder.
std::vector<std::string> chromium(const TScratchFolder& folder, std::vector<std::string> more) {
    std::vector<std::string> args = {"/usr/bin/chromium",
                                     "--headless",
                                     "--disable-gpu",
                                     "--disable-quic",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--user-data-dir=" + (folder / "profile").string(),
                                     "--window-size=1280,1000"};
    if (geteuid() == 0) args.push_back("--no-sandbox");
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The width in a PNG file's header.
unsigned pngWidth(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return 0;
    unsigned width = 0;
    for (int k = 16; k < 20; ++k)
        width = width << 8 | unsigned(static_cast<unsigned char>(bytes[size_t(k)]));
    return width;
}

TEST(HuepalGalleryBrowser, FitsThePageAndNamesTheEntryUnderThePointer) {
    TScratchFolder folder("huepal-gallery-browser");
    const THuepalRun run = runHuepal({"gallery", "-o", "pages"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const fs::path pages = folder / "pages";

    int status = -1;
    runCapture(chromium(folder, {"--screenshot=" + (folder / "shot.png").string(),
                                 "file://" + (pages / "index.html").string()}),
               &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(pngWidth(readFile(folder / "shot.png")), 1280u) << "a screenshot of the page";

    // The probe goes into a copy of the page, outside the folder the gallery wrote.
    std::string page = readFile(pages / "index.html");
    page.insert(page.rfind("</body>"), probe);
    writeFile(folder / "probe.html", page);
    fs::copy(pages, folder / "probed");
    fs::rename(folder / "probe.html", folder / "probed" / "probe.html");
    const std::string dom = runCapture(
        chromium(folder, {"--dump-dom", "file://" + (folder / "probed" / "probe.html").string()}),
        &status);
    ASSERT_EQ(status, 0);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        dom, found,
        std::regex(
            R"(id="probe">scroll=(\d+) client=(\d+) table=(\d+) title=([^<]*) link=(\S*)<)")))
        << dom.substr(0, 2000);
    EXPECT_LE(std::stoi(found[1]), std::stoi(found[2])) << "nothing to scroll sideways";
    EXPECT_LE(std::stoi(found[3]), 1280) << "the table fits";
    EXPECT_EQ(found[4].str(), "AllColor 1 Desktop / Background: LightGray on Black (07)");
    EXPECT_EQ(found[5].str(), "about-AllColor.svg");
}

} // namespace
