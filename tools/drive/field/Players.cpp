#include "drive/field/Players.h"

#include <map>
#include <numbers>

#include "bricks/BrickLayers.h"
#include "bricks/QvBrick.h"
#include "bricks/QvBrickProtection.h"
#include "bricks/QvMetalBrick.h"
#include "bricks/QvPortalBrick.h"
#include "bricks/Qv_X2X3_Help_Object.h"
#include "platform/Engine.h"
#include "playfield/QvGrid.h"
#include "playfield/QvMainScript.h"
#include "playfield/items/QvExtraBall.h"
#include "playfield/items/QvLaser.h"

namespace sf {
namespace {

constexpr float kAimStep = 2.5f;
/// Flatter shots take long and are bent by the nudge.
constexpr float kFlattestAim = 83;
constexpr int kMostBounces = 80;
constexpr int kHastyAims = 4;
/// The worth of a hit on a brick in the top row is 1.
constexpr float kKillWorth = 4;
constexpr float kSpecialKillWorth = 30;
constexpr float kComboWorth = 1;
constexpr float kExtraBallWorth = 12;
constexpr float kLastChanceWorth = 1000;

/// A person turns the line a degree at a time, and lets go about a degree off.
constexpr float kLookStep = 1;
constexpr float kAimError = 1;
/// Of the looker's worths: a brick at the end of a drawn line is worth 1.
constexpr float kSeenBrickWorth = 1;
/// A line that runs to the top wall has found a way behind every row.
constexpr float kOverTheTopWorth = 1;
/// For each row above the red one that the drawn lines reach, unless they end on a barrier.
constexpr float kReachWorth = 0.4f;
/// Bricks this few rows above the red row come first, the nearest the most.
constexpr int kRowsInDanger = 3;
constexpr float kDangerWorth = 30;
constexpr float kSeenItemWorth = 3;
/// Aims that come this close to the best are as good, and the looker aims at the middle of the widest such stretch.
constexpr float kAsGood = 0.9f;

bool Passes(Vec2 from, Vec2 to, const Node& item) {
    const Vec2 way = to - from;
    const float along = Clamp01(Dot(item.WorldPosition() - from, way) / std::max(Dot(way, way), 1e-6f));
    return Distance(from + way * along, item.WorldPosition()) < item.Get<Collider>()->Bounds().Size().x / 2;
}

/// The brick that a wall of the field belongs to, if any; a long brick's further cells count as the brick.
Handle<Breakable> BrickOf(Node& surface) {
    const auto helper = surface.Get<Qv_X2X3_Help_Object>();
    return helper ? helper->mainBrick : surface.GetInParents<Breakable>();
}

/// One volley played out in thought, a ball after another. Bricks that it breaks leave the walls' layer until it ends.
class Forecast {
public:
    explicit Forecast(float aim) : aim_(aim) {}
    ~Forecast() {
        for (Node* node : opened_) node->layer = kWallsLayer;
    }

    float Worth() {
        for (int ball = 0; ball < main_.ballsAmount; ++ball) {
            if (std::exchange(pathChanged_, false)) Trace();
            for (Breakable* brick : path_) Hit(*brick);
        }
        return worth_;
    }

private:
    void Trace() {
        path_.clear();
        Vec2 from = main_.mainAim.Origin();
        Vec2 direction = Vec2::FromAngle(aim_ + 90);
        for (int bounce = 0; bounce < kMostBounces; ++bounce) {
            const CastHit hit = CastAim(from, main_.mainAim.circleCastRadius, direction);
            if (!hit) return;
            Node& surface = hit.collider->node();
            const Handle<Breakable> brick = BrickOf(surface);
            if (brick && HitsLeft(*brick) <= 0) {
                surface.layer = kTransparentBrickLayer;
                opened_.push_back(&surface);
                continue;
            }
            PassItems(from, hit.centre);
            if (surface.tag == kFloorTag) return;
            if (brick && !surface.Get<QvBrickProtection>()) path_.push_back(brick.Get());
            from = hit.centre;
            direction = Reflect(direction, hit.normal);
        }
    }

