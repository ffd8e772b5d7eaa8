#pragma once

#include <functional>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Routine.h"

namespace sf {

class Collider;
class Node;
struct Contact;

/// A behaviour on a node. A single instance is `static inline Handle<T> Instance`, set in `OnCreate`.
class Component : public Object {
public:
    /// Not yet set in the constructor; usable to the end of the frame in which it is destroyed.
    Node& node() const { return *node_; }

    bool Enabled() const { return enabled_; }
    /// A disabled component gets no hooks, but its routines go on.
    void SetEnabled(bool enabled);
    /// Created, enabled and on an active node.
    bool Running() const { return running_; }

    /// Runs the first step at once. The routine ends with this component or when its node goes inactive; on an
    /// inactive node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops what `slot` holds, then starts the routine into it.
    void Restart(RoutineHandle& slot, Routine routine);
    /// A delayed call, as a routine of this component.
    RoutineHandle After(float seconds, std::function<void()> call, Clock clock = Clock::Game);
    void StopAllRoutines();

    /// Once the builder has wired the fields and the node is first active. Of those that wake together, all are
    /// created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// The first frame: at the start of the frame after it was first enabled, before physics.
    virtual void OnStart() {}
    /// An override of these three must not call this class's version, which takes the component off the list.
    virtual void OnUpdate() { wantsUpdate_ = false; }
    virtual void OnPhysicsStep() { wantsPhysicsStep_ = false; }
    /// After the routines: for what follows or decorates the frame's state.
    virtual void OnAnimate() { wantsAnimate_ = false; }
    /// A ball bounced; the components of both nodes hear of it.
    virtual void OnContact(const Contact&) {}
    /// A ball entered a trigger; the components of both nodes hear of it.
    virtual void OnTrigger(Collider& /*other*/) {}
    /// A press on this node's `PressArea`, and the release that follows it wherever the pointer then is.
    virtual void OnPress() {}
    virtual void OnRelease() {}
    /// These three reach every created component, running or not.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// Only if it was created. Handles are still good here.
    virtual void OnDestroy() {}
    /// The node's world transform changed; said once until `Node::World` is read again. Must not change the scene.
    virtual void OnMoved() {}

private:
    friend class Node;
    friend class Stage;

    Node* node_ = nullptr;
    std::vector<RoutineHandle> routines_;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool wantsUpdate_ = true;
    bool wantsPhysicsStep_ = true;
    bool wantsAnimate_ = true;
};

}  // namespace sf
