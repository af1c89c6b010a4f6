#pragma once

#include <memory>
#include <string>

#include "engine/platform/StopWindow.h"

class Game;

// The window on the player's display, and the loop that plays the game in it.
class GameWindow {
public:
    // Throws FatalError when there is no display.
    explicit GameWindow(const std::string& title);
    ~GameWindow();

    // Until the player closes it or the game asks to quit.
    void Run(Game& game);

    // What the system tells a window of itself.
    enum class News { FocusLost, FocusGained, Minimised, Restored, Hidden, Shown, Closed };
    // Queues news as the system would, so that Run hears it in its turn; from any thread.
    void Post(News news) const;

private:
    class Loop;
    struct Display;
    std::unique_ptr<Display> display_;
};

// Shows a fault that stops the game in a window of its own, for a player who started it from a menu and so sees no
// terminal. Returns once it is closed, and at once where there is no display.
void ShowFatalError(const StopNotice& notice);

// Asks the desktop to bring the windows of another process of the game to the front, as a taskbar does, and to restore
// them if they were minimised. Only X11 lets one program ask that for another's window; elsewhere it does nothing.
void RaiseWindowsOf(int process);
