#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

struct SDL_Window;

namespace rebloom {

class Input;
struct Device;

/// The game's window with its OpenGL ES 3.0 context. One can be open at a time.
class Window {
public:
    /// A resizable window. Null when there is no display or no OpenGL ES 3.0, which `error` tells.
    static std::unique_ptr<Window> Open(const std::string& title, Vec2 size, std::string& error);
    /// Only the context, for drawing into memory. It needs no display.
    static std::unique_ptr<Window> OpenOffscreen(std::string& error);
    ~Window();

    /// Gives the device the system's language, browser and controller, while this window is open.
    void Connect(Device& device);
    /// Feeds what the player did, and the size in pixels. False once the window is asked to close.
    bool PumpEvents(Input& input);
    bool IsMinimized() const;
    /// Shows what the renderer presented.
    void Swap();

private:
    Window() = default;
    static std::unique_ptr<Window> Create(const std::string& title, Vec2 size, uint32_t flags,
                                          std::string& error);
    Vec2 PixelSize() const;
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace rebloom
