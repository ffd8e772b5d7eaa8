/*
 * Maps a brick type to a template, which is a name paired with the function that fills the new
 * node, and stocks the grid's samples from that map. `BuildCellTemplates` runs through the type
 * values and asks `CellTemplate` for each; an empty answer leaves the type without a sample. The
 * metal block stands outside this map and has a function of its own.
 */
#include "scenes/bricks/CellTemplates.h"

#include "playfield/QvGrid.h"
#include "scenes/bricks/FieldItems.h"
#include "scenes/bricks/NumberedBricks.h"
#include "scenes/bricks/SpecialBricks.h"
#include "scenes/field/FieldSlots.h"
#include "scenes/gifts/GiftTemplate.h"

namespace sf {

// The names of the special bricks and items are stored as the keys of their first sighting.
Template CellTemplate(QvLevel::brickTypes kind) {
    using enum QvLevel::brickTypes;
    // The name comes from the kind and not from the builder, so `Square` and `SwitchSquare` share
    // `BuildSquareBrick` yet are each named after their own kind.
    const auto named = [kind](void (*build)(Node&)) { return Template{std::string(BrickTypeName(kind)), build}; };
    switch (kind) {
        case Square:
        case Protected:
        case SwitchSquare:
        case BagSquare:
            return named(BuildSquareBrick);
        case Triangle:
        case ProtectedTriangle:
        case SwitchTriangle:
            return named(BuildTriangleBrick);
        case GlassSquare:
            return named(BuildGlassSquare);
        case GlassTriangle:
            return named(BuildGlassTriangle);
        case Laser:
            return named(BuildLaser);
        case PlusBall:
            return named(BuildPlusBall);
        case AngleChanger:
            return named(BuildAngleChanger);
        case BombBrick:
            return named(BuildBomb);
        case Firework:
            return named(BuildFirework);
        case Toxic:
            return named(BuildToxicBrick);
        case Gas:
            return named(BuildGasBrick);
        case Portal:
            return named(BuildPortal);
        case FirePortal:
            return named(BuildFirePortal);
        case IcePortal:
            return named(BuildIcePortal);
        case Monster:
            return named(BuildMonster);
        case Bricklop:
            return named(BuildBricklop);
        case BlackHoleAlienInvasion:
            return named(BuildBlackHole);
        case AlienBrick:
            return named(BuildAlien);
        case JumperBrick:
            return named(BuildJumper);
        case Gift:
            return GiftTemplate();
        case None:
        case BlackHole:
        case BagTriangle:
            break;
    }
    return {};
}

Template MetalBlockTemplate() {
    return {"MetalBlock", BuildMetalBlock};
}

void BuildCellTemplates(FieldSlots& field) {
    for (int value = 0; value < QvLevel::kBrickTypeCount; ++value) {
        const auto kind = static_cast<QvLevel::brickTypes>(value);
        // Kinds with an empty template, such as `None`, are skipped, so a sample's place in the
        // list need not equal its kind's value; the kind is stored beside it for that reason.
        // Samples are appended, so a second call would add them all again.
        if (Template sample = CellTemplate(kind)) field.grid.brickSamples.push_back({kind, std::move(sample)});
    }
}

}  // namespace sf
