/*
 * Opens the page link and credits coins for the like, with the profile remembering that the reward
 * was paid. The login reward is a separate check against the profile's signed flag.
 */
#include "progression/stickers/FacebookConnection.h"

#include "platform/Engine.h"
#include "platform/services/Services.h"
#include "profile/QvGameResources.h"
#include "profile/XmlSaver.h"
#include "progression/Stock.h"

namespace sf {

void FacebookConnection::OnCreate() {
    if (!Instance) {
        Instance = this;
        return;
    }
    LogError("FacebookConnection Instance already exists!");
    // The first component keeps Instance; a later one removes its whole node.
    Destroy(node());
}

void FacebookConnection::FacebookLike() {
    Services::Get().OpenPage(FacebookPageLink);
    SetFbLiked(true);
    CheckFbLike();
}

void FacebookConnection::LoginRewardCheck() {
    if (!QvGameResources::Instance->FbSigned()) AddTo(Stock::Coins, rewardAmountLogIn);
}

void FacebookConnection::SetFbLiked(bool liked) {
    fbLiked = liked;
    QvGameResources& store = *QvGameResources::Instance;
    // Passing false changes just the local flag. The profile's mark stays, so setting the flag
    // again later pays nothing.
    if (!liked || store.FbLiked()) return;
    store.SetFbLiked(true);
    AddTo(Stock::Coins, rewardAmountFb);
    // Saving last writes the mark and the coins together.
    XmlSaver::Save();
}

}  // namespace sf
