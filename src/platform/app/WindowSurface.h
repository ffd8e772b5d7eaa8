#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/Surface.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace sf {

/// A resizable desktop window that opens to fit the desktop and shows the canvas letterboxed.
class WindowSurface : public Surface {
public:
    /// Throws std::runtime_error when there is no display.
    WindowSurface(const std::string& title, Sprite icon);
    ~WindowSurface() override;

    /// The canvas point under a place given as shares of the window's width and height.
    Vec2 CanvasPointAt(Vec2 share) const;
    /// In the units of mouse events.
    Vec2 Size() const;
    /// In the window's real pixels, which may be more on a dense display.
    Vec2 PixelSize() const;
    bool Minimised() const;
    /// Presenting waits for a display that refreshes this often.
    bool PacesAt(int framesPerSecond) const;

    void Clear();
    void Present();

    void AddTexture(int width, int height) override;
    void Upload(int texture, int x, int y, const Bitmap& bitmap) override;
    void DropTextures() override;
    void Draw(int texture, const Rect& clip, std::span<const Quad> quads) override;

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    int refreshRate_ = 0;
};

}  // namespace sf
