#include "engine/platform/X11.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

namespace {

// What the handlers learn is kept in plain values. They run inside Xlib, in the middle of whatever call of SDL's met
// the fault, where the game may be half way through a step and the display may be gone: so they neither touch the
// game nor ask anything of the display, and the main loop reads these between steps and ends the game as a closed
// window would.
enum class Loss { Nothing, Destroyed, Refused };
volatile Loss loss = Loss::Nothing;
volatile bool connectionLost = false;
XErrorEvent firstRefusal{};
Window watched = 0;
Display* display = nullptr;

int OnRefusal(Display* /*display*/, XErrorEvent* error) {
    if (loss == Loss::Nothing) {
        firstRefusal = *error;
        loss = Loss::Refused;
    }
    return 0;
}

// Xlib calls this first and then the handler below, whose return leaves the connection closed to every later call
// instead of ending the process.
int OnConnectionLost(Display* /*display*/) {
    connectionLost = true;
    return 0;
}

void AfterConnectionLost(Display* /*display*/, void* /*unused*/) {
    connectionLost = true;
}

// Hears of the window's end from the display's own events, which go no further: the game has no use for them, and
// there is one for everything that happens on the display.
int OnEvent(void* /*unused*/, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT) return 1;
    const XEvent& happened = event->syswm.msg->msg.x11.event;
    if (event->syswm.msg->subsystem == SDL_SYSWM_X11 && happened.type == DestroyNotify &&
        happened.xdestroywindow.window == watched && loss == Loss::Nothing) {
        loss = Loss::Destroyed;
    }
    return 0;
}

bool OnX11(SDL_Window& window, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(&window, &info) && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace

namespace X11 {

void NameWindow(SDL_Window& window, const std::string& title) {
    SDL_SysWMinfo info;
    if (!OnX11(window, info)) return;
    Display* shown = info.info.x11.display;
    const Atom utf8 = XInternAtom(shown, "UTF8_STRING", False);
    const auto* bytes = reinterpret_cast<const unsigned char*>(title.data());
    for (const Atom name : {XA_WM_NAME, XA_WM_ICON_NAME}) {
        XChangeProperty(shown, info.info.x11.window, name, utf8, 8, PropModeReplace, bytes,
                        static_cast<int>(title.size()));
    }
    XFlush(shown);
}

void WatchDisplay(SDL_Window& window) {
    SDL_SysWMinfo info;
    if (!OnX11(window, info)) return;
    display = info.info.x11.display;
    watched = info.info.x11.window;
    // In place of SDL's own, which hands every error on to Xlib's default, and that ends the process.
    XSetErrorHandler(OnRefusal);
    XSetIOErrorHandler(OnConnectionLost);
    XSetIOErrorExitHandler(display, AfterConnectionLost, nullptr);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_SetEventFilter(OnEvent, nullptr);
}

std::string Lost() {
    if (connectionLost) return "the connection to the display was lost";
    if (loss == Loss::Destroyed) return "the window was destroyed from outside";
    if (loss != Loss::Refused) return {};
    char name[128] = "";
    XGetErrorText(display, firstRefusal.error_code, name, sizeof name);
    const std::string refused =
        fmt::format("the display refused a request ({}, request {}.{} on 0x{:x})", name, firstRefusal.request_code,
                    firstRefusal.minor_code, firstRefusal.resourceid);
    // Another program destroyed the window before SDL heard of it.
    const bool gone = firstRefusal.resourceid == watched &&
                      (firstRefusal.error_code == BadWindow || firstRefusal.error_code == BadDrawable);
    return gone ? "the window was destroyed from outside: " + refused : refused;
}

bool ConnectionLost() {
    return connectionLost;
}

}  // namespace X11
