#include <cstdlib>
#include <memory>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "engine/platform/GameWindow.h"

namespace {

// Whether `window` carries `property` as one number, and which.
bool NumberOf(Display& x, Window window, Atom property, long& number) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(&x, window, property, 0, 1, False, AnyPropertyType, &type, &format, &count, &left, &data) !=
        Success) {
        return false;
    }
    const bool found = data && format == 32 && count == 1;
    if (found) number = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return found;
}

// The windows that the window manager keeps for `process`: those with its number and a state of the manager's. A
// manager puts its frame round each, so they lie a level or two below the root.
void Raise(Display& x, Window window, int depth, long process, Atom pid, Atom managed, Atom active) {
    long owner = 0, state = 0;
    if (NumberOf(x, window, pid, owner) && owner == process && NumberOf(x, window, managed, state)) {
        XEvent ask{};
        ask.xclient.type = ClientMessage;
        ask.xclient.window = window;
        ask.xclient.message_type = active;
        ask.xclient.format = 32;
        ask.xclient.data.l[0] = 2;  // asked for by the player, as from a taskbar, which no manager refuses
        ask.xclient.data.l[1] = CurrentTime;
        XSendEvent(&x, DefaultRootWindow(&x), False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
        return;
    }
    Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    if (depth == 0 || !XQueryTree(&x, window, &root, &parent, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) Raise(x, children[i], depth - 1, process, pid, managed, active);
    if (children) XFree(children);
}

}  // namespace

void RaiseWindowsOf(int process) {
    const char* named = std::getenv("DISPLAY");
    if (process <= 0 || !named || !*named) return;
    const std::unique_ptr<Display, int (*)(Display*)> x(XOpenDisplay(nullptr), XCloseDisplay);
    if (!x) return;
    const Atom pid = XInternAtom(x.get(), "_NET_WM_PID", True), managed = XInternAtom(x.get(), "WM_STATE", True);
    if (pid == None || managed == None) return;
    // A window that goes away while it is looked at is no fault: the default handler would end the program.
    const auto was = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    Raise(*x, DefaultRootWindow(x.get()), 3, process, pid, managed, XInternAtom(x.get(), "_NET_ACTIVE_WINDOW", False));
    XSync(x.get(), False);
    XSetErrorHandler(was);
}
