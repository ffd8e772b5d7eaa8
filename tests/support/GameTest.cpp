/*
 * Gives each test a private temporary data folder and starts, stops and restarts the game on it.
 * The options outlive the driver and carry the folder and the clock from one run to the next.
 */
#include "support/GameTest.h"

#include <cstdlib>
#include <filesystem>

namespace sf {

std::string TestFile(std::string_view name) {
    return std::filesystem::canonical(Assets::Path("")) / "../tests" / name;
}

GameTest::GameTest() {
    // mkdtemp replaces the X characters in place, so it needs a writable string.
    std::string folder = std::filesystem::temp_directory_path() / "shatterfield-test-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("no temporary folder can be made");
    options.services.dataDir = folder;
    options.now = DateTime(2026, 3, 5, 10);
}

GameTest::~GameTest() {
    driver_.reset();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(DataDir(), ignored);
}

void GameTest::Launch() {
    Quit();
    driver_ = std::make_unique<Driver>(options);
}

void GameTest::LaunchScene(std::function<void(Node&)> build) {
    // The test scene is used for this launch only; the previous list is put back for later ones.
    const SceneList scenes = std::exchange(options.scenes, {{"test", std::move(build)}});
    Launch();
    options.scenes = scenes;
}

void GameTest::Quit() {
    // The time must be read while the game still runs, so the next launch continues from it.
    if (driver_) options.now = DateTime::Now();
    driver_.reset();
}

void GameTest::Relaunch(double secondsAway) {
    Quit();
    options.now = options.now->AddSeconds(secondsAway);
    Launch();
}

}  // namespace sf
