#pragma once

#include "drive/Commands.h"

namespace sf {

/// The commands `field`, `start` and `autoplay`.
void DescribeField(Driver& driver, Arguments& arguments, Answer& answer);
void StartLevel(Driver& driver, Arguments& arguments, Answer& answer);
void AutoplayLevel(Driver& driver, Arguments& arguments, Answer& answer);
/// `aim DEGREES` holds an aim and `shoot DEGREES` fires it; positive angles lean left.
void AimAt(Driver& driver, Arguments& arguments, Answer& answer);
void ShootAt(Driver& driver, Arguments& arguments, Answer& answer);

}  // namespace sf
