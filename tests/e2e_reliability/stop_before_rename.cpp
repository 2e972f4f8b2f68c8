// Preloaded into the program (LD_PRELOAD) to stop it in the middle of a safe save: once the
// temporary file is written and synced, just before it would replace the old file, the process
// stops itself, so that a test can kill it at exactly that moment.
#include <csignal>
#include <cstring>
#include <dlfcn.h>

extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (std::strstr(from, ".tmp")) raise(SIGSTOP);
    return real(from, to);
}
