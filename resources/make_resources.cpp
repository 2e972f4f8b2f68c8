// Writes a program's resource file: make_resources huedemo|huedemox <output file>. The objects are
// built in code with the framework's classes and stored with TResourceFile::put. The file is
// written under a temporary name and renamed, so that a failed run leaves no partial file.
#include "colour/variant.h"
#include "framework/core/object.h"
#include "framework/streams/fpstream.h"
#include "framework/streams/resourcefile.h"
#include "resources/resource_builders.h"
#include <cstdio>
#include <string>

namespace {
void destroyObject(TStreamable* p) {
    if (auto* o = dynamic_cast<TObject*>(p))
        TObject::destroy(o);
    else
        delete p;
}

bool writeResources(const std::string& name) {
    auto* stream = new fpstream(name.c_str(), pstream::trunc | pstream::binary);
    if (!stream->good()) {
        delete stream;
        return false;
    }
    auto* file = new TResourceFile(stream);
    for (const ResourceBuilder& r : programResources()) {
        TStreamable* object = r.build();
        file->put(object, r.key);
        destroyObject(object);
    }
    file->flush();
    bool written = stream->good() && file->count() == ccIndex(programResources().size());
    TObject::destroy(file);
    return written;
}
} // namespace

int main(int argc, char** argv) {
    const std::string variant = argc == 3 ? argv[1] : "";
    if (variant != "huedemo" && variant != "huedemox") {
        std::fprintf(stderr, "usage: %s huedemo|huedemox <resource file>\n", argv[0]);
        return 2;
    }
    chooseVariant(variant == "huedemox" ? TVariant::huedemox : TVariant::huedemo);
    std::string target = argv[2];
    std::string temporary = target + ".tmp";
    if (!writeResources(temporary) || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::remove(temporary.c_str());
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], target.c_str());
        return 1;
    }
    return 0;
}
