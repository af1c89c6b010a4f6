#include "engine/platform/GameWindow.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Game.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/draw/Renderer.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/StopWindow.h"
#include "engine/platform/WindowPlace.h"
#include "engine/platform/X11.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Guarded.h"
#include "engine/storage/Preferences.h"

namespace {

using Time = std::chrono::steady_clock;
constexpr std::chrono::nanoseconds kStepTime(1'000'000'000 / Clock::kStepsPerSecond);
constexpr int kMostStepsAFrame = 6;
// How long the loop sleeps at a time while the game stands still in the background, between looks at the signals.
constexpr int kAwayWaitMs = 100;
constexpr float kShareOfDisplay = 0.9f;
constexpr int kSmallestWidth = 216, kSmallestHeight = 440;

// Sound and graphics drivers chatter on stderr while they are probed.
class QuietStderr {
public:
    QuietStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStderr() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

// Whether a window could be shown: a display is named, and no driver that shows nothing was asked for.
bool DisplayNamed() {
    const auto named = [](const char* variable) {
        const char* value = SDL_getenv(variable);
        return value && *value;
    };
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver) return std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
    return named("DISPLAY") || named("WAYLAND_DISPLAY");
}

// What the system asks of a running game is asked the way a closed window asks it, so that the game ends with its exit
// save: SIGTERM and SIGINT, SIGHUP when its terminal closes, SIGQUIT, and SIGUSR1, whose sender expects the game to end
// as it would by default, and would not expect to lose the player's last seconds.
constexpr std::array kEndingSignals = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1};
volatile std::sig_atomic_t endAsked = 0;  // the signal

// One that was ignored when the game was started, as under nohup, stays ignored.
void HandleEndingSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals) {
        struct sigaction was {};
        if (sigaction(signal, nullptr, &was) == 0 && was.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
    }
}

bool OpenVideo() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Without a display SDL falls back on a driver that shows nothing, which only counts when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

// The usable bounds of each display, less the frame that the window manager puts around the window once it shows it.
std::vector<WindowPlace::Rect> RoomFor(SDL_Window& window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(&window, &top, &left, &bottom, &right);
    std::vector<WindowPlace::Rect> room;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        if (SDL_Rect usable; SDL_GetDisplayUsableBounds(display, &usable) == 0) {
            room.push_back({usable.x + left, usable.y + top, usable.w - left - right, usable.h - top - bottom});
        }
    }
    return room;
}

WindowPlace::Rect PlaceOf(SDL_Window& window) {
    WindowPlace::Rect place;
    SDL_GetWindowPosition(&window, &place.x, &place.y);
    SDL_GetWindowSize(&window, &place.width, &place.height);
    return place;
}

// Where the player left the window, within the displays as they are now.
void PlaceAt(SDL_Window& window, const WindowPlace::Rect& wanted) {
    const WindowPlace::Rect place = WindowPlace::Fit(wanted, RoomFor(window), kSmallestWidth, kSmallestHeight);
    const WindowPlace::Rect now = PlaceOf(window);
    if (now.width != place.width || now.height != place.height) SDL_SetWindowSize(&window, place.width, place.height);
    if (now.x != place.x || now.y != place.y) SDL_SetWindowPosition(&window, place.x, place.y);
}

}  // namespace

struct GameWindow::Display {
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
};

class GameWindow::Loop {
public:
    Loop(Display& display, Game& game)
        : window_(*display.window), sdl_(*display.renderer), game_(game), input_(game.Own<Input>()), renderer_(sdl_) {}

    void Run() {
        Time::time_point due = Time::now();
        while (!game_.QuitRequested()) {
            if (endAsked) End(fmt::format("SIG{} asked it to", sigabbrev_np(endAsked)));
            for (SDL_Event event; SDL_PollEvent(&event);) OnEvent(event);
            // Nothing more is drawn on a window or a display that is gone.
            if (const std::string lost = X11::Lost(); !lost.empty()) return End(lost);
            if (Away() != hushed_) {
                hushed_ = Away();
                if (Mixer* mixer = game_.Find<Mixer>()) mixer->Hush(hushed_);
            }
            if (Away()) {
                // As a phone suspends a game in the background, the game steps no time while the player can neither
                // see nor reach it, and on return goes on from where it was, with nothing caught up.
                if (!minimised_ && !hidden_) DrawIfChanged();  // a window uncovered shows its frame again
                SDL_WaitEventTimeout(nullptr, kAwayWaitMs);
                due = Time::now();
                continue;
            }
            // After a long stall the game carries on from where it was instead of racing to catch up.
            due = std::max(due, Time::now() - kMostStepsAFrame * kStepTime);
            for (const Time::time_point now = Time::now(); due <= now; due += kStepTime) game_.Step();
            FollowFocus();
            if (Time::now() - drawnAt_ + kStepTime / 2 >= frameTime_) DrawIfChanged();
            std::this_thread::sleep_until(due);
        }
    }

private:
    void End(const std::string& why) {
        if (!game_.QuitRequested()) Log::Info("The game ends: {}", why);
        game_.Quit();
    }

