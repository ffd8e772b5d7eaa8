#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "drive/Driver.h"
#include "platform/Engine.h"

namespace sf {

/// The path of a file under tests/.
std::string TestFile(std::string_view name);

/// A test with a data folder of its own, in which it runs the real game headless, as often as it likes.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts a run at the splash. The clock goes on from where the last run left it.
    void Launch();
    /// Starts a run of one scene only, for tests of the engine.
    void LaunchScene(std::function<void(Node& root)> build = {});
    /// An orderly quit; the files stay.
    void Quit();
    /// Quits, lets time pass and starts again.
    void Relaunch(double secondsAway = 0);

    Driver& game() { return *driver_; }
    const std::string& DataDir() const { return options.services.dataDir; }

    /// Change these before launching. The clock starts at 2026-03-05 10:00:00.
    AppOptions options;

private:
    std::unique_ptr<Driver> driver_;
};

}  // namespace sf
