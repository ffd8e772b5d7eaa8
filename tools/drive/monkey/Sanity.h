#pragma once

/// What must hold whenever the game has come to rest. Each throws a `DriveError` that says what does not.
namespace sf::sanity {

/// In a level, when the next shot can be taken.
void CheckReadyField();
/// On the map, with no window over it.
void CheckRestingMenu();
/// At any moment.
void CheckLevelEnd();

}  // namespace sf::sanity
