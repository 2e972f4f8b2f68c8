#pragma once
#include "persist/configuration_record.h"
#include "tools/huepal/arguments.h"
#include <cstdio>
#include <string>

// Where the commands that change a scheme (set, fix) write it: -o FILE (- for standard
// output), as a configuration file or its text form, the form of the input unless --format
// cfg|text says which (for a command whose --format is the report's, always the input's); and
// where they report each change, standard output unless the scheme goes there.
struct TSchemeOutput {
    std::string path;
    bool text = false;

    // Throws TUsageError for a missing -o or a bad --format.
    static TSchemeOutput of(const TArguments& arguments, bool inputWasText,
                            bool formatOption = true);
    void write(const TConfiguration& configuration) const;
    std::FILE* reports() const { return path == "-" ? stderr : stdout; }
};

// "AllColor 6 Menus / Selected disabled: DarkGray on Blue (18) -> LightGray on Blue (17)", the
// entry named as check names it.
std::string describeChange(short palette, int index, uchar from, uchar to);
