#pragma once

namespace sf::Application {

/// An orderly quit at the end of this frame.
void Quit();
void SetTargetFrameRate(int framesPerSecond);
/// Keeps the screen from dimming while the game runs.
void KeepScreenAwake();

}  // namespace sf::Application
