/*
 * Runs the real program on a memory display, feeds it scripted events and records what it shows.
 * runProgram sets up the screen, the start state and the application, and calls back just before
 * the event loop so that the caller can attach its vectors and queue the first events. From then
 * on a refill function queues one step at a time and registers itself again, until it sends cmQuit
 * and the loop ends. TFrameRecorder sits in the display's render call and keeps the frames, byte
 * counts and whole flags that were asked for.
 */
#include "bench/session.h"
#include "app/palette_demo_app.h"
#include "app/resource_opening.h"
#include "colour/variant.h"
#include "framework/events/scripted_event_source.h"
#include "framework/screen/memory_display.h"
#include "framework/streams/resourcefile.h"
#include "framework/terminal/terminfo.h"
#include "resources/commands.h"
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// A user's steps: each is a few events given one at a time, each after the program has shown
// its screen and waits, as typed keys come.
std::vector<std::vector<TEvent>> script() {
    auto keys = [](std::initializer_list<ushort> codes) {
        std::vector<TEvent> e;
        for (ushort c : codes)
            e.push_back(keyEvent(c));
        return e;
    };
    auto command = [](ushort c) { return std::vector<TEvent>{commandEvent(c)}; };
    // Steps build on each other: windows opened early are moved, tiled and closed later.
    // cmToggleScreen comes twice and cmChangePalette four times in all, which matters to a script
    // that is to end on its first screen and is run again and again by runLongSession.
    return {
        command(cmBlueWindow),
        command(cmGrayWindow),
        command(cmCyanWindow),
        keys({kbF6, kbF6}),
        command(cmTile),
        command(cmCascade),
        keys({kbF10, kbRight, kbDown, kbDown, kbUp, kbEsc, kbEsc}),
        keys({kbCtrlF5, kbDown, kbRight, kbDown, kbRight, kbEnter}),
        keys({kbF5, kbF5}),
        command(cmHelpWindow),
        keys({kbDown, kbDown, kbDown, kbPgDn, kbUp, kbPgUp}),
        keys({kbAltF3}),
        command(cmGrayDialog),
        keys({kbTab, kbTab, kbTab, kbAltF3}),
        command(cmColors),
        keys({kbDown, kbDown, kbTab, kbRight, kbRight, kbTab, kbDown, kbEsc}),
        command(cmColors),
        keys({kbTab, kbRight, kbEnter}),
        command(cmChangePalette),
        command(cmToggleScreen),
        command(cmToggleScreen),
        command(cmCloseAll),
        command(cmChangePalette),
        command(cmChangePalette),
        command(cmChangePalette),
    };
}

// A memory display that also notes each frame as it is rendered. What it keeps depends on the
// pointers below; with all of them null it just passes the frame on.
class TFrameRecorder : public TMemoryDisplay {
public:
    using TMemoryDisplay::TMemoryDisplay;
    void render(const ushort* cells, int w, int h, const TCursor& c, bool whole,
                const TDamage& d) override {
        // out keeps growing over the run, so a frame's cost is the difference in its size before
        // and after the base class has rendered.
        size_t before = out.size();
        // Done on the first frame after frameBytes is set; later frames find bytes set and skip
        // it. repeats must therefore be set before that frame.
        if (frameBytes && !bytes) {
            bytes = &out;
            renderer.setRepeat(repeats);
        }
        // A smaller screen (25 rows on 50) shows on a display of the full size, black below.
        if (frames) {
            TFrame frame(size_t(displaySize.x) * size_t(displaySize.y), makeCell(' ', 0x07));
            // Both directions are clipped, so the kept frame has the display's size whatever the
            // program's screen is: 25 rows on a display of 50 fill rows 0 to 24, and rows 25 to 49
            // stay blank.
            for (int y = 0; y < std::min(h, displaySize.y); ++y)
                std::copy(cells + size_t(y) * size_t(w),
                          cells + size_t(y) * size_t(w) + std::min(w, displaySize.x),
                          frame.begin() + long(y) * displaySize.x);
            frames->push_back(std::move(frame));
        }
        TMemoryDisplay::render(cells, w, h, c, whole, d);
        // Has to follow the base call, which writes the bytes. Each vector in use gains one entry
        // per render, so the same index means the same frame in all of them.
        if (frameBytes) frameBytes->push_back(out.size() - before);
        if (frameWhole) frameWhole->push_back(whole);
    }
    // The vectors belong to the caller and must outlive the run.
    std::vector<TFrame>* frames = nullptr;     // where the frames are kept, if anywhere
    std::vector<size_t>* frameBytes = nullptr; // and the terminal's bytes of each
    std::vector<bool>* frameWhole = nullptr;   // and whether each went out whole
    bool repeats = false;                      // the terminal repeats characters (REP)

private:
    std::string out;
};

// Queues the events of one step of the script.
void queueStep(TScriptedEventSource& events, const std::vector<TEvent>& step) {
    for (const TEvent& event : step)
        events.push(event);
}

