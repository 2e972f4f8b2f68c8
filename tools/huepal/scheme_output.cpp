/*
 * Settles where and in which form a scheme is written, before any writing, and words the changes
 * of single entries for the user.
 */
#include "tools/huepal/scheme_output.h"
#include "colour/colour_words.h"
#include "tools/huepal/contrast_check.h"
#include "tools/huepal/input_files.h"
#include "tools/huepal/program_resources.h"
#include "tools/huepal/text_form.h"

TSchemeOutput TSchemeOutput::of(const TArguments& arguments, bool inputWasText, bool formatOption) {
    const auto path = arguments.option("-o");
    if (!path)
        throw TUsageError("-o FILE is missing: the scheme is written only where -o says (- for "
                          "standard output)");
    // The output keeps the form of the input unless --format says otherwise; a command without
    // that option passes formatOption as false and it is not looked up.
    const std::string fallback = inputWasText ? "text" : "cfg";
    const std::string format =
        formatOption ? arguments.option("--format").value_or(fallback) : fallback;
    if (format != "cfg" && format != "text")
        throw TUsageError("--format takes cfg or text, not '" + format + "'");
    return {*path, format == "text"};
}

void TSchemeOutput::write(const TConfiguration& configuration) const {
    // Only the text form needs the entry names, so a cfg is written without opening the program's
    // resources, which throws when none are usable.
    writeOutput(path, text ? writeTextForm(configuration, reportedEntryNames(programEntryNames()))
                           : configurationBytes(configuration));
}

std::string describeChange(short palette, int index, uchar from, uchar to) {
    return describeEntry(palette, index, reportedEntryNames(programEntryNames())) + ": " +
           describeColours(from) + " -> " + describeColours(to);
}
