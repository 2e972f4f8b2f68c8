/*
 * Builds the words that run a command inside the fence script, and tells which user a process has
 * and which one the fence should give it.
 */
#include "tests/e2e/fence.h"
#include "tests/e2e/tmux_session.h"
#include <fstream>
#include <pwd.h>
#include <unistd.h>

std::string fencePrefix(const std::filesystem::path& folder) {
    // An ordinary user gets a mount namespace inside a user namespace of its own.
    const std::string mapRoot = geteuid() == 0 ? "" : " --map-root-user";
    return "unshare --mount --propagation private" + mapRoot + " " + shellQuote(FENCE_SCRIPT) +
           " " + shellQuote(folder.string());
}

int processUid(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string name; status >> name;) {
        if (name == "Uid:") {
            int uid = -1;
            // The line holds several ids, the real one first.
            status >> uid;
            return uid;
        }
        // Drops the rest of the line, so name reads the next line's label.
        status.ignore(4096, '\n');
    }
    return -1;
}

int fencedUid() {
    if (geteuid() != 0) return int(geteuid());
    const passwd* nobody = getpwnam("nobody");
    return nobody ? int(nobody->pw_uid) : -1;
}
