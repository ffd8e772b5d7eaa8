#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "progression/shop/QvBallChooser.h"

namespace sf {

class Label;

/// The store's skin tiles.
class QvShopSkinSetter : public Component {
public:
    struct SkinsInfo {
        QvBallChooser::BallSkins skinName{};
        bool isPurchased = false;
        bool isInUse = false;
        Handle<Node> skinButton;
        float price = 0;
        /// A tile shows one of these three.
        Handle<Node> inUseButton;
        Handle<Node> useButton;
        Handle<Node> buyButton;
        Handle<Label> priceText;
    };

    static inline Handle<QvShopSkinSetter> Instance;

    /// In list order.
    std::vector<SkinsInfo> skinsInfo;

    void OnCreate() override;

    /// Redraws the tiles from the resource store.
    void SetSkinsInfo();
    /// Stores the skin in use.
    void UpdateSkinButtons(QvBallChooser::BallSkins skin);
};

}  // namespace sf
