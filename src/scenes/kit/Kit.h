#pragma once

// The widget kit that every screen is composed from. Positions and sizes are canvas pixels, y upward.

#include "platform/Engine.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Motion.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Particles.h"
#include "scenes/kit/Widgets.h"
#include "scenes/kit/Window.h"
