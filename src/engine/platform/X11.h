#pragma once

#include <string>

struct SDL_Window;

// What an X display needs beyond what SDL does for it. Under any other video driver these do nothing.
namespace X11 {

// WM_NAME in UTF-8, as SDL already sets _NET_WM_NAME: SDL marks it Latin-1 whatever it holds, and an older taskbar,
// which reads only WM_NAME, would show the title garbled.
void NameWindow(SDL_Window& window, const std::string& title);

// From here on, the window destroyed from outside, an error that the display reports and the connection lost each end
// the game through its main loop, with its exit save, where Xlib would end the process on the spot and lose the
// player's last seconds.
void WatchDisplay(SDL_Window& window);

// Why the window is lost to the game; empty while it is not.
std::string Lost();

// Whether the connection itself is lost, so that nothing more may be asked of the display, not even to close it.
bool ConnectionLost();

}  // namespace X11
