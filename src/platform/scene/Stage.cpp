/*
 * Owns the node tree and drives the components' hooks through the phases of a frame. New or newly
 * shown components gather in waking_; WakeFrom creates and enables them, RunStarts gives them
 * their first-frame hook and puts them on the three lists that Run goes through. Destroyed nodes
 * leave the tree at once but stay in destroyed_ until a later point outside the hooks. Hooks may
 * build, destroy or hide nodes, so the passes work on handles and check each one again before use.
 */
#include "platform/scene/Stage.h"

#include "platform/core/Log.h"
#include "platform/scene/Camera.h"

namespace sf {
namespace {
Stage* theStage = nullptr;
}

Stage::Stage(SceneList scenes)
    : scenes_(std::move(scenes)),
      top_(new Node("stage")),
      sceneRoot_(&top_->AddChild("scene")),
      runLongRoot_(&top_->AddChild("run-long")) {
    if (theStage) Fail("only one run of the game can exist at a time");
    theStage = this;
}

Stage::~Stage() {
    // Routines go first, then the nodes. The pointer is cleared last, so that code run by these
    // destructors can still call Get().
    scheduler_ = {};
    destroyed_.clear();
    top_.reset();
    theStage = nullptr;
}

Stage& Stage::Get() {
    if (!theStage) Fail("no game is running");
    return *theStage;
}

void Stage::Clear() {
    sceneRoot_->DestroyChildren();
    runLongRoot_->DestroyChildren();
}

void Stage::ForEachNode(Node& node, const std::function<void(Node&)>& visit) {
    visit(node);
    for (const auto& child : node.children_) ForEachNode(*child, visit);
}

void Stage::Collect(Node& node, Components& components) {
    for (const auto& component : node.components_) components.push_back(*component);
    for (const auto& child : node.children_) Collect(*child, components);
}

int Stage::NodeCount() const {
    int count = 0;
    ForEachNode(*top_, [&](Node&) { ++count; });
    return count;
}

void Stage::Broadcast(const std::function<void(Component&)>& tell) {
    // The handles are gathered before the first call, so a callback may change the tree without
    // disturbing the loop.
    Components all;
    Collect(*top_, all);
    for (const auto component : all) {
        if (component && component->created_) tell(*component);
    }
}

void Stage::Welcome(Component& component) {
    waking_.push_back(component);
}

void Stage::Build(const std::function<void(Node&)>& build, Node& node) {
    struct Depth {
        int& depth;
        explicit Depth(int& counter) : depth(++counter) {}
        ~Depth() { --depth; }
    };
    // Remembers where this build's components begin. In a nested build the depth is still 1 or
    // more at WakeFrom, which then does nothing, and the outermost build wakes the inner
    // components with its own.
    const std::size_t first = waking_.size();
    if (build) {
        const Depth building(buildDepth_);
        build(node);
    }
    WakeFrom(first);
}

void Stage::WakeFrom(std::size_t first) {
    if (buildDepth_ > 0 || first >= waking_.size()) return;
    // Takes the tail off the list before a hook can add to it: with 5 entries and `first` 3,
    // entries 3 and 4 are woken and 0 to 2 stay. Components on inactive nodes are dropped here;
    // RefreshActivity queues them again when their node becomes active.
    const Components batch(waking_.begin() + static_cast<std::ptrdiff_t>(first), waking_.end());
    waking_.resize(first);
    for (const auto component : batch) {
        if (!component || component->created_ || !component->node().Active()) continue;
        component->created_ = true;
        component->OnCreate();
    }
    // A second pass, so that the whole batch has had its turn at OnCreate before the first
    // OnEnable.
    for (const auto component : batch) {
        if (component) RefreshRunning(*component);
    }
}

void Stage::RefreshRunning(Component& component) {
    const bool running = component.created_ && component.enabled_ && component.node().Active();
    if (running == component.running_) return;
    // Stored before the hook is called, so that a nested call from the hook compares against the
    // new state and the same change is not reported twice.
    component.running_ = running;
    if (!running) return component.OnDisable();
    if (!component.started_) Get().starting_.push_back(component);
    component.OnEnable();
}

void Stage::SpreadActivity(Node& node, Components& changed) {
    const bool active = node.activeSelf_ && !node.dying_ && (!node.parent_ || node.parent_->active_);
    // The state below depends on this node's, so where it does not change the subtree needs no
    // visit.
    if (active == node.active_) return;
    node.active_ = active;
    for (const auto& component : node.components_) changed.push_back(*component);
    for (const auto& child : node.children_) SpreadActivity(*child, changed);
}

void Stage::RefreshActivity(Node& node) {
    Components changed;
    SpreadActivity(node, changed);
    if (node.active_) {
        // Queued rather than enabled directly: some may never have been created, and during a
        // build all of them must wait for its end.
        const std::size_t first = waking_.size();
        waking_.insert(waking_.end(), changed.begin(), changed.end());
        return WakeFrom(first);
    }
    for (const auto component : changed) {
        // An earlier hook may have destroyed it, or shown it again.
        if (component && !component->node().Active()) component->StopAllRoutines();
        if (component) RefreshRunning(*component);
    }
}

void Stage::Destroy(Node& node) {
    if (node.dying_) return;
    // The whole subtree is marked before any hook runs. A hook that destroys one of these nodes
    // again returns at once, and RefreshActivity sees them as inactive, so OnDisable comes before
    // OnDestroy.
    ForEachNode(node, [](Node& each) { each.dying_ = true; });
    RefreshActivity(node);

    Components components;
    Collect(node, components);
    for (const auto component : components) {
        // Only components that had OnCreate get OnDestroy, and clearing the flag keeps it to one
        // call.
        if (component && std::exchange(component->created_, false)) component->OnDestroy();
    }

    // Its code may still ask where it was.
    node.World();
    ForEachNode(node, [](Node& each) {
        each.Retire();
        for (const auto& component : each.components_) component->Retire();
    });
    // Kept rather than freed, since a component may be destroying its own node from a hook that is
    // still running.
    destroyed_.push_back(node.Detach());
}

void Stage::RunStarts() {
    WakeFrom(0);
    // What a first-frame hook enables joins the same round.
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        // A copy, because OnStart can enable others and so make the list reallocate.
        const Handle<Component> component = starting_[i];
        // A component that was switched off and on again before its start is listed twice; the
        // exchange lets only the first entry through. One that is off now is queued again by
        // RefreshRunning when it is next enabled.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        for (Components* list : {&stepping_, &updating_, &animating_}) list->push_back(component);
        component->OnStart();
    }
    starting_.clear();
}

