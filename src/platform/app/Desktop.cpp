/*
 * Plays the game in an SDL window. Each turn of the loop draws what the last step left, waits for
 * the next frame's moment, translates SDL's events into the app's input, and steps the app by the
 * time that passed. Afterwards it carries the game's wishes, such as text input, back to the
 * system. Mouse and touches share one range of finger numbers, so the game sees a single kind of
 * pointer.
 */
#include "platform/app/Desktop.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <map>
#include <random>
#include <thread>

#include "platform/app/WindowSurface.h"
#include "platform/render/Renderer.h"

namespace sf {
namespace {

using Kind = InputEvent::Kind;
using SteadyClock = std::chrono::steady_clock;

// Touches are numbered from one above this, so that they never collide with the mouse.
constexpr int kMouseFinger = 0;

// A signal handler may do little more than set such a flag; the loop reads it once a turn.
volatile std::sig_atomic_t quitSignalled = 0;

// Holds the frame rate on any display.
class FramePacer {
public:
    // Waits for the next frame's moment and gives the seconds since the last.
    float Wait(int framesPerSecond, bool displayPaces) {
        const float period = 1.0f / static_cast<float>(framesPerSecond);
        // A display at the same rate does the fine timing; sleeping the whole period would miss its refresh.
        const std::chrono::duration<float> interval(displayPaces ? period * 0.98f : period);
        // Counting from the last due moment keeps small delays from adding up. After a long stall
        // the due moment is in the past, and taking the present instead prevents a burst of frames
        // to catch up.
        due_ = std::max(due_ + std::chrono::duration_cast<SteadyClock::duration>(interval), SteadyClock::now());
        std::this_thread::sleep_until(due_);

        // At 60 frames a second the period is 16.67 ms: a measured 17.5 ms is within a tenth of it
        // and is reported as 16.67, while 20 ms is reported as it is.
        const auto now = SteadyClock::now();
        const float seconds = std::chrono::duration<float>(now - std::exchange(last_, now)).count();
        // The timer's jitter would show as uneven motion.
        return std::abs(seconds - period) < period * 0.1f ? period : seconds;
    }

private:
    SteadyClock::time_point last_ = SteadyClock::now();
    SteadyClock::time_point due_ = last_;
};

class DesktopLoop {
public:
    DesktopLoop(App& app, WindowSurface& window) : app_(app), window_(window), renderer_(window) {}

    void Run() {
        while (!app_.HasQuit()) {
            Draw();
            const float seconds = pacer_.Wait(app_.TargetFrameRate(), window_.PacesAt(app_.TargetFrameRate()));
            // Polled after the wait, so that the step works with the newest input.
            for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
            if (quitSignalled) app_.Quit();
            app_.Step(seconds);
            FollowGame();
        }
    }

private:
    void Draw() {
        // The app is still stepped meanwhile. Nothing is presented then, so the pacer alone has to
        // hold the rate.
        if (window_.Minimised()) return;
        window_.Clear();
        renderer_.DrawFrame(window_.PixelSize());
        window_.Present();
    }

    void FollowGame() {
        if (app_.KeepsScreenAwake()) SDL_DisableScreenSaver();
        const bool typing = static_cast<bool>(TextField::Focused());
        // Compared with SDL's own state, so that text input is switched only when the focus has
        // changed.
        if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    // Mouse events come in window units: x = 200 in a window 800 wide is the share 0.25.
    Vec2 MousePoint(int x, int y) const { return window_.CanvasPointAt({x / window_.Size().x, y / window_.Size().y}); }

    void Translate(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                return app_.Quit();
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app_.SetForeground(false);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app_.SetForeground(true);
                return;
            // The textures went with the old device, so the renderer must not go on using them.
            case SDL_RENDER_DEVICE_RESET:
                return renderer_.ForgetTextures();
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return;
                return app_.Post({event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                                  MousePoint(event.button.x, event.button.y), kMouseFinger});
            case SDL_MOUSEMOTION:
                mouse_ = MousePoint(event.motion.x, event.motion.y);
                return app_.Post({Kind::Move, mouse_, kMouseFinger});
            case SDL_MOUSEWHEEL:
                // The wheel acts where the last motion left the mouse.
                return app_.Post({.kind = Kind::Wheel, .position = mouse_, .wheel = event.wheel.preciseY});
            case SDL_FINGERDOWN:
                return PostTouch(Kind::Press, event.tfinger);
            case SDL_FINGERMOTION:
                return PostTouch(Kind::Move, event.tfinger);
            case SDL_FINGERUP:
                return PostTouch(Kind::Release, event.tfinger);
            case SDL_TEXTINPUT:
                return app_.Post({.kind = Kind::Text, .text = event.text.text});
            case SDL_KEYDOWN:
                return PostKey(event.key);
        }
    }

    void PostTouch(Kind kind, const SDL_TouchFingerEvent& touch) {
        // A touchpad's fingers move the mouse; they are not on the screen.
        if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL's finger ids can be any number, so each touch gets the next small one for as long as
        // it lasts. The first two fingers are 1 and 2; if the first lifts and lands again, it is
        // 3.
        const auto [entry, isNew] = fingers_.try_emplace(touch.fingerId, lastFinger_ + 1);
        if (isNew) ++lastFinger_;
        app_.Post({kind, window_.CanvasPointAt({touch.x, touch.y}), entry->second});
        // Erased only after the post, which still reads the number from the entry.
        if (kind == Kind::Release) fingers_.erase(entry);
    }

    void PostKey(const SDL_KeyboardEvent& key) {
        const SDL_Keycode code = key.keysym.sym;
        // A held key goes back only once, while a held backspace goes on erasing.
        if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !key.repeat) app_.Post({Kind::Back});
        if (code == SDLK_BACKSPACE) app_.Post({Kind::Erase});
        if (code == SDLK_RETURN || code == SDLK_KP_ENTER) app_.Post({Kind::Submit});
    }

    App& app_;
    WindowSurface& window_;
    Renderer renderer_;
    FramePacer pacer_;
    Vec2 mouse_;
    std::map<SDL_FingerID, int> fingers_;
    int lastFinger_ = kMouseFinger;
};

}  // namespace

void RunOnDesktop(AppOptions options, const std::string& title, Sprite icon) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = 1; });
    // The window is declared before the app and so outlives it. The loop is a temporary that ends
    // with its statement, so its renderer is gone before either of them.
    WindowSurface window(title, icon);
    App app(std::move(options));
    DesktopLoop(app, window).Run();
}

void ShowError(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

std::uint64_t FreshSeed() {
    return std::random_device()();
}

}  // namespace sf
