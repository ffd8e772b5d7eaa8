/*
 * Keeps a game and a real timeline, which `Advance` moves together once a frame. The getters read
 * what that call left, so a new scale or freeze shows in the game's delta only after the next one.
 * All of it sits in one run static and starts afresh with the others.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/RunStatic.h"

namespace sf::Time {
namespace {

struct Timeline {
    float delta = 0;
    double elapsed = 0;

    void Advance(float seconds) {
        delta = seconds;
        elapsed += seconds;
    }
};

struct State {
    Timeline game;
    Timeline real;
    std::int64_t frame = 0;
    float scale = 1;
    int freezes = 0;
};

RunStatic<State> state;

const Timeline& Of(Clock clock) {
    return clock == Clock::Game ? state->game : state->real;
}

}  // namespace

float Delta(Clock clock) {
    return Of(clock).delta;
}

double Elapsed(Clock clock) {
    return Of(clock).elapsed;
}

std::int64_t Frame() {
    return state->frame;
}

float Scale() {
    return state->scale;
}

void SetScale(float scale) {
    // A negative scale becomes 0, so game time cannot run backwards.
    state->scale = std::max(scale, 0.0f);
}

void Freeze() {
    ++state->freezes;
}

void Thaw() {
    // A surplus call stops at zero and cannot cancel a later `Freeze`.
    state->freezes = std::max(state->freezes - 1, 0);
}

void Advance(float realSeconds) {
    // With a scale of 2, a frame of 0.5 s counts as 0.1 s real and 0.2 s game.
    const float seconds = std::clamp(realSeconds, 0.0f, kLongestFrame);
    ++state->frame;
    state->real.Advance(seconds);
    state->game.Advance(state->freezes > 0 ? 0 : seconds * state->scale);
}

}  // namespace sf::Time
