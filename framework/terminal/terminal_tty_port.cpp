#include "framework/terminal/terminal_tty_port.h"
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Every signal whose default action ends the process, but SIGKILL and SIGSTOP (which cannot be
// caught) and SIGPIPE and SIGXFSZ (ignored, so that a failed write is an error to report).
constexpr int endingList[] = {SIGHUP,  SIGINT,    SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,
                              SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGALRM, SIGTERM, SIGSTKFLT,
                              SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS};

// How long the terminal gets to answer the status request; every terminal of the VT100 line
// answers at once (a remote one within a round trip), so only one that never does waits this
// long, and only once.
constexpr int answerWaitMs = 100;
constexpr std::string_view statusRequest = "\x1b[5n";
constexpr std::string_view statusAnswer = "\x1b[0n";

// How long a child holding the terminal gets to end by each signal passed on.
constexpr int childGraceMs = 500;
constexpr int childPollMs = 10;

long nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return long(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

void sleepMs(int ms) {
    timespec t{0, long(ms) * 1000000L};
    while (nanosleep(&t, &t) < 0 && errno == EINTR) {
    }
}

// The parent's process group is another one of the same session: a job-control shell.
bool parentKeepsGroupUnorphaned(pid_t parent, pid_t group, pid_t session) {
    return parent > 0 && getpgid(parent) != group && getsid(parent) == session;
}

// Reads the parent and the process group of a process from /proc/<pid>/stat.
bool readStat(const char* pid, pid_t& parent, pid_t& group) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%s/stat", pid);
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buf[512];
    ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0) return false;
    buf[n] = 0;
    const char* afterName = std::strrchr(buf, ')'); // the command name may hold anything
    int p = 0, g = 0;
    if (!afterName || std::sscanf(afterName + 1, " %*c %d %d", &p, &g) != 2) return false;
    parent = p;
    group = g;
    return true;
}

// Holds SIGTTOU back, so that a change of the terminal made from the background goes through
// rather than stop the process.
class TtouHeld {
public:
    TtouHeld() {
        sigset_t ttou;
        sigemptyset(&ttou);
        sigaddset(&ttou, SIGTTOU);
        sigprocmask(SIG_BLOCK, &ttou, &before);
    }
    ~TtouHeld() { sigprocmask(SIG_SETMASK, &before, nullptr); }
    TtouHeld(const TtouHeld&) = delete;
    TtouHeld& operator=(const TtouHeld&) = delete;

private:
    sigset_t before{};
};

bool isNumber(const char* s) {
    if (!*s) return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9') return false;
    return true;
}

// Writes n in decimal at to, which has room for it; the end of what was written.
char* putNumber(char* to, long n) {
    char digits[24];
    int count = 0;
    do
        digits[count++] = char('0' + n % 10);
    while ((n /= 10) > 0);
    while (count > 0)
        *to++ = digits[--count];
    return to;
}

// What goes with a child that holds the terminal: its process group (or the child alone, in
// the program's own group), the terminal's foreground group of the moment (the job running in
// front), and the group of each process the child started (its jobs, in the background too;
// dash passes no signal on to them). Fixed storage and system calls only: it is made in a
// signal handler. The program's own group is never among them.
class TChildKin {
public:
    TChildKin(pid_t child, int terminal) : own(getpgrp()) {
        addGroupOf(child);
        const pid_t foreground = tcgetpgrp(terminal);
        if (foreground > 0 && foreground != own) add(-foreground);
        addChildrenOf(child);
    }

