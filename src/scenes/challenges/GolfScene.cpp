/*
 * Wires up the golf challenge: the controller, its frame, the loader for the courses, the shooter
 * and two readouts. One list of course templates goes to both the loader and the controller, which
 * also takes the loader's node as its level container.
 */
#include "challenges/framework/MinigameLevelLoad.h"
#include "challenges/golf/MGGolfController.h"
#include "scenes/challenges/ChallengeScenes.h"
#include "scenes/challenges/Layouts.h"
#include "scenes/challenges/Shooter.h"
#include "scenes/kit/EveryFrame.h"
#include "scenes/kit/Kit.h"

namespace sf {

void BuildGolfScene(Node& root) {
    auto& game = root.AddChild("game").Add<MGGolfController>();
    const ChallengeFrame frame = BuildChallengeFrame(root, game);
    kit::AddImage(frame.world, "challenges/golf/turf", challenge::kField.Centre(), challenge::kField.Size());

    auto& loader = frame.world.AddChild("course").Add<MinigameLevelLoad>();
    loader.minigameType = MinigameType::Golf;
    loader.levelTemplates = game.Levels = ReadGolfCourses(Data::Load("challenges/golf")["courses"]);
    game.LevelContainer = loader.node();
    const AimingScript& shooter = AddShooter(
        frame, game,
        {.tuning = "golf", .hint = "Each ball you sink opens one more course", .ball = "challenges/golf/ball"});

    game.scoreText = AddReadout(frame, -220, 380, {}).label;
    const Readout holed = AddReadout(frame, 240, 340, "icons/flag");
    game.scoreAnim = holed.anim;
    // Shows the score over the number of balls, such as "3 / 10". The capture binds the label
    // itself, because holed is a local that is gone when this runs.
    holed.node.Add<EveryFrame>(
        [&, &label = holed.label] { label.text = fmt::format("{} / {}", game.Score(), shooter.ballsAmount); });
}

}  // namespace sf
