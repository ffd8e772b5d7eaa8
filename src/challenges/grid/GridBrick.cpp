/*
 * Passes a ball's contact on to the subclass's GetHit, which uses TakeOne to glow, lower the count
 * and, at some counts, change the colour variant.
 */
#include "challenges/grid/GridBrick.h"

#include "challenges/framework/Effects.h"
#include "challenges/shooter/ChallengeBall.h"
#include "platform/Engine.h"
#include "ui/sound/QvShatterfieldSoundFx.h"

namespace sf {

void GridBrick::OnContact(const Contact& contact) {
    if (!IsBall(contact.other)) return;
    GetHit();
    if (QvShatterfieldSoundFx::Instance) QvShatterfieldSoundFx::Instance->PlayPop();
}

void GridBrick::ShowVariant(int index) {
    // Stored first, because Variant() below reads it. The index needs an entry in both
    // `colorBlocks` and `splinterColours`.
    colorBrickIndex = index;
    for (int i = 0; i < VariantCount(); ++i) colorBlocks[i]->SetActive(i == index);
    Variant().tint = {};
    particles->style.colours = {splinterColours[index]};
    ShowCount();
}

void GridBrick::ShowCount() {
    if (!textAmount) return;
    textAmount->SetNumber(hitAmount);
    textAmount->node().SetWorldRotation(0);
}

void GridBrick::TakeOne() {
    // One handle holds the glow, so a quick second hit starts it afresh.
    Restart(glowing_, effects::ShowFor(glow));
    --hitAmount;
    ShowCount();

    const int tens = hitAmount % (10 * VariantCount()) / 10;
    if (tens > 0 && tens != colorBrickIndex) ShowVariant(VariantForCount());
}

}  // namespace sf
