#pragma once

#include <vector>

#include "platform/core/Data.h"
#include "platform/scene/Node.h"

// The lists of assets/challenges/, checked and made into templates; the README there describes them.
namespace sf {

std::vector<Template> ReadCoinLayouts(const Data& layouts);
std::vector<Template> ReadGolfCourses(const Data& courses);

}  // namespace sf
