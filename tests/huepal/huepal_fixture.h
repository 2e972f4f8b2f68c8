#pragma once
// huepal's commands run in a scratch folder of their own, with configurations made for the test.
#include "persist/configuration_record.h"
#include "tests/app/scratch.h"
#include "tests/huepal/huepal_run.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

// Every entry white on black: nothing to find.
inline TConfiguration clean() {
    TConfiguration c = builtInConfiguration();
    for (auto& palette : c.palettes)
        palette.fill(0x0F);
    return c;
}

inline TConfiguration with(TConfiguration c, short palette, int index, uchar attr) {
    c.palettes[size_t(palette)][size_t(index - 1)] = attr;
    return c;
}

class Huepal : public testing::Test {
protected:
    THuepalRun huepal(const std::vector<std::string>& args, const std::string& input = "") {
        return runHuepal(args, folder.path(), input);
    }
    void save(const std::string& name, const TConfiguration& c) {
        writeFile(folder / name, configurationBytes(c));
    }
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TScratchFolder folder{"huepal-commands"};
};
