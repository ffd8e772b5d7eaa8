/*
 * Draws the text through the painter, in its node's own rectangle.
 */
#include "platform/widgets/Label.h"

#include "platform/scene/Node.h"

namespace sf {

void Label::Draw(Painter& painter) const {
    painter.Text(text, node().LocalRect(), style);
}

}  // namespace sf