    void PassItems(Vec2 from, Vec2 to) {
        worth_ +=
            kExtraBallWorth * std::erase_if(pickups_, [&](auto pickup) { return Passes(from, to, pickup->node()); });
        for (const Handle<QvLaser> laser : lasers_) {
            if (!Passes(from, to, laser->node())) continue;
            if (laser->laserType != QvLevel::laserTypes::Vertical) AddToPath(laser->affectBricksHor);
            if (laser->laserType != QvLevel::laserTypes::Horizontal) AddToPath(laser->affectBricksVer);
        }
    }

    void AddToPath(const BrickList& bricks) {
        for (const Handle<QvBrick> brick : bricks) {
            if (brick) path_.push_back(brick.Get());
        }
    }

    int& HitsLeft(const Breakable& brick) {
        return hitsLeft_.try_emplace(&brick, brick.isDone ? 0 : brick.hitAmount).first->second;
    }

    void Hit(const Breakable& brick) {
        int& left = HitsLeft(brick);
        if (left <= 0) return;
        const int turnsLeft = std::max(grid_.Rows() - 1 - brick.gridX, 1);
        const float urgency = static_cast<float>(grid_.Rows() - 1) / turnsLeft;
        worth_ += urgency;
        if (--left > 0) return;

        pathChanged_ = true;
        worth_ += urgency * (brick.node().Get<QvBrick>() ? kKillWorth : kSpecialKillWorth) + kComboWorth * kills_++;
        if (turnsLeft == 1) worth_ += kLastChanceWorth;
    }

    const QvGrid& grid_ = *QvGrid::Instance;
    const QvMainScript& main_ = *QvMainScript::Instance;
    std::vector<Handle<QvLaser>> lasers_ = grid_.Objects<QvLaser>();
    std::vector<Handle<QvExtraBall>> pickups_ = grid_.Objects<QvExtraBall>();
    float aim_;
    float worth_ = 0;
    int kills_ = 0;
    bool pathChanged_ = true;
    std::vector<Breakable*> path_;
    std::map<const Breakable*, int> hitsLeft_;
    std::vector<Node*> opened_;
};

/// Judges an aim by what the game draws of it and nothing more: the line to the first contact, and the rebound line.
class Looker {
public:
    Looker() {
        const Vec2 top = grid_.CellAt(0, 0)->WorldPosition();
        redRow_ = grid_.CellAt(grid_.Rows() - 1, 0)->WorldPosition();
        cell_ = (top.y - redRow_.y) / std::max(grid_.Rows() - 1, 1);
        std::erase_if(portals_, [](auto portal) { return !portal->colider->Enabled(); });
    }

    float Worth(float aim) const {
        const Vec2 from = aim_.Origin();
        const Vec2 direction = Vec2::FromAngle(aim + 90);
        const CastHit contact = CastAim(from, aim_.circleCastRadius, direction);
        if (!contact || contact.collider->node().tag == kFloorTag) return 0;
        const Vec2 rebound = Reflect(direction, contact.normal);
        const Vec2 lineEnd = contact.centre + rebound * aim_.reboundLength;

        float worth = Seen(contact) + ItemsOn(from, contact.centre) + ItemsOn(contact.centre, lineEnd);
        if (!Shields(contact)) worth += kReachWorth * RowsAboveRed(std::max(contact.centre.y, lineEnd.y));
        // The rebound line runs into a brick when the ball will meet it next.
        const CastHit next = CastAim(contact.centre, aim_.circleCastRadius, rebound);
        if (next && next.distance <= aim_.reboundLength) worth += Seen(next);
        return worth;
    }

private:
    float RowsAboveRed(float height) const { return std::max(height - redRow_.y, 0.0f) / cell_; }

