// window_probe: starts a program on the current X display and reports, on one line, how long its
// window took to be mapped and to be painted, its resident memory once idle, and the processor
// time it used in all; then closes the window as a window manager would and exits 0 only if the
// program then exited with status 0.
//
//     window_probe [--title TEXT] [--idle-ms N] [--timeout-ms N] [--coverage F] -- PROGRAM [ARG...]
//
// It watches the root window rather than the program, so no program is changed to be measured.
// It takes the one place of a window manager on the display (bare Xvfb), in its simplest form:
// top-level windows stay children of the root, and each is mapped and configured as its program
// asks. That way the program's window is mapped only once a damage object watches it, so no
// paint is missed however the program and the probe are scheduled.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options
{
    std::string title = "Vornalt";
    int idleMs = 500;
    int timeoutMs = 20000;
    double coverage = 0.98;
    char** command = nullptr;
};

struct Probe
{
    Display* display = nullptr;
    Window root = 0;
    int damageEventBase = 0;
    pid_t pid = -1;
    pid_t owner = -1;
    int pidFd = -1;
    Window window = 0;
    Damage damage = 0;
    XserverRegion parts = 0;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> painted;
    long paintedPixels = 0;
};

[[noreturn]] void usage()
{
    std::fputs("usage: window_probe [--title TEXT] [--idle-ms N] [--timeout-ms N] [--coverage F]"
               " -- PROGRAM [ARG...]\n",
        stderr);
    std::exit(2);
}

template <typename T> T parseNumber(const char* text)
{
    T value {};
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, value);
    if (error != std::errc {} || rest != end || value < 0)
        usage();
    return value;
}

Options parseOptions(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            usage();
        const char* value = argv[++i];
        if (arg == "--title")
            options.title = value;
        else if (arg == "--idle-ms")
            options.idleMs = parseNumber<int>(value);
        else if (arg == "--timeout-ms")
            options.timeoutMs = parseNumber<int>(value);
        else if (arg == "--coverage")
            options.coverage = parseNumber<double>(value);
        else
            usage();
    }
    if (i >= argc)
        usage();
    options.command = argv + i;
    return options;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool otherManager = false;

// A window that vanishes between its event and our request on it is no fault of the probe.
int ignoreVanishedWindows(Display*, XErrorEvent* error)
{
    if (error->error_code == BadAccess && error->request_code == X_ChangeWindowAttributes)
        otherManager = true;
    else if (error->error_code != BadWindow && error->error_code != BadDrawable)
        std::fprintf(stderr, "window_probe: X error %d on request %d\n", error->error_code,
            error->request_code);
    return 0;
}

std::string windowTitle(Display* display, Window window)
{
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(
            display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data && type == utf8 && format == 8)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

std::optional<pid_t> windowPid(Display* display, Window window)
{
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<pid_t> pid;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
            &count, &after, &data)
            == Success
        && data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<const unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

pid_t parentPid(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The command name in parentheses may hold spaces: the parent follows the state after it.
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    return pid_t(std::strtol(line.c_str() + close + 4, nullptr, 10));
}

// The program's window, owned by the program or by a process it started (a wrapper script's).
std::optional<pid_t> programWindowOwner(const Probe& probe, const Options& options, Window window)
{
    if (windowTitle(probe.display, window) != options.title)
        return std::nullopt;
    const auto owner = windowPid(probe.display, window);
    if (!owner)
        return probe.pid;
    for (pid_t pid = *owner; pid > 1; pid = parentPid(pid)) {
        if (pid == probe.pid)
            return owner;
    }
    return std::nullopt;
}

// Maps the window, which its program asked for, with a damage object on it. The program cannot
// have drawn on it before (nothing drawn on an unmapped window shows), and the server's own
// painting of its background at the map is not the program's: the map and the clearing of that
// damage under a server grab let no drawing of the program in between.
void startWatching(Probe& probe, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(probe.display, window, &attributes))
        return;
    probe.window = window;
    probe.width = attributes.width;
    probe.height = attributes.height;
    probe.painted.assign(static_cast<std::size_t>(probe.width) * probe.height, 0);
    probe.damage = XDamageCreate(probe.display, window, XDamageReportNonEmpty);
    probe.parts = XFixesCreateRegion(probe.display, nullptr, 0);
    XGrabServer(probe.display);
    XMapWindow(probe.display, window);
    XDamageSubtract(probe.display, probe.damage, None, None);
    XUngrabServer(probe.display);
    XFlush(probe.display);
}

