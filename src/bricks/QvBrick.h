#pragma once

#include <array>
#include <string>

#include "bricks/Breakable.h"

namespace sf {

class Image;
class Qv_Infected_Brick;
class Qv_X2X3_Help_Object;

/// The numbered brick, in all its variants.
class QvBrick : public Breakable {
public:
    /// Purple, green, red, yellow, blue.
    static constexpr int kColours = 5;
    using ColourSet = std::array<Handle<Image>, kColours>;
    static constexpr std::string_view kTag = "brick";

    struct ProtectionSides {
        Handle<Node> left, right, top, bottom;
    };

    ColourSet colorBlocks, colorBlocksX2, colorBlocksX3;
    int colorBrickIndex = 0;
    /// The colours of the splinters that each colour breaks into.
    std::array<std::vector<Rgba>, kColours> shardColours;

    bool isTriangle = false;
    float triangleRotation = 0;

    bool isX2Brick = false;
    bool isX3Brick = false;
    bool isX2X3Horizontal = true;
    Handle<Node> glowX2, glowX3;
    /// Each takes the place of `iceBallEffect` on a brick of its length.
    Handle<Node> frozenX2, frozenX3;
    Template X2X3_Help_Obj;
    Handle<Qv_X2X3_Help_Object> helper_instance;

    /// Any of the letters L, R, T and B.
    std::string protectionCode;
    Handle<Node> protectionSidesHolder;
    ProtectionSides protectionSides;

    bool isSwitch = false;
    /// A switch brick is solid while this is set.
    bool visible = true;
    Handle<Node> visibilityEffect;
    Rgba transparentBrick = Rgba{}.WithAlpha(0.5f);

    bool isGlass = false;
    Handle<Node> glassImage;

    bool isBag = false;
    Handle<Node> bagImage;

    bool poisoned = false;
    int poisonDecreaseAmount = 0;
    Handle<Node> poisonImage;

    /// Hits go to the overlay; and the brick has one.
    bool isInfected = false;
    bool infected = false;
    int infectionHitAmount = 0;
    Template infectedBrick;
    Handle<Qv_Infected_Brick> infectedBrickScript;

    /// Picked by a special brick: plain and strong balls leave it alone.
    bool boosterReserved = false;
    /// The frozen look; and the frost that the ice ball skin leaves.
    Handle<Node> iceBallEffect;
    Handle<Node> iceBrick;

    Handle<ParticleEffect> particles, fireParticles, glassParticle, coinsParticle, blackHoleParticle;

    /// Shows the colour that goes with the count; a double or triple brick also takes the cells that it spans.
    void SetColorAndSize(bool x2, bool x3);
    void SetSides();
    void SetSidesTriangle();
    void TurnOffClassicSprites();
    void Infect(int count, int row, int column);

    void GetHit() { TakeHits(1); }
    void GetDoubleHit() { TakeHits(2); }
    void IceBallHit();
    void FireBallHit();
    /// Halves the count and adds one for the hit that is to follow.
    void ReduceHitAmount();
    /// Breaks the brick with one hit, whatever its count or infection.
    void SetToOneAndHit();
    void ObjectDestroy();

    void TriggerTransparency();
    void SetPoison();
    void PoisonAffect();

    void ShakeSlight();
    void ShakeSlightBooster(float seconds);
    void ShakeStrong();

    bool IsFrozen() const { return iceBallEffect->ActiveSelf(); }
    /// Whether balls meet the brick, its barriers and the further cells that it spans.
    void SetSolid(bool solid);

    void OnStart() override;
    void OnContact(const Contact& contact) override;

private:
    Handle<Node> ActiveGlow() const override;
    const ColourSet& ActiveColours() const;
    void ShowColour();
    bool Span(int length);
    void SetHelpObjPosition(Cell cell);
    void ShowBarriers();
    void TakeHits(int hits);
    void HitOverlay();
    void PayBag();
    Routine DestroyTransformFx();

    std::vector<Handle<Collider>> helperColliders_;
};

}  // namespace sf