    static bool Shields(const CastHit& hit) {
        const Node& surface = hit.collider->node();
        return surface.Get<QvBrickProtection>() || surface.Get<QvMetalBrick>();
    }

    // The brick's own face, not a barrier before it or the metal.
    float Seen(const CastHit& hit) const {
        if (Shields(hit)) return 0;
        if (const Handle<Breakable> brick = BrickOf(hit.collider->node())) {
            const int rowsLeft = grid_.Rows() - 1 - brick->gridX;
            return rowsLeft <= kRowsInDanger ? kDangerWorth / std::max(rowsLeft, 1) : kSeenBrickWorth;
        }
        const bool topWall = hit.normal.y < -0.5f;
        return topWall ? kOverTheTopWorth : 0;
    }

    float ItemsOn(Vec2 from, Vec2 to) const {
        const auto crossed = [&](auto item) { return Passes(from, to, item->node()); };
        return kSeenItemWorth *
               static_cast<float>(std::ranges::count_if(pickups_, crossed) + std::ranges::count_if(portals_, crossed));
    }

    const QvGrid& grid_ = *QvGrid::Instance;
    const AimPreview& aim_ = QvMainScript::Instance->mainAim;
    std::vector<Handle<QvExtraBall>> pickups_ = grid_.Objects<QvExtraBall>();
    std::vector<Handle<QvPortalBrick>> portals_ = grid_.Objects<QvPortalBrick>();
    Vec2 redRow_;
    float cell_ = 1;
};

/// Drawn from a normal distribution, by Box and Muller's transform.
float Gaussian(RandomStream& random, float spread) {
    const float radius = std::sqrt(-2 * std::log(random.Real(1e-6f, 1)));
    return spread * radius * std::cos(2 * std::numbers::pi_v<float> * random.Real(0, 1));
}

}  // namespace

Player CarefulPlayer(std::uint64_t seed) {
    return [random = RandomStream(seed)]() mutable {
        float best = 0;
        float bestWorth = 0;
        for (float aim = random.Real(0, kAimStep) - kFlattestAim; aim <= kFlattestAim; aim += kAimStep) {
            const float worth = Forecast(aim).Worth();
            if (worth <= bestWorth) continue;
            best = aim;
            bestWorth = worth;
        }
        return best;
    };
}

Player HastyPlayer(std::uint64_t seed) {
    return [random = RandomStream(seed)]() mutable {
        float best = 0;
        float bestWorth = -1;
        for (int tried = 0; tried < kHastyAims; ++tried) {
            const float aim = random.Real(-kFlattestAim, kFlattestAim);
            if (const float worth = Forecast(aim).Worth(); worth > bestWorth) best = aim, bestWorth = worth;
        }
        return best;
    };
}

Player LookerPlayer(std::uint64_t seed) {
    return [random = RandomStream(seed)]() mutable {
        const Looker looker;
        const auto aimAt = [](std::size_t step) { return -kFlattestAim + kLookStep * static_cast<float>(step); };
        std::vector<float> worths;
        for (std::size_t step = 0; aimAt(step) <= kFlattestAim; ++step) worths.push_back(looker.Worth(aimAt(step)));
        const float enough = std::ranges::max(worths) * kAsGood;

        // The middle of the widest stretch of aims as good as the best, where a slip of the finger costs least.
        float chosen = 0;
        std::size_t widest = 0;
        for (std::size_t start = 0; start < worths.size(); ++start) {
            std::size_t end = start;
            while (end < worths.size() && worths[end] >= enough) ++end;
            if (end - start > widest) chosen = (aimAt(start) + aimAt(end - 1)) / 2, widest = end - start;
            start = end;
        }
        return std::clamp(chosen + Gaussian(random, kAimError), -kFlattestAim, kFlattestAim);
    };
}

Player RandomPlayer(std::uint64_t seed) {
    return [random = RandomStream(seed)]() mutable { return random.Real(-kFlattestAim, kFlattestAim); };
}

}  // namespace sf