    Viewport WindowViewport() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(&window_, &width, &height);
        return {width, height};
    }

    // SDL reports the first finger as the mouse too.
    void OnEvent(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return End("its window was closed");
            case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
            case SDL_RENDER_DEVICE_RESET:
                renderer_.ForgetTextures();
                shown_ = {};
                return;
            case SDL_MOUSEMOTION:
                pointer_ = WindowViewport().ToCanvas({event.motion.x, event.motion.y});
                return input_.Move(pointer_);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                pointer_ = WindowViewport().ToCanvas({event.button.x, event.button.y});
                return event.button.state == SDL_PRESSED ? input_.Press(pointer_) : input_.Release(pointer_);
            case SDL_MOUSEWHEEL: return input_.Wheel(pointer_, event.wheel.preciseY);
            default:
                if (InputField* field = input_.Focused()) Guarded(&field->GetNode(), [&] { OnTyping(event, *field); });
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        shown_ = {};
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
                unfocused_ = true;
                input_.Cancel();
                return game_.NotifyFocusLost();
            case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused_ = false; return;
            case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; return;
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_RESTORED: minimised_ = false; return;
            case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; return;
            case SDL_WINDOWEVENT_SHOWN: hidden_ = false; return;
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: frameTime_ = FrameTime(); return;
            default: return;
        }
    }

    // Minimised, hidden or without the keyboard: SDL reports each change of these as an event, so the events alone
    // tell the state.
    bool Away() const { return minimised_ || hidden_ || unfocused_; }

    // The least time between frames: a frame drawn sooner after the last than the display refreshes would never be
    // seen.
    std::chrono::nanoseconds FrameTime() const {
        SDL_DisplayMode mode{};
        const std::chrono::nanoseconds refresh = SDL_GetWindowDisplayMode(&window_, &mode) == 0 && mode.refresh_rate > 0
                                                     ? std::chrono::nanoseconds(1'000'000'000 / mode.refresh_rate)
                                                     : kStepTime;
        return std::max(refresh, kStepsPerFrame * kStepTime);
    }

    void OnTyping(const SDL_Event& event, InputField& field) {
        if (event.type == SDL_TEXTINPUT) field.Type(event.text.text);
        if (event.type == SDL_TEXTEDITING) field.Compose(event.edit.text);
        if (event.type != SDL_KEYDOWN) return;
        const SDL_Keysym& key = event.key.keysym;
        if (key.sym == SDLK_BACKSPACE) field.Backspace();
        if (key.sym == SDLK_RETURN || key.sym == SDLK_ESCAPE) input_.Focus(nullptr);
        if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
            const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
            field.Type(pasted.get());
        }
    }

    // The input method is on only while a field has the keyboard, and opens its candidates beside that field.
    void FollowFocus() {
        const InputField* field = input_.Focused();
        if (field) {
            const SDL_Rect area = WindowViewport().ToOutput(field->GetNode().CanvasRect());
            SDL_SetTextInputRect(&area);
        }
        if (field && !SDL_IsTextInputActive()) SDL_StartTextInput();
        if (!field && SDL_IsTextInputActive()) SDL_StopTextInput();
    }

    void DrawIfChanged() {
        DrawList frame = DrawList::Of(game_.Root());
        if (frame == shown_) return;
        renderer_.Draw(frame);
        SDL_RenderPresent(&sdl_);
        shown_ = std::move(frame);
        drawnAt_ = Time::now();
    }

    SDL_Window& window_;
    SDL_Renderer& sdl_;
    Game& game_;
    Input& input_;
    Renderer renderer_;
    DrawList shown_;
    Time::time_point drawnAt_{};
    std::chrono::nanoseconds frameTime_ = FrameTime();
    bool minimised_ = false, hidden_ = false, unfocused_ = false, hushed_ = false;
    Vec2 pointer_{};
};

