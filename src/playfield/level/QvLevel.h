#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sf {

/// One level of the main mode as authored. The game plays a private copy; LevelFile.h reads it from text.
struct QvLevel {
    enum class laserTypes { Vertical, Horizontal, Both };
    enum class bombTypes { Vertical, Horizontal, Both, Square };
    enum class brickTypes {
        None,
        Square,
        Triangle,
        Laser,
        PlusBall,
        AngleChanger,
        BombBrick,
        Firework,
        BlackHole,
        Toxic,
        Gas,
        Portal,
        GlassSquare,
        GlassTriangle,
        Protected,
        SwitchSquare,
        BagSquare,
        ProtectedTriangle,
        SwitchTriangle,
        BagTriangle,
        FirePortal,
        IcePortal,
        Monster,
        Gift,
        Bricklop,
        BlackHoleAlienInvasion,
        AlienBrick,
        JumperBrick,
    };
    static constexpr int kBrickTypeCount = static_cast<int>(brickTypes::JumperBrick) + 1;

    /// What one cell holds.
    struct GameGridSlot {
        std::string order;  // The column, from 1.
        brickTypes brickType = brickTypes::None;
        int hitAmount = 0;  // The count as entered; the field is built from the kind's own count.
        int squareHitAmount = 0;
        int TriangleHitAmount = 0;
        bool isX2Brick = false;
        bool isX3Brick = false;
        float triangleRotation = 0;  // Degrees anticlockwise; at 0 the right angle is at the top left.
        laserTypes laserType = laserTypes::Vertical;
        bombTypes bombType = bombTypes::Vertical;
        int bombHitAmount = 0;
        int fireworkAmount = 0;
        int toxicAmount = 0;
        int gasAmount = 0;
        std::string protectionSides;  // Any of the letters L, R, T and B.
        std::string PortalCode;
        bool isExitPortal = false;
        bool monsterLooksRight = false;
        bool bricklopLooksRight = false;
        bool infectedBrick = false;
        int infectionHitAmount = 0;
        int monsterHitAmount = 0;
        int bricklopHitAmount = 0;
        int blackHoleHitAmount = 0;
        int alienHitAmount = 0;
        int jumperHitAmount = 0;

        /// The count that the field reads for this kind; null for kinds that have none.
        int* OwnCount();
        int HitAmount() const { return hitAmount; }
        /// Sets the entered count and the count of every kind.
        void SetHitAmount(int amount);
        /// Sets the count of every kind and leaves the entered one.
        void SetOthers(int amount);
    };

    struct GameGridRow {
        std::vector<GameGridSlot> gameGridSlot;  // Left to right.
    };

    std::vector<GameGridRow> gameGridRow;     // On the field at the start, top row first.
    std::vector<GameGridRow> additionalRows;  // Fed in at the top, one a turn, in this order.
    int startBallsAmount = 0;
    int startSpawnRow = 0;       // The field row that takes the first start row.
    int maxPoints = 0;           // The points that fill the star bar; 0 has the grid estimate them.
    bool newLevelDesign = true;  // Whether the entered count or the kind's own count holds.

    /// The number of columns, which the first start row decides.
    int Width() const;
    /// Numbers the slots and makes the entered count and the kind's own count of each agree.
    void Normalise();
};

/// The kind's enumerator as text, such as "BombBrick". Stored keys are made of it.
std::string_view BrickTypeName(QvLevel::brickTypes kind);

}  // namespace sf
