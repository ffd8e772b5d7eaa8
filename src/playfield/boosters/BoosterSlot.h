#pragma once

#include <span>

#include "playfield/boosters/QvBooster.h"

namespace sf {

class Button;
class QvGameResources;

/// Where one booster keeps its stock and the parts of its button, so that the bar treats all eight alike.
struct BoosterSlot {
    BoosterKind kind;
    /// It is unlocked once the level of this index has been completed.
    int unlockedAt;
    int (QvGameResources::*stock)() const;
    void (QvGameResources::*setStock)(int);
    void (QvBooster::*press)();
    Handle<Button> QvMainScript::*button;
    Handle<Label> QvBooster::*count;
    Handle<Node> QvBooster::*padlock;
    Handle<Node> QvBooster::*countBackground;
    Handle<Node> QvBooster::*buyBadge;
    Handle<Animator> QvBooster::*animator;

    /// In the order of `BoosterKind`.
    static std::span<const BoosterSlot> All();
    static const BoosterSlot& Of(BoosterKind kind) { return All()[static_cast<size_t>(kind)]; }

    bool Unlocked() const;
    int Stock() const;
    /// Changes the profile; it does not ask for a save.
    void AddToStock(int amount) const;
};

}  // namespace sf