void Stage::Run(Components& list, bool Component::*wanted, void (Component::*hook)()) {
    for (const auto handle : list) {
        if (Component* component = handle.Get(); component && component->running_) (component->*hook)();
    }
    // The flag is read after the pass, so a component whose flag is off still gets one call before
    // it leaves the list. A component that is merely disabled stays on it.
    std::erase_if(list, [&](Handle<Component> handle) { return !handle || !(handle.Get()->*wanted); });
    WakeFrom(0);
}

void Stage::RunPhysicsStep() {
    Run(stepping_, &Component::wantsPhysicsStep_, &Component::OnPhysicsStep);
}

void Stage::RunUpdates() {
    Run(updating_, &Component::wantsUpdate_, &Component::OnUpdate);
}

void Stage::RunRoutines() {
    scheduler_.RunFrame();
}

void Stage::RunAnimations() {
    Run(animating_, &Component::wantsAnimate_, &Component::OnAnimate);
}

void Stage::FinishFrame() {
    // End-of-frame routines may still make or destroy nodes, so waking and freeing follow them.
    // The background load comes before the scene change, so its request is met in the same frame.
    scheduler_.RunEndOfFrame();
    WakeFrom(0);
    destroyed_.clear();
    AdvanceBackgroundLoad();
    ChangeSceneIfAsked();
}

void Stage::RequestScene(int index) {
    if (index < 0 || index >= std::ssize(scenes_)) Fail("there is no scene {}", index);
    // Only noted here, since the caller may belong to the scene that is about to go.
    nextScene_ = index;
}

Handle<SceneLoad> Stage::LoadInBackground(std::string_view name) {
    const auto scene = std::ranges::find(scenes_, name, &SceneRecipe::name);
    if (scene == scenes_.end()) Fail("there is no scene \"{}\"", name);
    backgroundScene_ = static_cast<int>(scene - scenes_.begin());
    // Replaces the previous load, which is freed; if it was unfinished, its scene is no longer
    // requested.
    backgroundLoad_ = std::make_unique<SceneLoad>();
    return *backgroundLoad_;
}

// A scene is code, with nothing to fetch ahead: it is ready after a frame and is built when it is let in.
void Stage::AdvanceBackgroundLoad() {
    if (!backgroundLoad_ || backgroundLoad_->isDone) return;
    SceneLoad& load = *backgroundLoad_;
    // A load asked for during frame 10 reaches 0.9 at the end of that frame. At the end of frame
    // 11 it is done and its scene is built, provided activation is allowed; otherwise it is asked
    // again each frame.
    if (load.progress < SceneLoad::kWaiting) {
        load.progress = SceneLoad::kWaiting;
    } else if (load.allowActivation) {
        load.progress = 1;
        load.isDone = true;
        RequestScene(backgroundScene_);
    }
}

void Stage::ChangeSceneIfAsked() {
    if (!nextScene_) return;
    // The request is cleared before any hook or builder runs, so a scene they ask for is kept for
    // the next change.
    activeScene_ = *std::exchange(nextScene_, std::nullopt);

    // The new root is in place before the old one is destroyed, so hooks of the old scene that ask
    // for the scene root get the new one.
    Node& old = *std::exchange(sceneRoot_, &top_->AddChild(scenes_[activeScene_].name));
    sceneRoot_->SetSiblingIndex(0);
    Destroy(old);
    sceneRoot_->DestroyChildren();  // What the old scene left behind as it went.
    // Frees the old scene before the new one is built.
    destroyed_.clear();

    Camera::SetPosition({});
    Build(scenes_[activeScene_].build, *sceneRoot_);
}

}  // namespace sf
