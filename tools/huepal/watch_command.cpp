// huepal watch: the scheme of a file drawn live on the terminal by the framework, drawn again
// whenever the file changes. Each screen is drawn as huepal render draws it, in this process on
// an application of its own, from a copy of the file in memory; a copy that does not draw
// keeps the last good one.
#include "colour/palette_names.h"
#include "framework/core/textutil.h"
#include "framework/events/event_source.h"
#include "framework/menus/statusline.h"
#include "framework/program/program.h"
#include "framework/screen/screen.h"
#include "framework/terminal/terminal_display.h"
#include "framework/terminal/terminal_platform.h"
#include "tools/huepal/commands.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/screen_capture.h"
#include "tools/huepal/screen_options.h"
#include "tools/huepal/terminal_palette_option.h"
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often the file is looked at: a saved change shows well within half a second.
constexpr int checkIntervalMs = 100;

enum : ushort {
    cmCycleScreen = 1000,
    cmCyclePalette,
    cmCycleAdapter,
    cmCycleVision,
};

constexpr Vision visions[] = {Vision::normal, Vision::protanopia, Vision::deuteranopia,
                              Vision::tritanopia, Vision::achromatopsia};

// What is shown: the screen, the palette, the adapter and the vision the keys switch.
struct TWatchChoice {
    size_t screen = 0;
    short palette = 0;
    TAdapter adapter = TAdapter::color;
    size_t vision = 0;
    // --terminal-palette's colours, sent where colours go by RGB; a terminal of sixteen
    // colours shows its own.
    TRgbColours terminal = vgaRgbColours();
};