// Does for a request redirected to the probe what the server would have done without it.
bool grantRequest(Display* display, const XEvent& event)
{
    switch (event.type) {
    case MapRequest: XMapWindow(display, event.xmaprequest.window); break;
    case ConfigureRequest: {
        const XConfigureRequestEvent& request = event.xconfigurerequest;
        XWindowChanges changes {};
        changes.x = request.x;
        changes.y = request.y;
        changes.width = request.width;
        changes.height = request.height;
        changes.border_width = request.border_width;
        changes.sibling = request.above;
        changes.stack_mode = request.detail;
        XConfigureWindow(display, request.window, unsigned(request.value_mask), &changes);
        break;
    }
    case CirculateRequest:
        if (event.xcirculaterequest.place == PlaceOnTop)
            XRaiseWindow(display, event.xcirculaterequest.window);
        else
            XLowerWindow(display, event.xcirculaterequest.window);
        break;
    default: return false;
    }
    XFlush(display);
    return true;
}

void addDamage(Probe& probe)
{
    XDamageSubtract(probe.display, probe.damage, None, probe.parts);
    int count = 0;
    XRectangle* rectangles = XFixesFetchRegion(probe.display, probe.parts, &count);
    for (int i = 0; i < count; ++i) {
        const XRectangle& r = rectangles[i];
        const int left = std::max(0, int(r.x));
        const int right = std::min(probe.width, r.x + int(r.width));
        const int top = std::max(0, int(r.y));
        const int bottom = std::min(probe.height, r.y + int(r.height));
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                unsigned char& pixel = probe.painted[std::size_t(y) * probe.width + x];
                probe.paintedPixels += !pixel;
                pixel = 1;
            }
        }
    }
    if (rectangles)
        XFree(rectangles);
}

enum class Wait { Event, ProgramExited, TimedOut };

