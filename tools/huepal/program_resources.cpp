#include "tools/huepal/program_resources.h"
#include "app/file_names.h"
#include "app/resource_opening.h"
#include "colour/variant.h"
#include "framework/streams/elf_image.h"
#include "framework/streams/fpstream.h"
#include "framework/streams/memstream.h"
#include "framework/streams/resourcefile.h"
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

// Where the header keeps the size of the whole resource file (resourcefile.h).
constexpr long sizeFieldOffset = 12;

// huepal carries huedemo's resource file behind its image and huedemox's right behind that:
// the first one's size says where the second begins. Its bytes are read into memory, where
// they make a resource file of their own.
TResourceFile* openFollowingResources(const std::string& program) {
    ifpstream in(program.c_str(), pstream::in | pstream::nocreate | pstream::binary);
    const long end = in.good() ? elfImageEnd(in) : -1;
    if (end < 0) return nullptr;
    in.seekg(end + sizeFieldOffset);
    const long start = end + long(in.readLong());
    const long size = in.size() - start;
    if (!in.good() || start <= end || size <= 0) return nullptr;
    std::string bytes(size_t(size), '\0');
    in.seekg(start);
    in.readBytes(bytes.data(), bytes.size());
    if (!in.good()) return nullptr;
    auto* file = new TResourceFile(new TMemoryStream(bytes));
    // None behind the first (a program of one variant), or damaged: refused as the programs
    // refuse their own.
    if (!servesTheProgram(*file)) {
        TObject::destroy(file);
        return nullptr;
    }
    return file;
}

} // namespace

std::string_view variantProgramName() {
    return extendedVariant() ? "huedemox" : "huedemo";
}

std::string variantProgramBeside() {
    const std::filesystem::path self(runningProgramPath(nullptr));
    return (self.parent_path() / variantProgramName()).string();
}

TResourceFile* openOwnResources() {
    const std::string self = runningProgramPath(nullptr);
    TResourceFile* appended =
        extendedVariant() ? openFollowingResources(self) : openUsableResourceFile(self.c_str());
    if (appended) return appended;
    // Stripped by a packager: the program's own RSC files, beside it or installed.
    const std::string variant = variantProgramBeside();
    std::string tried = self;
    for (const std::string& name : resourceFallbacks(variant, variant)) {
        if (TResourceFile* file = openUsableResourceFile(name.c_str())) return file;
        tried += ", " + name;
    }
    throw std::logic_error("no resources in " + tried);
}

TEntryNames programEntryNames() {
    TResourceFile* file = openOwnResources();
    TEntryNames names;
    const bool read = readEntryNames(*file, names);
    // The file is destroyed before the result is tested, so the throw below does not leak it.
    TObject::destroy(file);
    if (!read) throw std::logic_error("the program's resources hold no colour dialog");
    return names;
}
