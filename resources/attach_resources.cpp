// Puts resource files behind a program's ELF image, each right behind the one before:
// attach_resources <program> <resources>... Whatever already follows the image (resources of
// an earlier run) is dropped first, so running it again changes nothing. The program is rewritten
// under a temporary name with its permissions and renamed over the original.
#include "framework/streams/elf_image.h"
#include "framework/streams/fpstream.h"
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {
bool readFile(const std::string& name, std::vector<char>& bytes) {
    std::ifstream in(name, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad() && in.is_open();
}

// The bytes of the ELF image at the start of the program, without anything behind it.
bool readImage(const std::string& program, std::vector<char>& image) {
    long end;
    {
        ifpstream is(program.c_str());
        if (!is.good()) return false;
        end = elfImageEnd(is);
    }
    if (end < 0 || !readFile(program, image) || long(image.size()) < end) return false;
    image.resize(std::size_t(end));
    return true;
}

bool writeFile(const std::string& name, const std::vector<char>& a, const std::vector<char>& b,
               mode_t mode) {
    {
        std::ofstream out(name, std::ios::binary | std::ios::trunc);
        out.write(a.data(), std::streamsize(a.size()));
        out.write(b.data(), std::streamsize(b.size()));
        if (!out.good()) return false;
    }
    return chmod(name.c_str(), mode) == 0;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <program> <resource file>...\n", argv[0]);
        return 2;
    }
    std::string program = argv[1], temporary = program + ".tmp";
    std::vector<char> image, resources;
    struct stat st {};
    if (stat(program.c_str(), &st) != 0 || !readImage(program, image)) {
        std::fprintf(stderr, "%s: %s is not an ELF program\n", argv[0], program.c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        std::vector<char> rsc;
        if (!readFile(argv[i], rsc) || rsc.empty()) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[i]);
            return 1;
        }
        resources.insert(resources.end(), rsc.begin(), rsc.end());
    }
    if (!writeFile(temporary, image, resources, st.st_mode & 07777) ||
        std::rename(temporary.c_str(), program.c_str()) != 0) {
        std::remove(temporary.c_str());
        std::fprintf(stderr, "%s: cannot rewrite %s\n", argv[0], program.c_str());
        return 1;
    }
    return 0;
}
