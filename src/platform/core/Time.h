#pragma once

#include <cstdint>

namespace sf {

/// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

/// The frame's time. For the date, see `DateTime::Now`.
namespace Time {

/// The longest physics step, and the length of a frame at the target rate.
constexpr float kFixedStep = 1.0f / 60;
constexpr float kLongestFrame = 0.1f;

/// Seconds that this frame lasts.
float Delta(Clock clock = Clock::Game);
/// Seconds since the run began.
double Elapsed(Clock clock = Clock::Game);
std::int64_t Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// Holds game time still, whatever the scale, for something that covers the whole game. Calls must pair.
void Freeze();
void Thaw();

/// Begins a frame; the application's to call.
void Advance(float realSeconds);

}  // namespace Time
}  // namespace sf
