#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sf {

/// The digits that count down to a serve.
class QVTimer : public Component {
public:
    static inline Handle<QVTimer> instance;

    /// In the order shown.
    std::vector<Handle<Node>> countObj;
    /// Seconds in which a digit grows, and again in which it shrinks.
    float duration = 0;
    /// The next digit.
    int count = 0;

    void StartTimer() { StartRoutine(ShowDigits()); }

    void OnCreate() override { instance = *this; }

private:
    Routine ShowDigits();
};

}  // namespace sf
