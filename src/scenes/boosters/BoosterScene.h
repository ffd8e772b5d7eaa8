#pragma once

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "playfield/boosters/QvBooster.h"

namespace sf {

struct FieldSlots;

/// The booster bar with all eight boosters' effects.
void BuildBoosters(FieldSlots& field);

/// The parts of `BuildBoosters`.
void BuildBoosterBar(FieldSlots& field, QvBooster& booster);
void BuildBoosterEffects(QvBooster& booster);
void BuildBoosterChoices(QvBooster& booster);
void BuildSuperAimCountdown(FieldSlots& field);

Sprite BoosterIcon(BoosterKind kind);
/// The four boosters that the store sells, fading in and out in turn.
void AddBoosterShowcase(Node& parent, Vec2 at, float size);
/// Where a booster's button is across the screen while the strip stands at `stripX`.
float BoosterButtonX(BoosterKind kind, float stripX);

}  // namespace sf
