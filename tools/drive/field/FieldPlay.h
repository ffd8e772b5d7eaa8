#pragma once

#include "drive/Driver.h"
#include "drive/field/Players.h"

namespace sf {

enum class FieldState { None, Preparing, Ready, Busy, Won, Lost };

FieldState CurrentFieldState();
/// "none", "preparing" and so on.
std::string_view NameOf(FieldState state);

/// Runs until the menu is up, closing the pop-ups that greet the player there.
void ReachMap(Driver& driver);
/// The same from the splash, as a player who has seen every first-time hint.
void ReachMapWithoutHints(Driver& driver);
/// From the menu, starts a level as its button would, locked or not, once its windows are dismissed. Levels count
/// from 1.
void StartRegularLevel(Driver& driver, int number);
void StartEventLevel(Driver& driver, int number);

/// Runs until a shot can be taken or the level has ended, closing the windows that come between.
FieldState AwaitTurn(Driver& driver);
/// Presses the play area and aims, in degrees counter-clockwise from straight up; `Driver::Release` then shoots.
void HoldAim(Driver& driver, float aim);
void Shoot(Driver& driver, float aim);

struct LevelResult {
    bool won = false;
    int stars = 0;
    int turns = 0;
    int points = 0;
    /// Of real time, with none spent on thought.
    double seconds = 0;
};

/// Plays the current level through the pointer, until the first window after its end is up.
LevelResult Autoplay(Driver& driver, const Player& player = CarefulPlayer());

}  // namespace sf
