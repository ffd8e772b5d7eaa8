#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "playfield/boosters/QvBooster.h"
#include "scenes/kit/Kit.h"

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
/// The lower-case name that its controls carry, as in "booster.last_row".
std::string_view BoosterName(BoosterKind kind);
Colour BoosterColour(BoosterKind kind);
/// The four boosters that the store sells, fading in and out in turn.
void AddBoosterShowcase(Node& parent, Vec2 at, float size);
/// Where a booster's button is across the screen while the strip stands at `stripX`.
float BoosterButtonX(BoosterKind kind, float stripX);

/// The boosters that are sold five at a time, in the order of their shelves.
inline constexpr std::array kPackedBoosters{BoosterKind::Decrease, BoosterKind::LastRow, BoosterKind::PlusBalls,
                                            BoosterKind::Column};
/// A pack on a shelf: the booster's art, what it does, how many the player has, and a price button.
struct PackCard {
    Node& graphic;
    kit::SlabButton& buy;
};
/// The card of the pack at `shelf` of `kPackedBoosters`, two shelves to a row around `centre`.
PackCard AddPackCard(Node& parent, int shelf, Vec2 centre, float width, std::string control, int price, int count);
/// The window beside the bar that sells the packs in a level.
void BuildPackWindow(FieldSlots& field);

}  // namespace sf
