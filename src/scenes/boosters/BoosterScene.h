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
void BuildColumnShade(FieldSlots& field, QvBooster& booster);
void BuildColourPanel(FieldSlots& field, QvBooster& booster);
void BuildSuperAimCountdown(FieldSlots& field);

Sprite BoosterIcon(BoosterKind kind);
/// Where a booster's button is across the screen while the strip stands at `stripX`.
float BoosterButtonX(BoosterKind kind, float stripX);

/// Over the field and its display, under every window.
inline constexpr int kBoosterEffectOrder = 60;
inline constexpr int kBoosterShadeOrder = 72;

}  // namespace sf
