#pragma once

#include <string>
#include <string_view>

#include "challenges/grid/SlotGrid.h"
#include "challenges/shooter/AimingScript.h"
#include "challenges/shooter/ShooterGame.h"
#include "platform/render/Sprite.h"
#include "scenes/challenges/ChallengeFrame.h"

namespace sf {

struct ShooterOptions {
    /// The game's entry in assets/tuning/challenges.json.
    std::string_view tuning;
    /// Under the field, while a shot is awaited.
    std::string hint;
    /// Unset: the player's ball skin.
    Sprite ball{};
    /// What the return button does.
    void (AimingScript::*onReturn)() = &AimingScript::ReturnBalls;
};

/// Adds the shooter with its balls, floor and return button. Call it last, so that balls are drawn over the field.
AimingScript& AddShooter(const ChallengeFrame& frame, ShooterGame& game, const ShooterOptions& options);

/// Gives the game its score label.
void AddScoreReadout(const ChallengeFrame& frame, MinigameBase& game, float x = 0);

/// Lays rows of cells from the top of the field down, so that a cell's place in its row counts from the left.
void AddSlots(Node& world, SlotGrid& grid, int firstRow, int rows);
/// Marks every other cell of the first rows, behind all else.
void AddChequers(Node& world, const SlotGrid& grid, int rows);

}  // namespace sf
