#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bricks/Breakable.h"

namespace sf {

class Image;
class Qv_Infected_Brick;
class Qv_X2X3_Help_Object;

/// The nearest whole quarter turns of a triangle, from 0 to 3.
int QuarterTurns(float degrees);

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
    /// The colour that is shown; and the working value that decides when it changes.
    int colorBrickIndex = 0;
    int currentBrickIndex = 0;
    /// The colours of the splinters that each colour breaks into.
    std::array<std::vector<Rgba>, kColours> shardColours;

    bool isTriangle = false;
    float triangleRotation = 0;

    bool isX2Brick = false;
    bool isX3Brick = false;
    bool isX2X3Horizontal = true;
    /// Child i of a container shows colour i. Only a long brick makes its copy.
    Template X2ContainerColors, X3ContainerColors;
    Handle<Node> X2ContainerColorsInstance, X3ContainerColorsInstance;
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
    /// These show the barriers that `protectionCode` names.
    void SetSides();
    void SetSidesTriangle();
    /// Makes the colours invisible, for glass.
    void TurnOffClassicSprites();
    /// Gives the brick an overlay, unless it has one.
    void Infect(int count, int row, int column);

    void GetHit() { TakeHits(1); }
    void GetDoubleHit() { TakeHits(2); }
    /// Freezes the brick at 1.
    void IceBallHit();
    /// Breaks the brick, unless an infection takes the hit.
    void FireBallHit();
    /// Halves the count and adds one for the hit that is to follow.
    void ReduceHitAmount();
    /// Breaks the brick with one hit, whatever its count or infection.
    void SetToOneAndHit();
    /// Breaks the brick at once; it acts only once.
    void ObjectDestroy();

    /// Flips a switch brick between solid and open.
    void TriggerTransparency();
    void SetPoison();
    /// The poison's bite after a turn.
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
    Node& AddColours(const Template& container, ColourSet& set);
    void SetHelpObjPosition(Cell cell);
    void ShowBarriers();
    void TakeHits(int hits);
    void FollowCountWithColour();
    void HitOverlay();
    static Routine FadeInInfection(Handle<Node> picture);
    void PoisonEffect();
    void PayBag();
    Routine DestroyTransformFx();

    std::vector<Handle<Collider>> helperColliders_;
};

}  // namespace sf