// The program on the memory display, for the run of one script: one event per wait, so that
// the program shows its screen before each.
void runProgram(int width, int height, TFrameRecorder*& recorder, TScriptedEventSource*& events,
                const std::function<void()>& run) {
    // From 43 rows up the program starts in the mode with the small font.
    auto display =
        std::make_unique<TFrameRecorder>(width, height, height >= 43 ? smCO80 | smFont8x8 : smCO80);
    auto source = std::make_unique<TScriptedEventSource>();
    source->oneEventPerWait = true;
    // Plain pointers are taken before ownership moves to TScreen below. They serve the caller
    // during the run and must not be used after uninstall.
    recorder = display.get();
    events = source.get();
    // Comes before the application is built, since the built-in palettes are picked by variant.
    chooseVariant(TVariant::huedemo);
    TScreen::install(std::move(display), std::move(source));
    // Several runs share one process, so the state kept outside the application object is set anew
    // for each: start state, configuration path, resources, command line and random seed.
    TPaletteDemoApp::resetStartState();
    TPaletteDemoApp::useConfigFile("/nonexistent/huedemo.CFG");
    TPaletteDemoApp::useResources(openUsableResourceFile(HUEDEMO_BENCH_RSC));
    // Without resources the run ends here with an exception, before the application exists.
    if (!TPaletteDemoApp::resources())
        throw std::runtime_error("no resource file at " HUEDEMO_BENCH_RSC);
    TPaletteDemoApp::useCommandLine({"huedemo"});
    std::srand(1);
    {
        // The inner block destroys the application while its resources and screen are still in
        // place; both are taken away after it.
        TPaletteDemoApp app;
        // Called after construction, so frames shown while the application is being built are not
        // recorded, and before app.run(), so the first events are already waiting.
        run();
        app.run();
        app.shutDown();
    }
    TPaletteDemoApp::useResources(nullptr);
    TScreen::suspend();
    TScreen::uninstall();
}
} // namespace

TScene recordedSession(int width, int height) {
    TScene scene{"recorded session", width, height, {}};
    TFrameRecorder* recorder = nullptr;
    TScriptedEventSource* events = nullptr;
    auto steps = script();
    size_t next = 0;
    // Captures by reference because events is null until runProgram fills it in, and because next
    // has to advance across calls. The function refers to itself, so it must live until runProgram
    // returns.
    std::function<void()> refill = [&] {
        if (next < steps.size()) {
            queueStep(*events, steps[next++]);
            events->then(refill);
        } else {
            events->command(cmQuit);
        }
    };
    runProgram(width, height, recorder, events, [&] {
        recorder->frames = &scene.frames;
        events->key(kbEnter); // the About box
        events->then(refill);
    });
    return scene;
}

TProgramRun recordProgram(const std::string& name, int width, int height,
                          const std::vector<std::vector<TEvent>>& setUp,
                          const std::vector<std::vector<TEvent>>& measured) {
    TProgramRun result{{name, width, height, {}}, {}, {}};
    TFrameRecorder* recorder = nullptr;
    TScriptedEventSource* events = nullptr;
    std::vector<std::vector<TEvent>> steps = setUp;
    steps.insert(steps.end(), measured.begin(), measured.end());
    size_t next = 0, measuredFrom = 0;
    std::function<void()> refill = [&] {
        // True once, when the set-up steps are used up. With four of them the fifth call notes the
        // number of frames shown so far and then queues the first measured step.
        if (next == setUp.size()) measuredFrom = result.scene.frames.size();
        if (next < steps.size()) {
            queueStep(*events, steps[next++]);
            events->then(refill);
        } else {
            events->command(cmQuit);
        }
    };
    runProgram(width, height, recorder, events, [&] {
        // All three are set together, so their entries match one for one.
        recorder->frames = &result.scene.frames;
        recorder->frameBytes = &result.bytes;
        recorder->frameWhole = &result.whole;
        // The terminal type of the renderer benchmark's ncurses peer.
        recorder->repeats = terminfoRepeats("xterm-256color");
        events->key(kbEnter); // the About box
        events->then(refill);
    });
    // From the screen the measured steps start on.
    size_t start = measuredFrom > 0 ? measuredFrom - 1 : 0;
    // The last frame before the measured steps stays as the first: with measuredFrom = 9, start is
    // 8 and frames 0 to 7 go. The three vectors lose the same number of entries to stay in step.
    result.scene.frames.erase(result.scene.frames.begin(),
                              result.scene.frames.begin() + long(start));
    result.bytes.erase(result.bytes.begin(), result.bytes.begin() + long(start));
    result.whole.erase(result.whole.begin(), result.whole.begin() + long(start));
    return result;
}

std::vector<TProgramRun> programCases(int width, int height) {
    auto command = [](ushort c) { return std::vector<TEvent>{commandEvent(c)}; };
    // The common screen: three sample windows and the gray dialog over them.
    std::vector<std::vector<TEvent>> windows = {command(cmBlueWindow), command(cmGrayWindow),
                                                command(cmCyanWindow), command(cmGrayDialog)};
    // Four separate steps of one command each, so the program shows its screen between them.
    std::vector<std::vector<TEvent>> cycle(4, command(cmChangePalette));
    std::vector<std::vector<TEvent>> repaints(4, command(cmRepaint));
    // Each case runs the program afresh. The last has no set-up, so it is measured from the screen
    // left once the first Enter is handled.
    return {recordProgram("four-palette cycle", width, height, windows, cycle),
            recordProgram("Repaint", width, height, windows, repaints),
            recordProgram("recorded session, its repaints kept", width, height, {}, script())};
}

void runLongSession(int width, int height, int operations, const std::function<void(int)>& after) {
    TFrameRecorder* recorder = nullptr;
    TScriptedEventSource* events = nullptr;
    auto steps = script();
    // Starts at -1 because the first refill follows the Enter, not a step. With operations = 2 the
    // calls queue step 0, then report 1 and queue step 1, then report 2 and quit; with 0 nothing
    // is reported.
    int done = -1;
    std::function<void()> refill = [&] {
        if (done >= 0) after(done + 1);
        if (++done < operations) {
            // The remainder starts the script over when its steps run out. The recorder's pointers
            // stay null here, so a long run does not pile up frames.
            queueStep(*events, steps[size_t(done) % steps.size()]);
            events->then(refill);
        } else {
            events->command(cmQuit);
        }
    };
    runProgram(width, height, recorder, events, [&] {
        events->key(kbEnter);
        events->then(refill);
    });
}
