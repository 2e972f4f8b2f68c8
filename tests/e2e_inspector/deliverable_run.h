#pragma once
// A copy of a deliverable with its RSC file in a scratch folder of its own (so that no
// configuration file of another run is found), run in tmux at 80 x 25 on a forced adapter.
#include "tests/e2e/tmux_session.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

// Which deliverable, on which adapter, with the palette that adapter starts with.
struct TDeliverableCase {
    const char* program;
    const char* path;
    const char* adapter;
    const char* palette;
};
inline void PrintTo(const TDeliverableCase& c, std::ostream* os) {
    *os << c.program << " on " << c.adapter;
}

class TDeliverableRun {
public:
    explicit TDeliverableRun(const TDeliverableCase& c) {
        char pattern[] = "/tmp/huedemo-inspector-XXXXXX";
        folder = mkdtemp(pattern);
        const std::filesystem::path program(c.path);
        std::filesystem::copy_file(program, folder / c.program);
        std::filesystem::copy_file(program.parent_path() / (std::string(c.program) + ".RSC"),
                                   folder / (std::string(c.program) + ".RSC"));
        session = std::make_unique<TmuxSession>(std::string("./") + c.program,
                                                TmuxOptions()
                                                    .size(80, 25)
                                                    .env("HUEDEMO_ADAPTER", c.adapter)
                                                    .workingDirectory(folder.string()));
    }
    ~TDeliverableRun() {
        session.reset();
        std::filesystem::remove_all(folder);
    }
    TDeliverableRun(const TDeliverableRun&) = delete;
    TDeliverableRun& operator=(const TDeliverableRun&) = delete;

    TmuxSession& operator*() { return *session; }
    TmuxSession* operator->() { return session.get(); }

    std::filesystem::path folder;
    std::unique_ptr<TmuxSession> session;
};

// The four runs: each deliverable on the colour and the monochrome adapter.
inline const TDeliverableCase deliverableCases[] = {
    {"huedemo", HUEDEMO_PATH, "color", "AllColor"},
    {"huedemo", HUEDEMO_PATH, "mono", "AllMonochrome"},
    {"huedemox", HUEDEMOX_PATH, "color", "AllColor"},
    {"huedemox", HUEDEMOX_PATH, "mono", "AllMonochrome"},
};
inline std::string deliverableCaseName(const testing::TestParamInfo<TDeliverableCase>& info) {
    return std::string(info.param.program) + "On" + info.param.adapter;
}
