// Times a program from its start to its main window mapped on the X display,
// as the user sees it: starts the program, waits for a window of that
// process whose title begins with the given text to be viewable (mapped,
// frame and all), prints the milliseconds, then closes the program.
//
//     map_watch [--pty PORTS_INI] [--dismiss TITLE] TITLE_PREFIX -- PROGRAM ARGS...
//     map_watch --wait-wm      (until a window manager runs, at most 10 s)
//
// --pty makes a pseudo-terminal, names it COM1 in PORTS_INI and holds it
// open for the run: a port that opens. --dismiss closes any window of the
// process titled exactly TITLE (a message box) as soon as it shows.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Atoms {
    Atom clientList, wmName, utf8, wmPid, protocols, deleteWindow;
    explicit Atoms(Display* d)
        : clientList(XInternAtom(d, "_NET_CLIENT_LIST", False)),
          wmName(XInternAtom(d, "_NET_WM_NAME", False)),
          utf8(XInternAtom(d, "UTF8_STRING", False)),
          wmPid(XInternAtom(d, "_NET_WM_PID", False)),
          protocols(XInternAtom(d, "WM_PROTOCOLS", False)),
          deleteWindow(XInternAtom(d, "WM_DELETE_WINDOW", False)) {}
};

// The windows the window manager manages.
std::vector<Window> clients(Display* d, const Atoms& a) {
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    std::vector<Window> out;
    if (XGetWindowProperty(d, DefaultRootWindow(d), a.clientList, 0, 4096, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        const auto* w = reinterpret_cast<const Window*>(data);
        out.assign(w, w + count);
    }
    if (data) XFree(data);
    return out;
}

long windowPid(Display* d, const Atoms& a, Window w) {
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, a.wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data && count == 1)
        pid = long(*reinterpret_cast<const unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

std::string windowTitle(Display* d, const Atoms& a, Window w) {
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(d, w, a.wmName, 0, 1024, False, a.utf8, &type, &format, &count, &after, &data) == Success &&
        data)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data) XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(d, w, &name) && name) title = name;
        if (name) XFree(name);
    }
    return title;
}

bool viewable(Display* d, Window w) {
    XWindowAttributes attrs{};
    return XGetWindowAttributes(d, w, &attrs) && attrs.map_state == IsViewable;
}

void askToClose(Display* d, const Atoms& a, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = a.protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(a.deleteWindow);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}

// Waits for an X event or until `ms` have passed.
void waitForEvent(Display* d, int ms) {
    if (XPending(d)) return;
    const int fd = ConnectionNumber(d);
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    timeval tv{ms / 1000, (ms % 1000) * 1000};
    select(fd + 1, &fds, nullptr, nullptr, &tv);
}

// A pseudo-terminal held open for the run, named COM1 in `portsIni`.
int makePort(const char* portsIni) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return -1;
    FILE* f = std::fopen(portsIni, "wb");
    if (!f) return -1;
    std::fprintf(f, "[Ports]\r\nCOM1=%s\r\n", ptsname(master));
    std::fclose(f);
    return master;
}

}  // namespace

// Windows come and go while they are looked at: their errors are no failure.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// True once the root window names a running window manager.
bool waitForWindowManager(Display* d) {
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    for (const double until = nowMs() + 10'000; nowMs() < until; usleep(20'000)) {
        Atom type;
        int format;
        unsigned long count = 0, after;
        unsigned char* data = nullptr;
        const bool there = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format,
                                              &count, &after, &data) == Success &&
                           data && count == 1;
        if (data) XFree(data);
        if (there) return true;
    }
    return false;
}

int main(int argc, char** argv) {
    if (argc == 2 && !std::strcmp(argv[1], "--wait-wm")) {
        Display* d = XOpenDisplay(nullptr);
        const bool ok = d && waitForWindowManager(d);
        if (d) XCloseDisplay(d);
        return ok ? 0 : 1;
    }
    const char* portsIni = nullptr;
    std::string dismiss;
    int i = 1;
    for (; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--pty") && i + 1 < argc) portsIni = argv[++i];
        else if (!std::strcmp(argv[i], "--dismiss") && i + 1 < argc) dismiss = argv[++i];
        else break;
    }
    if (i + 2 >= argc || std::strcmp(argv[i + 1], "--")) {
        std::fprintf(stderr, "usage: map_watch [--pty PORTS_INI] [--dismiss TITLE] TITLE_PREFIX -- PROGRAM ARGS...\n");
        return 2;
    }
    const std::string prefix = argv[i];
    char** program = argv + i + 2;

    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "map_watch: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Atoms atoms(d);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask | PropertyChangeMask);
    const int port = portsIni ? makePort(portsIni) : -1;
    if (portsIni && port < 0) {
        std::fprintf(stderr, "map_watch: no pseudo-terminal: %s\n", std::strerror(errno));
        return 2;
    }
    XSync(d, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        if (port >= 0) close(port);
        execvp(program[0], program);
        _exit(127);
    }

    std::set<Window> watched, dismissed;
    Window main = 0;
    double mappedMs = -1;
    const auto scan = [&] {
        for (Window w : clients(d, atoms)) {
            if (windowPid(d, atoms, w) != long(child)) continue;
            if (watched.insert(w).second) XSelectInput(d, w, StructureNotifyMask | PropertyChangeMask);
            if (!viewable(d, w)) continue;
            const std::string title = windowTitle(d, atoms, w);
            if (!main && title.compare(0, prefix.size(), prefix) == 0) {
                main = w;
                mappedMs = nowMs() - start;
            } else if (!dismiss.empty() && title == dismiss && dismissed.insert(w).second) {
                askToClose(d, atoms, w);
            }
        }
    };

    int status = 0;
    bool exited = false;
    const double giveUp = start + 60'000;
    double closeAskedAt = -1;
    while (!exited && nowMs() < giveUp) {
        waitForEvent(d, 50);
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
        }
        scan();
        if (main && closeAskedAt < 0) {
            askToClose(d, atoms, main);
            closeAskedAt = nowMs();
        }
        if (closeAskedAt > 0 && nowMs() - closeAskedAt > 5000) kill(child, SIGTERM);
        exited = waitpid(child, &status, WNOHANG) == child;
    }
    if (!exited) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    if (port >= 0) close(port);
    XCloseDisplay(d);
    if (mappedMs < 0) {
        std::fprintf(stderr, "map_watch: no window titled \"%s...\" appeared\n", prefix.c_str());
        return 1;
    }
    std::printf("%.1f\n", mappedMs);
    return 0;
}
