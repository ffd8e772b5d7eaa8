#pragma once

#include "platform/render/Painter.h"

namespace sf {

/// A picture in the world or the interface. It fills its node's rectangle, or has its natural size on a node without
/// one. With no sprite it is a plain rectangle of its colour. It never stops a press.
class Image : public Visual {
public:
    enum class Fit {
        /// As large as fits, keeping its shape; a sliced picture always stretches.
        Contain,
        Stretch,
        /// As wide as the node and repeated from the bottom up, as a dotted line is.
        Tile,
    };
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop };

    explicit Image(Sprite picture = {}, Rgba tint = {}) : sprite(picture), colour(tint) {}

    Sprite sprite;
    Rgba colour;
    Fit fit = Fit::Contain;
    /// The share that shows; a sliced bar keeps its round end.
    float fillAmount = 1;
    Fill fill = Fill::FromLeft;

    void Draw(Painter& painter) const override;
    bool Opaque() const override;
};

}  // namespace sf
