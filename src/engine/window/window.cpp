/*
 * Opens an SDL window with an OpenGL ES context, and translates between SDL and the engine. `Open`
 * and `OpenOffscreen` choose hints and start SDL, then share `Create`; the destructor shuts SDL
 * down as a whole, which is why two windows can't coexist. While it is open, `PumpEvents` turns
 * the queue into calls on `Input`, with positions converted to pixels from the bottom left, and
 * `Connect` hands out functions that call SDL directly.
 */
#include "engine/window/window.h"

#include <optional>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/window/device.h"
#include "engine/window/input.h"

namespace rebloom {
namespace {

constexpr int smallestSide = 180;

std::optional<Key> KeyOf(SDL_Scancode code) {
    constexpr std::pair<SDL_Scancode, Key> namedKeys[] = {
        {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_LEFT, Key::Left},
        {SDL_SCANCODE_DOWN, Key::Down},     {SDL_SCANCODE_UP, Key::Up},
        {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
        {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},
        {SDL_SCANCODE_END, Key::End}};
    // Letters run without gaps in both enums and `Key::A` is 0, so the distance from A is the key:
    // C gives 2, which is `Key::C`.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        return static_cast<Key>(code - SDL_SCANCODE_A);
    }
    for (const auto& [namedCode, key] : namedKeys) {
        if (namedCode == code) {
            return key;
        }
    }
    return std::nullopt;
}

void FeedKey(const SDL_KeyboardEvent& event, Input& input) {
    // Scancodes name places, not letters, which keeps steering keys together in every layout. Keys
    // without a counterpart are dropped.
    if (const std::optional<Key> key = KeyOf(event.keysym.scancode)) {
        event.state == SDL_PRESSED ? input.PressKey(*key) : input.ReleaseKey(*key);
    }
}

void FeedFocus(const SDL_WindowEvent& event, Input& input) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input.SetFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
    }
}

/// Left to itself, the library would fall back to drivers that show nothing.
const char* DisplayDrivers() {
    // SDL tries the names in order, so X11 comes first even in a Wayland session.
    return SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

/// Keeps the proportions, on a screen that is too low for the size.
Vec2 FittedToScreen(Vec2 size) {
    constexpr float usableShare = 0.94f;
    SDL_Rect screen;
    const bool isKnown = SDL_GetDisplayUsableBounds(0, &screen) == 0;
    // Only the height is compared. With 900 usable rows, 540x960 is scaled by 900 * 0.94 / 960 =
    // 0.88125 and becomes 476x846, which leaves some room for the window's frame.
    return isKnown && size.y > screen.h ? glm::round(size * (screen.h * usableShare / size.y))
                                        : size;
}

std::string SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // The first locale is the most preferred. Its text is copied here because the list is freed
    // below; without a list the device's default language stands.
    std::string language = locales && locales->language ? locales->language : Device{}.language;
    SDL_free(locales);
    return language;
}

void OpenAddress(const std::string& address) {
    // SDL would also hand other kinds of address to the system, such as local files.
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        LogWarning("Not a web address: {}", address);
    } else if (SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("Can't open {}: {}", address, SDL_GetError());
    }
}

void Rumble(float strength, float seconds) {
    if (SDL_GameController* controller = SDL_GameControllerFromPlayerIndex(0)) {
        // Clamping keeps the product within 16 bits: a strength of 0.5 gives 32767, and anything
        // above 1 gives 65535. Both motors get the same value, and SDL takes the duration in
        // milliseconds.
        const auto motor = static_cast<Uint16>(Clamp01(strength) * SDL_MAX_UINT16);
        SDL_GameControllerRumble(controller, motor, motor, static_cast<Uint32>(seconds * 1000.0f));
    }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, Vec2 size, std::string& error) {
    // Lets the click that brings the window to the front reach the game as well. The driver hint
    // below has to be set before `SDL_Init`, which picks the driver.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = "there is no display to open a window on";
        // No `Window` exists yet whose destructor would do this.
        SDL_Quit();
        return nullptr;
    }
    auto opened =
        Create(title, FittedToScreen(size), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, error);
    if (opened) {
        SDL_SetWindowMinimumSize(opened->window, smallestSide, smallestSide);
        // Applies to the current context, which `Create` has just made. From here on `Swap` is
        // asked to wait for the display's refresh.
        SDL_GL_SetSwapInterval(1);
        // Controllers already plugged in are announced as added too, and `PumpEvents` opens them.
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    return opened;
}

std::unique_ptr<Window> Window::OpenOffscreen(std::string& error) {
    // At normal priority an environment variable for the driver would win over this hint.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves interrupt and termination signals to the process instead of turning them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Init(SDL_INIT_VIDEO);
    return Create({}, Vec2(1.0f), SDL_WINDOW_HIDDEN, error);
}

std::unique_ptr<Window> Window::Create(const std::string& title, Vec2 size, uint32_t flags,
                                       std::string& error) {
    // SDL reads these attributes when it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    // Made before the SDL handles, so that the early return below runs the destructor and shuts
    // SDL down. The error is copied before that happens.
    std::unique_ptr<Window> created(new Window);
    created->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                         size.y, flags | SDL_WINDOW_OPENGL);
    created->context = created->window ? SDL_GL_CreateContext(created->window) : nullptr;
    if (!created->context) {
        error = fmt::format("OpenGL ES 3.0 is missing: {}", SDL_GetError());
        return nullptr;
    }
    return created;
}

Window::~Window() {
    // The context goes while the video driver is still there; `SDL_Quit` then destroys the window.
    if (context) {
        SDL_GL_DeleteContext(context);
    }
    SDL_Quit();
}

void Window::Connect(Device& device) {
    device = {SystemLanguage(), OpenAddress, Rumble};
}

// The library reports the first finger as the left mouse button, so the two are one pointer.
bool Window::PumpEvents(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                // Leaves the rest of the queue unread and skips the resize below.
                return false;
            case SDL_MOUSEMOTION:
                input.MovePointer(ToPixels(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    const Vec2 at = ToPixels(event.button.x, event.button.y);
                    event.button.state == SDL_PRESSED ? input.PressPointer(at)
                                                      : input.ReleasePointer(at);
                }
                break;
            case SDL_MOUSEWHEEL:
                input.TurnWheel(event.wheel.preciseY);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                FeedKey(event.key, input);
                break;
            case SDL_TEXTINPUT:
                input.TypeText(event.text.text);
                break;
            case SDL_WINDOWEVENT:
                FeedFocus(event.window, input);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                // Only an opened controller can be found by its player index, as `Rumble` does.
                SDL_GameControllerOpen(event.cdevice.which);
                break;
        }
    }
    // Asked for on each call, so no resize event needs handling.
    input.Resize(PixelSize());
    return true;
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED;
}

void Window::Swap() {
    SDL_GL_SwapWindow(window);
}

Vec2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return Vec2(width, height);
}

Vec2 Window::ToPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window, &width, &height);
    // SDL counts from the top left in window units, which differ from pixels on a dense display.
    // In a 400x300 window with 800x600 pixels, (100, 50) flips to (100, 250) and scales to (200,
    // 500).
    return Vec2(x, height - y) * PixelSize() / Vec2(width, height);
}

}  // namespace rebloom