// Waits for the next X event, the program's exit or the deadline, whichever comes first.
Wait waitForEvent(Probe& probe, Clock::time_point deadline, XEvent& event)
{
    for (;;) {
        if (XPending(probe.display)) {
            XNextEvent(probe.display, &event);
            return Wait::Event;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return Wait::TimedOut;
        pollfd fds[]
            = { { ConnectionNumber(probe.display), POLLIN, 0 }, { probe.pidFd, POLLIN, 0 } };
        if (poll(fds, 2, int(left.count())) < 0 && errno != EINTR)
            return Wait::TimedOut;
        if (fds[1].revents & POLLIN)
            return Wait::ProgramExited;
    }
}

long residentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

bool acceptsDelete(Display* display, Window window, Atom deleteWindow)
{
    Atom* protocols = nullptr;
    int count = 0;
    bool found = false;
    if (XGetWMProtocols(display, window, &protocols, &count)) {
        found = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
        XFree(protocols);
    }
    return found;
}

void sendDelete(Display* display, Window window, Atom deleteWindow)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

std::string describeStatus(int status)
{
    if (WIFEXITED(status))
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return std::string("was killed by signal ") + strsignal(WTERMSIG(status));
    return "stopped";
}

int fail(Probe& probe, const std::string& what)
{
    std::fprintf(stderr, "window_probe: the program %s\n", what.c_str());
    if (probe.pid > 0) {
        kill(probe.pid, SIGKILL);
        waitpid(probe.pid, nullptr, 0);
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    Probe probe;
    probe.display = XOpenDisplay(nullptr);
    if (!probe.display) {
        std::fputs("window_probe: cannot open the X display\n", stderr);
        return 1;
    }
    int damageError = 0;
    int fixesEvent = 0;
    int fixesError = 0;
    int fixesMajor = 5;
    int fixesMinor = 0;
    int damageMajor = 1;
    int damageMinor = 1;
    if (!XFixesQueryExtension(probe.display, &fixesEvent, &fixesError)
        || !XFixesQueryVersion(probe.display, &fixesMajor, &fixesMinor)
        || !XDamageQueryExtension(probe.display, &probe.damageEventBase, &damageError)
        || !XDamageQueryVersion(probe.display, &damageMajor, &damageMinor)) {
        std::fputs("window_probe: the X server lacks the XFixes or DAMAGE extension\n", stderr);
        return 1;
    }
    XSetErrorHandler(ignoreVanishedWindows);
    probe.root = DefaultRootWindow(probe.display);
    const Atom deleteWindow = XInternAtom(probe.display, "WM_DELETE_WINDOW", False);
    // Before the program starts, so that its window can be mapped only through the probe.
    XSelectInput(probe.display, probe.root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(probe.display, False);
    if (otherManager) {
        std::fputs("window_probe: another client (a window manager?) manages this display's"
                   " windows\n",
            stderr);
        return 1;
    }
    fcntl(ConnectionNumber(probe.display), F_SETFD, FD_CLOEXEC);

    const auto start = Clock::now();
    probe.pid = fork();
    if (probe.pid < 0) {
        std::perror("window_probe: fork");
        return 1;
    }
    if (probe.pid == 0) {
        execvp(options.command[0], options.command);
        std::fprintf(
            stderr, "window_probe: cannot run %s: %s\n", options.command[0], std::strerror(errno));
        _exit(127);
    }
    // Debian 12's <sys/pidfd.h> lacks extern "C", so the wrapper cannot be linked from C++.
    probe.pidFd = int(syscall(SYS_pidfd_open, probe.pid, 0));
    if (probe.pidFd < 0)
        return fail(probe, std::string("cannot be watched: ") + std::strerror(errno));

    const auto deadline = start + std::chrono::milliseconds(options.timeoutMs);
    double mappedMs = -1;
    double paintedMs = -1;
    while (paintedMs < 0) {
        XEvent event;
        const Wait wait = waitForEvent(probe, deadline, event);
        if (wait == Wait::ProgramExited) {
            int status = 0;
            waitpid(probe.pid, &status, 0);
            probe.pid = -1;
            return fail(probe, describeStatus(status) + " before its window was painted");
        }
        if (wait == Wait::TimedOut)
            return fail(probe,
                mappedMs < 0 ? "mapped no window titled \"" + options.title + "\" in time"
                             : "did not paint its window in time");
        if (event.type == MapRequest && !probe.window && event.xmaprequest.parent == probe.root) {
            if (const auto owner = programWindowOwner(probe, options, event.xmaprequest.window)) {
                mappedMs = millisecondsSince(start);
                probe.owner = *owner;
                startWatching(probe, event.xmaprequest.window);
                continue;
            }
        }
        if (grantRequest(probe.display, event))
            continue;
        if (event.type == probe.damageEventBase + XDamageNotify
            && reinterpret_cast<XDamageNotifyEvent&>(event).damage == probe.damage) {
            addDamage(probe);
            if (double(probe.paintedPixels) >= options.coverage * probe.width * probe.height)
                paintedMs = millisecondsSince(start);
        }
    }

    const auto idleEnd = Clock::now() + std::chrono::milliseconds(options.idleMs);
    for (;;) {
        XEvent event;
        const Wait wait = waitForEvent(probe, idleEnd, event);
        if (wait == Wait::TimedOut)
            break;
        if (wait == Wait::ProgramExited) {
            int status = 0;
            waitpid(probe.pid, &status, 0);
            probe.pid = -1;
            return fail(probe, describeStatus(status) + " while idle");
        }
        if (!grantRequest(probe.display, event)
            && event.type == probe.damageEventBase + XDamageNotify)
            addDamage(probe);
    }
    const long rssKib = residentKib(probe.owner);

    if (!acceptsDelete(probe.display, probe.window, deleteWindow))
        return fail(probe, "does not accept WM_DELETE_WINDOW on its window");
    XDamageDestroy(probe.display, probe.damage);
    sendDelete(probe.display, probe.window, deleteWindow);
    const auto closeDeadline = Clock::now() + std::chrono::milliseconds(options.timeoutMs);
    pollfd exited { probe.pidFd, POLLIN, 0 };
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(closeDeadline - Clock::now());
    if (poll(&exited, 1, int(left.count())) <= 0)
        return fail(probe, "did not exit after its window was closed");
    int status = 0;
    rusage usage {};
    wait4(probe.pid, &status, 0, &usage);
    probe.pid = -1;
    XCloseDisplay(probe.display);

    // Processor time is the steadier figure on a busy machine; start-up is nearly all of it.
    const auto cpuMs
        = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    std::printf("mapped_ms=%.2f painted_ms=%.2f rss_kib=%ld cpu_ms=%.2f\n", mappedMs, paintedMs,
        rssKib, cpuMs(usage.ru_utime) + cpuMs(usage.ru_stime));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "window_probe: the program %s after its window was closed\n",
            describeStatus(status).c_str());
        return 1;
    }
    return 0;
}