// The file's identity and state as stat gives it: any change of it is a new version.
struct TFileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};

    static TFileStamp of(const std::string& path) {
        TFileStamp stamp;
        struct stat status;
        if (stat(path.c_str(), &status) != 0) return stamp;
        stamp = {true,           status.st_dev,  status.st_ino,
                 status.st_size, status.st_mtim, status.st_ctim};
        return stamp;
    }
    bool operator==(const TFileStamp& o) const {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// A copy of the file in memory that the render reads as /proc/self/fd/N; closed with it.
class TMemoryCopy {
public:
    TMemoryCopy() = default;
    explicit TMemoryCopy(const std::string& bytes) {
        fd = memfd_create("huepal-watch", 0);
        if (fd < 0) throw TInputError(std::string("cannot copy the file: ") + std::strerror(errno));
        if (write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
            throw TInputError(std::string("cannot copy the file: ") + std::strerror(errno));
    }
    TMemoryCopy(TMemoryCopy&& o) noexcept : fd(o.fd) { o.fd = -1; }
    TMemoryCopy& operator=(TMemoryCopy&& o) noexcept {
        std::swap(fd, o.fd);
        return *this;
    }
    ~TMemoryCopy() {
        if (fd >= 0) close(fd);
    }
    bool held() const { return fd >= 0; }
    std::string path() const { return "/proc/self/fd/" + std::to_string(fd); }

private:
    int fd = -1;
};

// A screen drawn, or why it was not.
struct TDrawnScreen {
    bool drawn = false;
    TScreenCells screen;
    std::string error;
};

// The watched file, the choice shown, and the last good drawing.
class TWatchSession {
public:
    TWatchSession(const TArguments& arguments, TWatchChoice choice)
        : path(arguments.files[0]), arguments(arguments), choice(choice) {}

    // Reads the file and draws it; false (with the error) when it does not draw.
    bool reload() {
        stamp = TFileStamp::of(path);
        try {
            TMemoryCopy candidate(readInput(path));
            TDrawnScreen drawn = draw(candidate);
            if (!drawn.drawn) return fail(drawn.error, candidate);
            good = std::move(candidate);
            return show(std::move(drawn.screen));
        } catch (const TInputError& error) {
            return fail(error.what(), good);
        }
    }
    // Draws the good copy again for a new choice.
    void redraw() {
        if (!good.held()) return;
        TDrawnScreen drawn = draw(good);
        if (drawn.drawn)
            show(std::move(drawn.screen));
        else
            fail(drawn.error, good);
    }
    // Whether the file changed since it was last read.
    bool fileChanged() const { return !(TFileStamp::of(path) == stamp); }

    const std::string path;
    const TArguments arguments;
    TWatchChoice choice;
    TScreenCells screen;
    std::string error; // why the file's last version does not draw; empty when it does
    bool shownChanged = false;

private:
    // What huepal render is given for the choice.
    TArguments renderArguments(const TMemoryCopy& copy) const {
        TArguments render;
        render.files = {copy.path()};
        render.options = {{"--screen", std::string(screenChoices[choice.screen].name)},
                          {"--palette", std::to_string(choice.palette)},
                          {"--adapter", std::string(adapterName(choice.adapter))}};
        for (const char* option : {"--size", "--group", "--item", "--menu", "--focus"})
            if (auto value = arguments.option(option)) render.options[option] = *value;
        return render;
    }
    // The screen huepal render would draw from copy, or why it does not draw.
    TDrawnScreen draw(const TMemoryCopy& copy) const {
        TDrawnScreen drawn;
        try {
            const TArguments render = renderArguments(copy);
            drawn.screen = captureScreen(screenConfiguration(render), captureRequestOf(render));
            drawn.drawn = true;
        } catch (const std::exception& error) {
            drawn.error = error.what();
        }
        return drawn;
    }
    bool show(TScreenCells drawn) {
        screen = std::move(drawn);
        error.clear();
        shownChanged = true;
        return true;
    }
    // The render names the copy; the user knows the file.
    bool fail(std::string reason, const TMemoryCopy& copy) {
        const std::string copyPath = copy.held() ? copy.path() : "";
        if (!copyPath.empty())
            for (size_t at = reason.find(copyPath); at != std::string::npos;
                 at = reason.find(copyPath))
                reason.replace(at, copyPath.size(), path);
        error = reason;
        shownChanged = true;
        return false;
    }

    TFileStamp stamp;
    TMemoryCopy good;
};

// The terminal's events, with a wait that ends after checkIntervalMs at the latest, so that
// the program looks at the file while no key comes.
class TCheckingEvents : public TEventSource {
public:
    explicit TCheckingEvents(std::unique_ptr<TEventSource> terminal)
        : terminal(std::move(terminal)) {}
    bool poll(TEvent& event) override { return terminal->poll(event); }
    void wait(int timeoutMs) override {
        terminal->wait(timeoutMs < 0 || timeoutMs > checkIntervalMs ? checkIntervalMs : timeoutMs);
    }
    ushort shiftState() const override { return terminal->shiftState(); }

private:
    std::unique_ptr<TEventSource> terminal;
};

// The captured screen's cells as they are; the terminal shows them in the adapter's mode. A
// vision is sent as its own colours to a 24-bit terminal; on others each colour becomes the
// nearest of the sixteen to what the vision sees.
class TScreenView : public TView {
public:
    explicit TScreenView(const TRect& bounds) : TView(bounds) { growMode = gfGrowHiX | gfGrowHiY; }

    void draw() override {
        for (int y = 0; y < size.y; ++y) {
            TDrawBuffer b;
            b.moveChar(0, ' ', 0x07, size.x);
            for (int x = 0; x < size.x && x < screen.width && y < screen.height; ++x) {
                const ushort cell = screen.at(x, y);
                b.data[x] = ushort((cell & 0xFF) | seen(uchar(cell >> 8)) << 8);
            }
            writeLine(0, y, size.x, 1, b);
        }
    }

    TScreenCells screen;
    Vision vision = Vision::normal;
    bool exactColours = false; // the terminal is sent the vision's colours themselves

private:
    uchar seen(uchar attr) const {
        if (exactColours || vision == Vision::normal || (screen.mode & 0xFF) != smCO80) return attr;
        auto shown = [this](int colour) { return nearestPcColour(seenAs(vision, vgaRgb(colour))); };
        return uchar(shown(attr & 0x0F) | shown(attr >> 4) << 4);
    }
};

// The keys, each beside what it shows now; or what went wrong.
class TWatchStatusLine : public TStatusLine {
public:
    explicit TWatchStatusLine(const TRect& bounds)
        : TStatusLine(bounds, *new TStatusDef(0, 0xFFFF) +
                                  *new TStatusItem("~F2~", kbF2, cmCycleScreen) +
                                  *new TStatusItem("~F3~", kbF3, cmCyclePalette) +
                                  *new TStatusItem("~F4~", kbF4, cmCycleAdapter) +
                                  *new TStatusItem("~F5~", kbF5, cmCycleVision) +
                                  *new TStatusItem("~Esc~ Quit", kbEsc, cmQuit) +
                                  *new TStatusItem(nullptr, kbAltX, cmQuit) +
                                  *new TStatusItem(nullptr, kbF10, cmQuit) +
                                  *new TStatusItem(nullptr, kbCtrlC, cmQuit)) {}

    void draw() override {
        if (message.empty()) {
            TStatusLine::draw();
            return;
        }
        TDrawBuffer b;
        b.moveChar(0, ' ', uchar(getColor(0x0301)), size.x);
        b.moveStr(1, message.c_str(), uchar(getColor(0x0303)));
        writeLine(0, 0, size.x, 1, b);
    }

    // Shows the screen, palette, adapter and vision beside the keys that switch them.
    void setShown(const std::array<std::string, 4>& shown) {
        constexpr const char* keys[] = {"~F2~ ", "~F3~ ", "~F4~ ", "~F5~ "};
        TStatusItem* item = items;
        for (size_t k = 0; k < shown.size(); ++k, item = item->next) {
            delete[] item->text;
            item->text = newStr((keys[k] + shown[k]).c_str());
        }
    }

    std::string message; // the error of the file's last version, shown instead of the keys
};

TStatusLine* watchStatusLine(TRect r) {
    r.a.y = r.b.y - 1;
    return new TWatchStatusLine(r);
}

class TWatchApp : public TProgram {
public:
    TWatchApp(TWatchSession& session, TTerminalDisplay& display)
        : TProgInit(&watchStatusLine, nullptr, nullptr), session(session), display(display) {
        TRect r = getExtent();
        r.b.y--;
        view = new TScreenView(r);
        insert(view);
        if (!session.arguments.option("--adapter")) {
            session.choice.adapter = adapterOfMode(display.startupMode());
            session.redraw();
        }
        applyAdapter();
        show();
    }

    void getEvent(TEvent& event) override {
        if (session.fileChanged()) {
            session.reload();
            show();
        }
        TProgram::getEvent(event);
    }

    void handleEvent(TEvent& event) override {
        if (event.what == evKeyDown) keyToCommand(event);
        TProgram::handleEvent(event);
        if (event.what != evCommand) return;
        TWatchChoice& choice = session.choice;
        switch (event.message.command) {
        case cmCycleScreen:
            choice.screen = (choice.screen + 1) % screenChoices.size();
            break;
        case cmCyclePalette:
            choice.palette = short((choice.palette + 1) % applicationPaletteCount);
            break;
        case cmCycleAdapter:
            choice.adapter = TAdapter((int(choice.adapter) + 1) % int(adapterNames.size()));
            applyAdapter();
            break;
        case cmCycleVision:
            choice.vision = (choice.vision + 1) % std::size(visions);
            show();
            clearEvent(event);
            return;
        default:
            return;
        }
        clearEvent(event);
        session.redraw();
        show();
    }

private:
    // Letters do what the function keys do, for terminals that keep those for themselves.
    static void keyToCommand(TEvent& event) {
        constexpr std::pair<char, ushort> letters[] = {{'s', cmCycleScreen},
                                                       {'p', cmCyclePalette},
                                                       {'a', cmCycleAdapter},
                                                       {'v', cmCycleVision},
                                                       {'q', cmQuit}};
        const char c = char(std::tolower(uchar(event.keyDown.charScan.charCode)));
        for (const auto& [letter, command] : letters)
            if (c == letter && (event.keyDown.keyCode & 0xFF) != 0) {
                event = commandEvent(command);
                return;
            }
    }

    // The adapter the terminal starts with: mono without colours (NO_COLOR, TERM=vt100), or
    // the one HUEDEMO_ADAPTER forces.
    static TAdapter adapterOfMode(ushort mode) {
        if ((mode & 0xFF) == smMono) return TAdapter::mono;
        return (mode & 0xFF) == smBW80 ? TAdapter::bw : TAdapter::color;
    }

    // The terminal shows the screen as the adapter does: greys, or bold, underline and
    // reverse; as many rows as the terminal has, up to fifty, where the adapter has them.
    void applyAdapter() {
        const ushort mode = adapterMode(session.choice.adapter);
        setScreenMode(mode == smMono ? mode : ushort(mode | smFont8x8));
    }

    void show() {
        const TWatchChoice& choice = session.choice;
        view->screen = session.screen;
        view->vision = visions[choice.vision];
        view->exactColours = display.sendsRgb();
        if (view->exactColours) display.setRgbColours(coloursSeenBy(view->vision, choice.terminal));
        auto* line = static_cast<TWatchStatusLine*>(statusLine);
        line->setShown({std::string(screenChoices[choice.screen].name),
                        std::string(paletteNames[size_t(choice.palette)]),
                        std::string(adapterName(choice.adapter)),
                        std::string(visionName(visions[choice.vision]))});
        line->message = session.error;
        view->drawView();
        line->drawView();
    }

    TWatchSession& session;
    TTerminalDisplay& display;
    TScreenView* view = nullptr;
};

TWatchChoice firstChoice(const TArguments& arguments) {
    TWatchChoice choice;
    const TScreenName screen = screenOption(arguments, TScreenName::about);
    for (size_t k = 0; k < screenChoices.size(); ++k)
        if (screenChoices[k].screen == screen) choice.screen = k;
    choice.adapter = adapterOption(arguments);
    const Vision vision = visionOption(arguments);
    for (size_t k = 0; k < std::size(visions); ++k)
        if (visions[k] == vision) choice.vision = k;
    rowsOption(arguments);
    itemsFocusedOption(arguments);
    if (auto terminal = terminalPaletteOption(arguments)) choice.terminal = terminal->rgb;
    return choice;
}

int runWatch(const TArguments& arguments) {
    const std::string& path = arguments.files[0];
    if (path == "-") throw TUsageError("standard input ('-') cannot be watched: name a file");
    TWatchChoice choice = firstChoice(arguments);
    // The palette shown first: --palette, else the one the file puts in effect.
    const TConfiguration configuration = loadConfiguration(path);
    choice.palette = paletteOption(arguments).value_or(
        configuration.selector >= 0 && configuration.selector < applicationPaletteCount
            ? configuration.selector
            : 0);
    TWatchSession session(arguments, choice);
    // A file that does not draw at the start is reported before the terminal is taken.
    if (!session.reload()) throw TInputError(session.error);
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw TUsageError("standard input and output must be a terminal");

    TWatchApp app(session, installTerminalPlatform([](std::unique_ptr<TEventSource> terminal) {
                      return std::make_unique<TCheckingEvents>(std::move(terminal));
                  }));
    app.run();
    app.shutDown();
    return 0;
}

} // namespace

const TCommand watchCommand = {
    "watch",
    "show a screen live on the terminal, drawn again whenever CFG changes",
    "usage: huepal watch CFG [--screen NAME] [--palette N] [--adapter A] [--vision V]\n"
    "                    [--variant x] [--size 80x25|80x50] [--group NAME] [--item NAME]\n"
    "                    [--focus groups|items] [--menu TITLE] [--terminal-palette P]\n"
    "\n"
    "Shows one of the program's screens (those of huepal render; default about) full-screen\n"
    "on the terminal with the palettes of CFG, a configuration file or its text form, and\n"
    "draws it again within half a second whenever CFG changes on disk: edit the text form\n"
    "(huepal dump) in an editor beside it and see each change as it is saved. A version of\n"
    "CFG that does not draw (damaged, or caught half-written) leaves the last good drawing\n"
    "on the screen and its error on the status line.\n"
    "\n"
    "  F2 or s       the next screen\n"
    "  F3 or p       the next palette\n"
    "  F4 or a       the next adapter: color, bw, mono\n"
    "  F5 or v       the next vision: normal, protanopia, deuteranopia, tritanopia,\n"
    "                achromatopsia (exact on a 24-bit terminal, COLORTERM=truecolor; else\n"
    "                each colour as the nearest of the sixteen)\n"
    "  Alt-X, Esc, F10, q or Ctrl+C   quit\n"
    "\n"
    "--terminal-palette P (vga, xterm, tango, linux, windows, macos, solarized-dark, or a\n"
    "palette file) sends that terminal palette's colours instead of the VGA's to a 24-bit\n"
    "or 256-colour terminal; a terminal of sixteen colours shows its own palette anyway.\n"
    "\n"
    "The options choose what is shown first, as for huepal render; --palette defaults to\n"
    "the palette CFG puts in effect, --adapter to the terminal's own (mono under NO_COLOR).\n"
    "The screen's last row lies under the status line unless the terminal has a row more\n"
    "than the screen; with the mono adapter, which has 25 rows as a monochrome screen has,\n"
    "it always does.\n",
    {"--screen", "--palette", "--adapter", "--vision", "--variant", "--size", "--group", "--item",
     "--focus", "--menu", "--terminal-palette"},
    1,
    1,
    runWatch,
};
