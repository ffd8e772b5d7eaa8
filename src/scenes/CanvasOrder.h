#pragma once

/// The sorting orders of the interface, back to front. The world and the play field's own display lie below them all.
namespace sf::CanvasOrder {

constexpr int kMenuSky = 99;
constexpr int kMenuScreen = 100;
constexpr int kDimLayer = 200;
constexpr int kFieldWindows = 300;
constexpr int kMenuWindows = 400;
constexpr int kMenuOverlays = 450;
constexpr int kMessageBox = 500;
constexpr int kClickBlocker = 600;
constexpr int kLoadingCover = 700;
constexpr int kAdverts = 800;
constexpr int kSplash = 900;

}  // namespace sf::CanvasOrder
