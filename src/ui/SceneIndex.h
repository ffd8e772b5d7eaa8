#pragma once

/// Where each scene stands in the build list.
namespace sf::SceneIndex {

constexpr int kSkinChange = 1;
constexpr int kPlayField = 2;
constexpr int kDuel = 3;
constexpr int kHundredBalls = 4;
constexpr int kCoins = 5;
constexpr int kGolf = 6;
constexpr int kHideAndSeek = 7;
constexpr int kSnake = 8;
constexpr int kArcanoid = 9;

}  // namespace sf::SceneIndex
