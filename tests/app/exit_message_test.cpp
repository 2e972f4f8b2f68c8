/*
 * Checks the exact text that writeExitMessageTo writes for the exit states 0 to 4. The function
 * writes to a stdio stream, so each test hands it a memory stream, closes that, and compares the
 * collected characters with the expected text or with its first line.
 */
#include "app/exit_message.h"
#include <gtest/gtest.h>
#include <string>

namespace {

std::string message(ushort state) {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    writeExitMessageTo(out, {state, "/d/huedemo.RSC", {}, "/d/huedemo", "/Q"});
    // Closing flushes the stream and settles text and size, so both are read only after it. The
    // buffer then belongs to the caller and is freed once copied.
    std::fclose(out);
    std::string result(text, size);
    free(text);
    return result;
}

const char* const syntax = "Command line syntax:\n"
                           "/d/huedemo [/MC | /MB | /MC /MA] [/Rrsc_file.ext] [/Ccfg_file.ext]\n";

TEST(ExitMessage, EachStateWritesItsText) {
    EXPECT_EQ(message(0), "\nThank you for using this demo program.\n");
    EXPECT_EQ(message(1), "Could not locate or open resource file: /d/huedemo.RSC\n");
    EXPECT_EQ(message(2), syntax);
    EXPECT_EQ(message(3), std::string("Bad parameter: /Q\n\n") + syntax);
    EXPECT_EQ(message(4), "");
}

// Every place the resources were looked for is named: the last one tried first, as it was.
TEST(ExitMessage, AMissingResourceFileNamesEachPlaceTried) {
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    writeExitMessageTo(
        out,
        {1, "/d/../share/huedemo/huedemo.RSC", {"/d/huedemo", "/d/huedemo.RSC"}, "/d/huedemo", ""});
    std::fclose(out);
    EXPECT_EQ(std::string(text, size),
              "Could not locate or open resource file: /d/../share/huedemo/huedemo.RSC\n"
              "Also tried: /d/huedemo\nAlso tried: /d/huedemo.RSC\n");
    free(text);
}

TEST(ExitMessage, NamesAreEscapedForWhatTheTerminalReads) {
    for (bool utf8 : {true, false}) {
        char* text = nullptr;
        size_t size = 0;
        std::FILE* out = open_memstream(&text, &size);
        // The bytes c4 9b are one character in UTF-8, but an 8-bit terminal takes 9b alone as the
        // start of a control sequence, and 9b 2J clears the screen. So they pass unchanged with
        // utf8 true and come out as visible escapes with false.
        writeExitMessageTo(out, {3,
                                 "",
                                 {},
                                 "/d/hued\xc4\x9bmo",
                                 "/R\xc4\x9b"
                                 "2J",
                                 utf8});
        std::fclose(out);
        const std::string written(text, size);
        free(text);
        const std::string bad = utf8 ? "/R\xc4\x9b"
                                       "2J"
                                     : "/R\\xc4\\x9b2J";
        // Only the first line is compared, since the syntax text follows it.
        EXPECT_EQ(written.substr(0, written.find('\n')), "Bad parameter: " + bad) << utf8;
    }
}

} // namespace
