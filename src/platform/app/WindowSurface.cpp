/*
 * Opens the game's window through SDL and draws batches of textured quads in it. A frame is Clear,
 * then the Draw calls, then Present. Textures go by their index in the order of AddTexture, and
 * after DropTextures the count starts again at 0. Mouse places are in window units and drawing is
 * in pixels; shares of the window's size lead from either to canvas points, whose origin is the
 * centre with y upwards.
 */
#include "platform/app/WindowSurface.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/render/Rasteriser.h"
#include "platform/scene/Camera.h"

namespace sf {
namespace {

constexpr float kShareOfDesktop = 0.92f;
constexpr Vec2 kSmallestWindow = kCanvasSize / 5;
constexpr int kIconSize = 128;
constexpr int kPixelBytes = sizeof(Pixel);

// SDL keeps only its latest error, so call this straight after the call that failed.
[[noreturn]] void Refuse(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void StartVideo() {
    // The hints have to be set before the video starts. This one leaves SIGINT and SIGTERM to the
    // handlers of RunOnDesktop. Among the others, the click that focuses the window also counts as
    // a press, and a touch does not arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Left to itself, SDL falls back on a display that nobody can see.
    const bool hasDisplay = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    // The default priority lets an SDL_VIDEODRIVER from the environment win, and the test below
    // accepts such a choice even without a display. With Wayland present, X11 is still tried
    // first.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    if ((!hasDisplay && !SDL_getenv("SDL_VIDEODRIVER")) || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error("there is no display to open the game's window on");
    }
}

float ScaleToFit(Vec2 room) {
    // The smaller ratio keeps the whole canvas visible: room for twice its width and three times
    // its height gives 2, with bars above and below.
    return std::min(room.x / kCanvasSize.x, room.y / kCanvasSize.y);
}

void SetIcon(SDL_Window* window, Sprite icon) {
    Bitmap bitmap = RasterisePicture(icon.Info(), kIconSize);
    // The surface borrows the bitmap's pixels without copying them, so the bitmap must live until
    // the surface is freed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                              bitmap.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

SDL_Color ToSdl(Rgba colour) {
    // The half rounds to the nearest instead of down: 0.5 becomes 128, and 1 stays at 255.
    const auto byte = [](float channel) { return static_cast<Uint8>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)};
}

}  // namespace

WindowSurface::WindowSurface(const std::string& title, Sprite icon) {
    StartVideo();
    // This size stands if SDL cannot tell the desktop's bounds.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The cap of 1 keeps a large desktop from stretching the window beyond the canvas's own size.
    const Vec2 size = kCanvasSize * std::min(ScaleToFit(Vec2{desktop.w, desktop.h} * kShareOfDesktop), 1.0f);
    // Created hidden, and shown only when the renderer and the icon are ready.
    window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) Refuse("the window cannot be opened");
    SDL_SetWindowMinimumSize(window_, static_cast<int>(kSmallestWindow.x), static_cast<int>(kSmallestWindow.y));

    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) Refuse("the window cannot be drawn in");
    // If the display's mode cannot be read, the rate stays 0.
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(0, &mode) == 0) refreshRate_ = mode.refresh_rate;
    SetIcon(window_, icon);
    SDL_ShowWindow(window_);
}

WindowSurface::~WindowSurface() {
    // The renderer goes before the window it draws in, and takes its remaining textures with it.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 WindowSurface::PixelSize() const {
    // Starting from 1 rather than 0 keeps the divisions by this size finite if SDL fills in
    // nothing.
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
}

Vec2 WindowSurface::Size() const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

Vec2 WindowSurface::CanvasPointAt(Vec2 share) const {
    // Measures from the centre in pixels, turns y upwards and undoes the letterbox scale. With
    // pixels at twice the canvas size, a share of 0.75 across is 0.25 * 2 / 2, a quarter of the
    // canvas's width right of the centre. A point on the bars lies outside the canvas.
    return (share - Vec2{0.5f, 0.5f}) * PixelSize() * Vec2{1, -1} / ScaleToFit(PixelSize());
}

bool WindowSurface::Minimised() const {
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

bool WindowSurface::PacesAt(int framesPerSecond) const {
    // The tolerance is there because a 59.94 Hz display may report 59, which still paces 60
    // frames.
    return !Minimised() && std::abs(refreshRate_ - framesPerSecond) <= 1;
}

void WindowSurface::Clear() {
    // The last Draw of the frame before leaves its clip set.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 8, 6, 26, 255);
    SDL_RenderClear(renderer_);
}

void WindowSurface::Present() {
    SDL_RenderPresent(renderer_);
}

void WindowSurface::AddTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) Refuse("a texture cannot be made");
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    textures_.push_back(texture);
}

void WindowSurface::Upload(int texture, int x, int y, const Bitmap& bitmap) {
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(textures_[texture], &area, bitmap.pixels.data(), bitmap.width * kPixelBytes);
}

void WindowSurface::DropTextures() {
    // The list is emptied by the exchange, so no index can reach a destroyed texture.
    for (SDL_Texture* texture : std::exchange(textures_, {})) SDL_DestroyTexture(texture);
}

void WindowSurface::Draw(int texture, const Rect& clip, std::span<const Quad> quads) {
    int width = 1, height = 1;
    SDL_QueryTexture(textures_[texture], nullptr, nullptr, &width, &height);
    const Vec2 perTexel{1.0f / width, 1.0f / height};

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(quads.size() * 4);
    indices.reserve(quads.size() * 6);
    for (const Quad& quad : quads) {
        // Two triangles share four corners. The indices must be added before the quad's vertices,
        // while the size is still the number of its first corner: the second quad gives 4, 5, 6,
        // 4, 6, 7.
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(vertices.size()) + corner);
        for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
            const Vec2 place = quad.place.Point(corner);
            // SDL wants texture places as shares: texel 64 of a texture 256 wide is 0.25.
            const Vec2 source = (quad.source.min + quad.source.Size() * corner) * perTexel;
            vertices.push_back({{place.x, place.y}, ToSdl(quad.colour), {source.x, source.y}});
        }
    }
    const SDL_Rect scissor{static_cast<int>(clip.min.x), static_cast<int>(clip.min.y), static_cast<int>(clip.Size().x),
                           static_cast<int>(clip.Size().y)};
    SDL_RenderSetClipRect(renderer_, &scissor);
    SDL_RenderGeometry(renderer_, textures_[texture], vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

}  // namespace sf
