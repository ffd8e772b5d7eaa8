#pragma once

namespace sf {

class QvSettingsInfo;

/// Adds the run-long music player, effects player and interface sounds. Gives the holder of the two switches, to which
/// a settings window adds its icons.
QvSettingsInfo& BuildSound();

}  // namespace sf
