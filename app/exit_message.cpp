#include "app/exit_message.h"
#include "framework/core/visible_text.h"

namespace {

void put(std::FILE* out, std::string_view text) {
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fwrite(text.data(), 1, text.size(), out);
}

// A name from the command line or the file system: its control bytes would reach the terminal
// as commands (a title, a colour, a cleared screen), so they are shown as escapes.
void putName(std::FILE* out, std::string_view name, bool utf8) {
    put(out, visibleText(name, utf8));
}

void endLine(std::FILE* out) {
    std::fputc('\n', out);
    std::fflush(out);
}

void writeSyntax(std::FILE* out, std::string_view programPath, bool utf8) {
    put(out, "Command line syntax:");
    endLine(out);
    putName(out, programPath, utf8);
    put(out, " [/MC | /MB | /MC /MA] [/Rrsc_file.ext] [/Ccfg_file.ext]");
    endLine(out);
}

} // namespace

void writeExitMessageTo(std::FILE* out, const TExitMessageInput& input) {
    switch (input.exitState) {
    case 0:
        endLine(out);
        put(out, "Thank you for using this demo program.");
        endLine(out);
        break;
    case 1:
        put(out, "Could not locate or open resource file: ");
        putName(out, input.resourceFileName, input.utf8);
        endLine(out);
        // One name a line: a name may hold any character but the line end.
        for (const std::string& name : input.alsoTried) {
            put(out, "Also tried: ");
            putName(out, name, input.utf8);
            endLine(out);
        }
        break;
    case 2:
        writeSyntax(out, input.programPath, input.utf8);
        break;
    case 3:
        put(out, "Bad parameter: ");
        putName(out, input.badArgument, input.utf8);
        endLine(out);
        endLine(out);
        writeSyntax(out, input.programPath, input.utf8);
        break;
    default:
        break;
    }
}