    // Sends sig to each, and SIGCONT, since a stopped process would never see it.
    void send(int sig) const {
        for (int k = 0; k < count; ++k) {
            kill(targets[k], sig);
            kill(targets[k], SIGCONT);
        }
    }
    bool allGone() const {
        for (int k = 0; k < count; ++k)
            if (kill(targets[k], 0) == 0 || errno != ESRCH) return false;
        return true;
    }

private:
    // A kill target: -group for a group, pid for one process.
    void add(pid_t target) {
        for (int k = 0; k < count; ++k)
            if (targets[k] == target) return;
        if (count < capacity) targets[count++] = target;
    }
    void addGroupOf(pid_t pid) {
        const pid_t group = getpgid(pid);
        add(group > 0 && group != own ? -group : pid);
    }
    // The children as /proc/PID/task/PID/children lists them.
    void addChildrenOf(pid_t pid) {
        char path[64] = "/proc/";
        char* at = putNumber(path + 6, pid);
        const char middle[] = "/task/";
        for (const char* c = middle; *c; ++c)
            *at++ = *c;
        at = putNumber(at, pid);
        const char end[] = "/children";
        for (const char* c = end; *c; ++c)
            *at++ = *c;
        *at = '\0';
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        char list[1024];
        const ssize_t n = ::read(fd, list, sizeof list - 1);
        ::close(fd);
        pid_t number = 0;
        for (ssize_t i = 0; i < n; ++i) {
            if (list[i] >= '0' && list[i] <= '9') {
                number = number * 10 + (list[i] - '0');
            } else if (number > 0) {
                addGroupOf(number);
                number = 0;
            }
        }
        if (number > 0) addGroupOf(number);
    }

    static constexpr int capacity = 64;
    pid_t own;
    pid_t targets[capacity] = {};
    int count = 0;
};
} // namespace

sigset_t TTtyPort::endingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : endingList)
        sigaddset(&set, sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
        sigaddset(&set, sig);
    return set;
}

void TTtyPort::open(int inFd, int outFd, const termios& savedModes) {
    in = inFd;
    out = outFd;
    saved = savedModes;
    raw = rawModes(savedModes);
}

void TTtyPort::setModes(bool rawNow) {
    // Giving back, the shell may take the terminal in between a look at the foreground and this
    // change (a wrapper stopped at once): stopped by SIGTTOU here, the program would stop its
    // group again as soon as fg continued it. Raw modes are only set in the foreground, though.
    std::optional<TtouHeld> held;
    if (!rawNow) held.emplace();
    while (tcsetattr(in, TCSANOW, rawNow ? &raw : &saved) < 0 && errno == EINTR) {
    }
}

void TTtyPort::write(std::string_view bytes) {
    const char* data = bytes.data();
    size_t length = bytes.size();
    while (length > 0) {
        ssize_t n = ::write(out, data, length);
        if (n > 0) {
            data += n;
            length -= size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd p{out, POLLOUT, 0};
            ::poll(&p, 1, 100);
        } else {
            return; // the terminal is gone: nothing left to restore it for
        }
    }
}

void TTtyPort::confirmWritten() {
    if (unanswered) return;
    write(statusRequest);
    const long deadline = nowMs() + answerWaitMs;
    size_t matched = 0;
    unanswered = 1; // until the answer comes
    for (long left; (left = deadline - nowMs()) > 0;) {
        pollfd p{in, POLLIN, 0};
        int ready = ::poll(&p, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL))) return;
        char buf[256];
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) return;
        for (ssize_t i = 0; i < n; ++i) {
            matched = buf[i] == statusAnswer[matched] ? matched + 1 : buf[i] == statusAnswer[0];
            if (matched == statusAnswer.size()) {
                unanswered = 0;
                return;
            }
        }
    }
}

void TTtyPort::blockSignals() {
    if (blockDepth++ > 0) return;
    sigset_t set = endingSignals();
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_BLOCK, &set, &unblocked);
}

void TTtyPort::unblockSignals() {
    if (--blockDepth > 0) return;
    sigprocmask(SIG_SETMASK, &unblocked, nullptr);
}

