/*
 * Creates the managers for loading, saving, the cloud, the game, its resources and analytics, each
 * on its own child of the services node, which stays active while the menu's pages and windows are
 * switched off.
 */
#include "scenes/profile/ProfileObjects.h"

#include "platform/scene/Node.h"
#include "playfield/QvGameManager.h"
#include "profile/AwsConnection.h"
#include "profile/QvGameResources.h"
#include "profile/XmlLoader.h"
#include "profile/XmlSaver.h"
#include "services/analytics/FirebaseAnalyticsEvents.h"

namespace sf {

void BuildProfileObjects(Node& services) {
    services.AddChild("XmlLoader").Add<XmlLoader>();
    services.AddChild("XmlSaver").Add<XmlSaver>();
    services.AddChild("CloudLink").Add<AwsConnection>();
    services.AddChild("GameManager").Add<QvGameManager>();
    services.AddChild("GameResources").Add<QvGameResources>();
    services.AddChild("Analytics").Add<FirebaseAnalyticsEvents>();
}

}  // namespace sf
