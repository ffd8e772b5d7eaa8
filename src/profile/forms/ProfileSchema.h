/*
 * Builds one compile-time table per saved record, in which every member pointer travels with its
 * two stored spellings. An empty tag Of selects the Describe overload for a record, the Record
 * concept holds for types that have such an overload, and ForEachMember applies a table to a live
 * object. The stream form looks members up by name and the XML form by element, and both recurse
 * when a member is itself a Record. The spellings are therefore data rather than style: changing
 * one changes what is written and which stored values are found again.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "profile/Profile.h"

/// The one description of the saved records, which drives every saved form: each member in stored order, with its
/// name in the save file and its XML element. The spellings are those of existing saves.
namespace sf::schema {

// Binds one member of Owner to its spellings. Both template arguments are deduced from the member
// pointer, so a Field made from &DailyReward::Streak fixes Owner as DailyReward and T as that
// member's type, and the tables need not state either.
template <class Owner, class T>
struct Field {
    // Applied as record.*field.member, so one entry serves both a const record being written and a
    // mutable one being filled.
    T Owner::*member;
    // The stream form looks a member's type up by this name alone, without the record. Two records
    // may therefore share a name only if both members have the same stored type, as with EndDate
    // and IsActive below.
    std::string_view name;
    // Compared whole and case-sensitively, among the direct children of the record's own element.
    // The same element may thus recur in different records, as isActive does, but must be unique
    // within one record, or a single child would be read into two members.
    std::string_view element;
};

// A pack is needed because each entry has its own T; a tuple keeps the differing types that an
// array could not.
template <class... Fields>
struct Class {
    // Deducing the pack from the arguments lets a Describe overload return its table without
    // spelling out the long type.
    constexpr explicit Class(std::string_view className, Fields... all) : name(className), fields(all...) {}

    // Written as the class name in the stream and compared exactly on decoding; a record stored
    // under another name is refused.
    std::string_view name;
    // Tuple order is the order of writing in both forms. Decoding finds members by name and does
    // not depend on it.
    std::tuple<Fields...> fields;
};

/// Selects a record's description.
template <class T>
struct Of {};

// clang-format off
constexpr auto Describe(Of<DailyReward>) {
    // LastClaimed is a date kept as text, which the daily calendar parses. Streak is the index of
    // the calendar cell due next, so it starts at 0 and wraps after the last cell. A new overload
    // belongs above the Record concept, since the answer for a type must not change once the
    // concept has been asked.
    return Class("DailyReward",
                 Field{&DailyReward::LastClaimed, "LastClaimed", "lastClaimed"},
                 Field{&DailyReward::Streak, "Streak", "streak"});
}

constexpr auto Describe(Of<UpgradeSystemInfo>) {
    return Class("UpgradeSystemInfo",
                 Field{&UpgradeSystemInfo::HouseLevel, "HouseLevel", "houseLevel"},
                 Field{&UpgradeSystemInfo::UpgradeLevel, "UpgradeLevel", "upgradeLevel"});
}

constexpr auto Describe(Of<SoundSettings>) {
    return Class("SoundSettings",
                 Field{&SoundSettings::Sound, "Sound", "sound"},
                 Field{&SoundSettings::Music, "Music", "music"});
}

// A record with one member still gets its own element and its own stream object, so a further
// member can join it without moving this one.
constexpr auto Describe(Of<ShopSaleAction>) {
    return Class("ShopSaleAction",
                 Field{&ShopSaleAction::CurrentActionId, "CurrentActionId", "currentActionId"});
}

constexpr auto Describe(Of<ActionInfo>) {
    return Class("ActionInfo",
                 Field{&ActionInfo::OwnedActions, "OwnedActions", "ownedActions"},
                 Field{&ActionInfo::Actions, "Actions", "actions"},
                 Field{&ActionInfo::IsActive, "IsActive", "isActive"},
                 Field{&ActionInfo::Cooldown, "Cooldown", "cooldown"},
                 Field{&ActionInfo::EndDay, "EndDay", "endDay"});
}

constexpr auto Describe(Of<GoldChestInfo>) {
    return Class("GoldChestInfo",
                 Field{&GoldChestInfo::IsPurchased, "IsPurchased", "isPurchased"});
}

// IsPurchased also occurs in GoldChestInfo and BallSkin, and IsActive in several records. Giving
// one of them a different type would upset the stream's shared name-to-type table unless all of
// them change together.
constexpr auto Describe(Of<GoldenOfferInfo>) {
    return Class("GoldenOfferInfo",
                 Field{&GoldenOfferInfo::IsActive, "IsActive", "isActive"},
                 Field{&GoldenOfferInfo::IsPurchased, "IsPurchased", "isPurchased"});
}

constexpr auto Describe(Of<BoostersAmount>) {
    return Class("BoostersAmount",
                 Field{&BoostersAmount::DecreaseBooster, "DecreaseBooster", "decreaseBooster"},
                 Field{&BoostersAmount::LastRowBooster, "LastRowBooster", "lastRowBooster"},
                 Field{&BoostersAmount::PlusBallBooster, "PlusBallBooster", "plusBallBooster"},
                 Field{&BoostersAmount::ColumnBooster, "ColumnBooster", "columnBooster"},
                 Field{&BoostersAmount::ColorBooster, "ColorBooster", "colorBooster"},
                 Field{&BoostersAmount::TimeBooster, "TimeBooster", "timeBooster"},
                 Field{&BoostersAmount::BlockBooster, "BlockBooster", "blockBooster"},
                 Field{&BoostersAmount::SuperAim, "SuperAim", "superAim"});
}

constexpr auto Describe(Of<BallSkin>) {
    return Class("BallSkin",
                 Field{&BallSkin::IsPurchased, "IsPurchased", "isPurchased"},
                 Field{&BallSkin::IsInUse, "IsInUse", "isInUse"});
}

constexpr auto Describe(Of<Books>) {
    return Class("Books",
                 Field{&Books::BookUnlocked, "BookUnlocked", "bookUnlocked"},
                 Field{&Books::StickersList, "StickersList", "stickersList"});
}

// QuestAwarad keeps this spelling in both forms, because the readers match the text exactly as it
// stands.
constexpr auto Describe(Of<Quest>) {
    return Class("Quest",
                 Field{&Quest::IsActive, "IsActive", "isActive"},
                 Field{&Quest::Progress, "Progress", "progress"},
                 Field{&Quest::ActivationLevel, "ActivationLevel", "activationLevel"},
                 Field{&Quest::QuestAwarad, "QuestAwarad", "questAwarad"});
}

constexpr auto Describe(Of<Achievement>) {
    return Class("Achievement",
                 Field{&Achievement::AchievementRewardCollected, "AchievementRewardCollected", "achievementRewardCollected"});
}

// The elements carry a suffix while the stream names stay plain. The two spellings are
// independent, so an element cannot be computed by lowering the first letter of the name.
constexpr auto Describe(Of<RandomPropsShop>) {
    return Class("RandomPropsShop",
                 Field{&RandomPropsShop::IsActive, "IsActive", "isActiveRandomProp"},
                 Field{&RandomPropsShop::EndDate, "EndDate", "endDateRandomProp"});
}

// The suffix sets apart the elements only; in the stream this record and RandomPropsShop share the
// names IsActive and EndDate.
constexpr auto Describe(Of<DoubleChallengeRewardShop>) {
    return Class("DoubleChallengeRewardShop",
                 Field{&DoubleChallengeRewardShop::IsActive, "IsActive", "isActiveDoubleChallenge"},
                 Field{&DoubleChallengeRewardShop::EndDate, "EndDate", "endDateDoubleChallenge"});
}

constexpr auto Describe(Of<AlienInvasionEvent>) {
    return Class("AlienInvasionEvent",
                 Field{&AlienInvasionEvent::PrizeWon, "PrizeWon", "prizeWon"},
                 Field{&AlienInvasionEvent::StarsAmountScoreAIE, "StarsAmountScoreAIE", "starsAmountScoreAIE"},
                 Field{&AlienInvasionEvent::EndDate, "EndDate", "endDate"});
}

// Case matters: endDate here and EndDate in LuckyTimeInfo are two separate entries in the stream's
// type table, though both use the element endDate in XML.
constexpr auto Describe(Of<PiggyBankInfo>) {
    return Class("PiggyBankInfo",
                 Field{&PiggyBankInfo::IsActive, "IsActive", "isActive"},
                 Field{&PiggyBankInfo::endDate, "endDate", "endDate"},
                 Field{&PiggyBankInfo::CurrentAmount, "CurrentAmount", "currentAmount"},
                 Field{&PiggyBankInfo::currentRound, "currentRound", "currentRound"});
}

// LevelReached is also a member of Profile, so the two need the same stored type. The XML form
// keeps them apart by nesting, each under its own record's element.
constexpr auto Describe(Of<LuckyTimeInfo>) {
    return Class("LuckyTimeInfo",
                 Field{&LuckyTimeInfo::IsActive, "IsActive", "isActive"},
                 Field{&LuckyTimeInfo::EndDate, "EndDate", "endDate"},
                 Field{&LuckyTimeInfo::LevelReached, "LevelReached", "levelReached"});
}

constexpr auto Describe(Of<InGameProfile>) {
    return Class("InGameProfile",
                 Field{&InGameProfile::FrameIndex, "FrameIndex", "frameIndex"},
                 Field{&InGameProfile::AvatarIndex, "AvatarIndex", "avatarIndex"},
                 Field{&InGameProfile::Name, "Name", "name"});
}

// The root record, from which both forms start. Several elements do not follow from the name:
// BoosetersAmt is boosetersAmount, BallSkinsList is ballsSkinList, FirstTimeLevel4 is
// firstTimeLeve4, DuelXp is duelXP and AchievementsInfo is achievementInfo. The order is not
// numeric either: FirstTimeLevel20 precedes FirstTimeLevel18, and RandomProps3 precedes
// RandomProps1. Sorting the entries changes the written layout, and regularising an element loses
// its value in existing saves.
constexpr auto Describe(Of<Profile>) {
    return Class("Profile",
                 Field{&Profile::DailyRewardInfo, "DailyRewardInfo", "dailyRewardInfo"},
                 Field{&Profile::UpgradeSysInfo, "UpgradeSysInfo", "upgradeSysInfo"},
                 Field{&Profile::SettingsInfo, "SettingsInfo", "settingsInfo"},
                 Field{&Profile::Action, "Action", "action"},
                 Field{&Profile::GoldChest, "GoldChest", "goldChest"},
                 Field{&Profile::GoldenOffer, "GoldenOffer", "goldenOffer"},
                 Field{&Profile::BoosetersAmt, "BoosetersAmt", "boosetersAmount"},
                 Field{&Profile::Email, "Email", "email"},
                 Field{&Profile::TermsAccepted, "TermsAccepted", "termsAccepted"},
                 Field{&Profile::LastPlayed, "LastPlayed", "lastPlayed"},
                 Field{&Profile::Stars, "Stars", "stars"},
                 Field{&Profile::Hearts, "Hearts", "hearts"},
                 Field{&Profile::LevelReached, "LevelReached", "levelReached"},
                 Field{&Profile::StarsAmountScore, "StarsAmountScore", "starsAmountScore"},
                 Field{&Profile::BallSkinsList, "BallSkinsList", "ballsSkinList"},
                 Field{&Profile::FirstTimeLevel1, "FirstTimeLevel1", "firstTimeLevel1"},
                 Field{&Profile::FirstTimeLevel2, "FirstTimeLevel2", "firstTimeLevel2"},
                 Field{&Profile::FirstTimeLevel4, "FirstTimeLevel4", "firstTimeLeve4"},
                 Field{&Profile::FirstTimeLevel7, "FirstTimeLevel7", "firstTimeLevel7"},
                 Field{&Profile::FirstTimeLevel10, "FirstTimeLevel10", "firstTimeLevel10"},
                 Field{&Profile::FirstTimeLevel20, "FirstTimeLevel20", "firstTimeLevel20"},
                 Field{&Profile::FirstTimeLevel18, "FirstTimeLevel18", "firstTimeLevel18"},
                 Field{&Profile::FirstTimeLevel25, "FirstTimeLevel25", "firstTimeLevel25"},
                 Field{&Profile::FirstTimeLevel33, "FirstTimeLevel33", "firstTimeLevel33"},
                 Field{&Profile::FirstTimeLevel35, "FirstTimeLevel35", "firstTimeLevel35"},
                 Field{&Profile::FirstTimeLevel50, "FirstTimeLevel50", "firstTimeLevel50"},
                 Field{&Profile::FirstTimeLevel100, "FirstTimeLevel100", "firstTimeLevel100"},
                 Field{&Profile::AllUpgradesDone, "AllUpgradesDone", "allUpgradesDone"},
                 Field{&Profile::FbSigned, "FbSigned", "fbSigned"},
                 Field{&Profile::FbLiked, "FbLiked", "fbLiked"},
                 Field{&Profile::BooksList, "BooksList", "booksList"},
                 Field{&Profile::DuelXp, "DuelXp", "duelXP"},
                 Field{&Profile::Points100Balls, "Points100Balls", "points100Balls"},
                 Field{&Profile::PointsHideNSeek, "PointsHideNSeek", "pointsHideNSeek"},
                 Field{&Profile::PointsGolf, "PointsGolf", "pointsGolf"},
                 Field{&Profile::PointsSnake, "PointsSnake", "pointsSnake"},
                 Field{&Profile::PointsArcanoid, "PointsArcanoid", "pointsArcanoid"},
                 Field{&Profile::RandomProps, "RandomProps", "randomProps"},
                 Field{&Profile::RandomProps3, "RandomProps3", "randomProps3"},
                 Field{&Profile::RandomProps1, "RandomProps1", "randomProps1"},
                 Field{&Profile::DoubleChallengeReward, "DoubleChallengeReward", "doubleChallengeReward"},
                 Field{&Profile::Lives, "Lives", "lives"},
                 Field{&Profile::GameFirstOpenDate, "GameFirstOpenDate", "gameFirstOpenDate"},
                 Field{&Profile::AlienInvasion, "AlienInvasion", "alienInvasion"},
                 Field{&Profile::QuestsInfo, "QuestsInfo", "questsInfo"},
                 Field{&Profile::AchievementsInfo, "AchievementsInfo", "achievementInfo"},
                 Field{&Profile::PiggyBank, "PiggyBank", "piggyBank"},
                 Field{&Profile::LuckyTime, "LuckyTime", "luckyTime"},
                 Field{&Profile::SuperAimEndDate, "SuperAimEndDate", "superAimEndDate"},
                 Field{&Profile::GameProfile, "GameProfile", "gameProfile"},
                 Field{&Profile::Keys, "Keys", "keys"});
}
// clang-format on

template <class T>
concept Record = requires {
    Describe(Of<T>{});
};

// Asking for the name of a type without a description fails to compile. The view points at a
// string literal, so it stays valid for the whole run.
template <Record T>
constexpr std::string_view kClassName = Describe(Of<T>{}).name;

/// Calls visit(field, value) for each member of the record, in stored order.
template <class T, class Visit>
void ForEachMember(T& record, Visit visit) {
    // T is deduced as a const type while a record is being written, and no Describe overload takes
    // a tag for a const type, hence remove_const_t.
    static constexpr auto kClass = Describe(Of<std::remove_const_t<T>>{});
    // A fold over the comma operator runs strictly left to right, which is what makes the stored
    // order hold. The value passed is a reference into the record, so a visitor can fill it in
    // place.
    std::apply([&](const auto&... field) { (visit(field, record.*field.member), ...); }, kClass.fields);
}

}  // namespace sf::schema