GameWindow::GameWindow(const std::string& title) : display_(std::make_unique<Display>()) {
    const QuietStderr quiet;
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!OpenVideo()) {
        throw FatalError("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)", Fault::Other);
    }

    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Vec2 size = kCanvasSize * std::min(1.f, Viewport(usable.w, usable.h).scale * kShareOfDisplay);
    display_->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            static_cast<int>(size.x), static_cast<int>(size.y),
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (display_->window) display_->renderer.reset(SDL_CreateRenderer(display_->window.get(), -1, 0));
    if (!display_->renderer) {
        throw FatalError(std::string("the window cannot be opened: ") + SDL_GetError(), Fault::Other);
    }
    SDL_SetWindowMinimumSize(display_->window.get(), kSmallestWidth, kSmallestHeight);
    X11::NameWindow(*display_->window, title);
    X11::WatchDisplay(*display_->window);
    // After the video, which puts handlers of SDL's own on two of them.
    HandleEndingSignals([](int signal) { endAsked = signal; });
}

GameWindow::~GameWindow() {
    // A window or a display that is gone has nothing left to close: asking would only meet more errors, or a
    // connection that is shut.
    if (X11::Lost().empty()) {
        display_.reset();
        SDL_Quit();
    } else {
        (void)display_->renderer.release();
        (void)display_->window.release();
    }
    HandleEndingSignals(SIG_DFL);
}

void GameWindow::Run(Game& game) {
    game.Own<Desktop>().attached = true;
    {
        const QuietStderr quiet;
        if (auto mixer = Mixer::Open()) game.Adopt(std::move(mixer));
    }
    SDL_Window& window = *display_->window;
    const std::string kept = game.Prefs().GetString(WindowPlace::kKey);
    // At the first start, where it was made.
    const WindowPlace::Rect wanted = WindowPlace::Read(kept).value_or(PlaceOf(window));
    PlaceAt(window, wanted);
    SDL_ShowWindow(&window);
    // A window manager takes the place of a window that it has not framed yet for the place of its frame, which would
    // move the window down by its title bar at every start. SDL shows a window once it is framed, and then knows the
    // frame, so the window is placed again.
    SDL_PumpEvents();
    PlaceAt(window, wanted);
    auto loop = std::make_unique<Loop>(*display_, game);
    loop->Run();
    // Its textures are the display's, which may be gone, and freeing them could fail before the exit save is made.
    if (!X11::Lost().empty()) (void)loop.release();
    loop.reset();
    // Before the exit save, which the game makes once this returns. SDL keeps the last place that the display told.
    if (const std::string left = WindowPlace::Write(PlaceOf(window)); left != kept) {
        game.Prefs().SetString(WindowPlace::kKey, left);
    }
}

void GameWindow::Post(News news) const {
    SDL_Event event{};
    if (news == News::Closed) {
        event.type = SDL_QUIT;
    } else {
        constexpr std::array kEvents = {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED,
                                        SDL_WINDOWEVENT_MINIMIZED,  SDL_WINDOWEVENT_RESTORED,
                                        SDL_WINDOWEVENT_HIDDEN,     SDL_WINDOWEVENT_SHOWN};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = SDL_GetWindowID(display_->window.get());
        event.window.event = kEvents.at(static_cast<size_t>(news));
    }
    // A round of polling ends at a mark that SDL leaves in the queue, and news behind an old one would wait a round.
    SDL_FlushEvent(SDL_POLLSENTINEL);
    SDL_PushEvent(&event);
}

void ShowFatalError(const StopNotice& notice) {
    if (!DisplayNamed()) return;
    const QuietStderr quiet;
    // The game's own window reads right whatever fonts the display has. SDL's box draws with the display's core fonts,
    // which may be none at all or lack Chinese: it stands in only when the game's fonts are what is missing.
    const auto show = [&] {
        if (!ShowStopWindow(notice)) {
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, notice.title.c_str(), notice.Whole().c_str(), nullptr);
        }
    };
    // Nothing of the game's window may be shared with the child, which opens a display of its own.
    SDL_Quit();
    // Neither window may stay on the screen if this process is ended while it waits, and SDL shows its box from a
    // child process of its own. So either is shown from a child of ours in a process group of its own, which the
    // system tells when this process ends, however it ends, and which then takes SDL's child with it.
    HandleEndingSignals(SIG_DFL);
    const pid_t parent = getpid();
    const pid_t box = fork();
    if (box < 0) return show();
    if (box == 0) {
        setpgid(0, 0);
        std::signal(SIGTERM, [](int) { kill(0, SIGKILL); });
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) kill(0, SIGKILL);
        show();
        _exit(0);
    }
    int status = 0;
    while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
    }
}