// A process group is orphaned, and the kernel discards its stops, when no member has a parent
// in another group of the same session. Normal code only (it reads /proc).
bool TTtyPort::canStop() {
    pid_t group = getpgrp();
    pid_t session = getsid(0);
    if (parentKeepsGroupUnorphaned(getppid(), group, session)) return true;
    // Under a wrapper (make, sh -c) the group's leader is the one a shell started.
    char leader[16];
    std::snprintf(leader, sizeof leader, "%d", int(group));
    pid_t leaderParent = 0, leaderGroup = 0;
    if (readStat(leader, leaderParent, leaderGroup) && leaderGroup == group &&
        parentKeepsGroupUnorphaned(leaderParent, group, session))
        return true;
    DIR* proc = opendir("/proc");
    if (!proc) return false;
    bool found = false;
    while (dirent* entry = readdir(proc)) {
        pid_t parent = 0, memberGroup = 0;
        if (!isNumber(entry->d_name) || !readStat(entry->d_name, parent, memberGroup)) continue;
        if (memberGroup == group && parentKeepsGroupUnorphaned(parent, group, session)) {
            found = true;
            break;
        }
    }
    closedir(proc);
    return found;
}

void TTtyPort::stop() {
    // The stop signal's own default action, with SIGTSTP held back across the swap of its
    // handler, so that a Ctrl+Z in between does not stop the process twice.
    sigset_t tstp, before;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_BLOCK, &tstp, &before);
    struct sigaction defaultAction {
    }, ours{};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(SIGTSTP, &defaultAction, &ours);
    // The whole group, so that a wrapper the shell watches stops too: a stop of this process
    // alone would leave the shell waiting for a job it thinks is running.
    kill(0, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr); // stops here until SIGCONT
    sigprocmask(SIG_BLOCK, &tstp, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    sigprocmask(SIG_SETMASK, &before, nullptr);
}

bool TTtyPort::inForeground() {
    pid_t foreground = tcgetpgrp(in);
    return foreground < 0 || foreground == getpgrp();
}

bool TTtyPort::leadsProcessGroup() {
    return getpgrp() == getpid();
}

void TTtyPort::takeForeground() {
    if (inForeground()) return;
    // From the background tcsetpgrp raises SIGTTOU unless it is blocked.
    TtouHeld held;
    tcsetpgrp(in, getpgrp());
}

void TTtyPort::endChild(int signal) {
    pid_t pid = child;
    if (pid <= 0) return;
    // The groups as they stand now: once the shell has gone, its jobs are no one's.
    const TChildKin kin(pid, in);
    bool reaped = false;
    // Whether the child is reaped and its kin gone within ms milliseconds.
    auto settled = [&](int ms) {
        for (int waited = 0; waited < ms; waited += childPollMs) {
            if (!reaped) reaped = waitForChild(pid, childPollMs);
            if (reaped && kin.allGone()) return true;
            if (reaped) sleepMs(childPollMs);
        }
        return false;
    };
    // An interactive shell ignores SIGTERM; SIGHUP, the terminal's hang-up, ends it and the jobs
    // it started; SIGKILL last, so that nothing of the program's is left behind.
    kin.send(signal);
    if (settled(childGraceMs)) return;
    if (signal != SIGHUP) {
        kin.send(SIGHUP);
        if (settled(childGraceMs)) return;
    }
    kin.send(SIGKILL);
    if (!reaped) waitForChild(pid, -1);
}

bool TTtyPort::waitForChild(pid_t pid, int ms) {
    for (int waited = 0; ms < 0 || waited < ms; waited += childPollMs) {
        pid_t done = waitpid(pid, nullptr, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD)) {
            child = -1;
            return true;
        }
        sleepMs(childPollMs);
    }
    return false;
}

void TTtyPort::end(int signal) {
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    sigaction(signal, &defaultAction, nullptr);
    raise(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    _exit(128 + signal);
}

termios rawModes(const termios& from) {
    termios t = from;
    t.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    t.c_oflag &= ~tcflag_t(OPOST);
    t.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | IEXTEN);
    t.c_lflag |= NOFLSH;
    t.c_cflag = (t.c_cflag & ~tcflag_t(CSIZE | PARENB)) | CS8;
    t.c_cc[VINTR] = _POSIX_VDISABLE;
    t.c_cc[VQUIT] = _POSIX_VDISABLE;
    t.c_cc[VMIN] = 0; // reads return what is there, never block
    t.c_cc[VTIME] = 0;
    return t;
}
