#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"

namespace sf {

/// The run's nodes: it owns them, tells their components what happens, and changes the scene. Only the engine uses it.
class Stage {
public:
    explicit Stage(SceneList scenes);
    ~Stage();
    static Stage& Get();

    // The phases of a frame, in their order.
    void RunStarts();
    void RunPhysicsStep();
    void RunUpdates();
    void RunRoutines();
    void RunAnimations();
    void FinishFrame();

    /// Calls every created component, running or not.
    void Broadcast(const std::function<void(Component&)>& tell);
    /// Destroys every node, as the run ends.
    void Clear();

    Node& SceneRoot() const { return *sceneRoot_; }
    Node& RunLongRoot() const { return *runLongRoot_; }
    int ActiveScene() const { return activeScene_; }
    void RequestScene(int index);
    Handle<SceneLoad> LoadInBackground(std::string_view name);
    void ChangeSceneIfAsked();

    Scheduler& Routines() { return scheduler_; }
    int NodeCount() const;

    // For nodes and components.
    void Welcome(Component& component);
    /// Runs a builder, then wakes what it made, unless it is itself part of a larger build.
    void Build(const std::function<void(Node&)>& build, Node& node);
    void RefreshActivity(Node& node);
    static void RefreshRunning(Component& component);
    void Destroy(Node& node);

private:
    using Components = std::vector<Handle<Component>>;

    void WakeFrom(std::size_t first);
    void Run(Components& list, bool Component::*wanted, void (Component::*hook)());
    void AdvanceBackgroundLoad();
    static void SpreadActivity(Node& node, Components& changed);
    static void ForEachNode(Node& node, const std::function<void(Node&)>& visit);
    static void Collect(Node& node, Components& components);

    SceneList scenes_;
    Scheduler scheduler_;
    std::unique_ptr<Node> top_;
    Node* sceneRoot_;
    Node* runLongRoot_;
    std::vector<std::unique_ptr<Node>> destroyed_;

    Components waking_;
    Components starting_;
    Components stepping_;
    Components updating_;
    Components animating_;
    int buildDepth_ = 0;

    int activeScene_ = -1;
    std::optional<int> nextScene_;
    std::unique_ptr<SceneLoad> backgroundLoad_;
    int backgroundScene_ = -1;
};

}  // namespace sf
