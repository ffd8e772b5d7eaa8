#pragma once

// The whole engine as the game's rules and builders see it.

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleEffect.h"
#include "platform/app/Application.h"
#include "platform/core/Data.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/RunStatic.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
