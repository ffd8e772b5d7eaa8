#include "drive/field/Players.h"

#include <map>

#include "bricks/BrickLayers.h"
#include "bricks/QvBrick.h"
#include "bricks/QvBrickProtection.h"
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

bool Passes(Vec2 from, Vec2 to, const Node& item) {
    const Vec2 way = to - from;
    const float along = Clamp01(Dot(item.WorldPosition() - from, way) / std::max(Dot(way, way), 1e-6f));
    return Distance(from + way * along, item.WorldPosition()) < item.Get<Collider>()->Bounds().Size().x / 2;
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
            const auto helper = surface.Get<Qv_X2X3_Help_Object>();
            const Handle<Breakable> brick = helper ? helper->mainBrick : surface.GetInParents<Breakable>();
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

Player RandomPlayer(std::uint64_t seed) {
    return [random = RandomStream(seed)]() mutable { return random.Real(-kFlattestAim, kFlattestAim); };
}

}  // namespace sf
