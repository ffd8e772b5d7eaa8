#pragma once

#include <string>

#include "platform/app/App.h"
#include "platform/render/Sprite.h"

namespace sf {

/// Plays one run in a window, until the game quits, the window is closed, or SIGINT or SIGTERM arrives.
void RunOnDesktop(AppOptions options, const std::string& title, Sprite icon);

/// Shows a failure that stops the game in a window of its own, and waits for the player to close it. Without a
/// display it shows nothing.
void ShowError(const std::string& title, const std::string& message);

/// A seed that differs from run to run.
std::uint64_t FreshSeed();

}  // namespace sf
