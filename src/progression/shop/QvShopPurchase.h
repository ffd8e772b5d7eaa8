#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "progression/Stock.h"

namespace sf {

class Label;

/// Sells booster packs and ball skins for coins.
class QvShopPurchase : public Component {
public:
    static constexpr int kPackPrice = 450;
    static constexpr int kPackSize = 5;

    static inline Handle<QvShopPurchase> Instance;

    /// The packs' pictures.
    Handle<Node> decreaseBooster;
    Handle<Node> lastRowBooster;
    Handle<Node> plusBallBooster;
    Handle<Node> columnBooster;
    /// The parts of the message box.
    Handle<Label> notifText;
    Handle<Node> notifSuccsMessage;
    Handle<Node> notfFailMessage;
    Handle<Node> noInternetMessage;

    void OnCreate() override;

    void BuyDecreaseBooster();
    void BuyLastRowBooster();
    void BuyColumnBooster();
    void BuyPlusBallsBooster();
    void PurchaseSkin(Handle<Node> buyButton);

    /// Opens the message box with a text.
    void ShowMessage(const std::string& text);
    void DisableAllNotifContent();
    /// Rewrites the counts on the play field's booster bar.
    void UpdateBoosterUI();

private:
    void BuyPack(Stock boosters, Handle<Node> graphic);
    /// Tells the player when the coins are short.
    bool CanAfford(float price);
    void Pay(int coins);
    void OpenMessageBox(Node& content);
    Routine Pulse(Handle<Node> graphic);
};

}  // namespace sf
