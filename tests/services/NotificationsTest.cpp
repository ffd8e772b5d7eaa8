/*
 * Follows local notifications between the manager's queue, the notification service and the file
 * on disk as the game leaves the front, returns, quits and starts again. In the queue mode that
 * Start uses by default, entries stay with the manager while the game is in front and reach the
 * service only when it goes to the background. The first suite runs a scene holding just the
 * manager; the second checks the reminders of the real game.
 */
#include "platform/storage/Bytes.h"
#include "services/notifications/QV_NotificationsManager.h"
#include "support/PlayerTest.h"

namespace sf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;
using enum Mediator::NotificationPlacement;

NotificationCenter& Center() {
    return Services::Get().Notifications();
}

class NotificationsTest : public GameTest {
protected:
    void Start(QV_NotificationsManager::OperatingMode mode = QV_NotificationsManager::QueueClearAndReschedule) {
        LaunchScene([mode](Node& root) {
            auto& added = root.Add<QV_NotificationsManager>();
            added.Configure(Data::Load("tuning/notifications"));
            added.mode = mode;
        });
        game().Step(2);
    }

    static QV_NotificationsManager& manager() { return *QV_NotificationsManager::Instance; }
    static DateTime In(double seconds) { return DateTime::Now().AddSeconds(seconds); }
    std::string FilePath() const { return DataDir() + "/notifications.bin"; }

    static std::vector<int> PendingIds() {
        std::vector<int> ids;
        for (const PendingNotification& pending : manager().PendingNotifications)
            ids.push_back(pending.Notification->Id());
        return ids;
    }

    // The map orders the badges by id, so the expectations do not depend on the order in which the
    // service lists its entries.
    static std::map<int, int> ScheduledBadges() {
        std::map<int, int> badges;
        for (const ScheduledNotification& entry : Center().Scheduled()) badges[entry.id] = entry.record.number;
        return badges;
    }

    // Header and Entry build the file's bytes by hand, so the expected contents do not come from
    // the code that writes them.
    static std::string Header(int count) {
        std::string header = "\1";
        bytes::Append(header, count);
        return header;
    }

    static std::string Entry(int id, DateTime time) {
        std::string entry = "\1";
        bytes::Append(entry, id);
        // Appended as a single character, because a zero inside a string literal would end the
        // text there.
        entry += '\0';
        bytes::Append(entry, time.Ticks());
        return entry;
    }
};

TEST_F(NotificationsTest, TheQueueGoesToTheServiceWithBadgesAndOnlyMarkedEntriesComeBack) {
    Start();
    const DateTime noon(2026, 3, 5, 12);
    manager().SendNotification(Default, noon, true);
    manager().SendNotification(Default1, In(10), true);
    manager().SendNotification(Default2, noon.AddHours(1), false);
    manager().SendNotification(Default3, In(1), true);
    const DateTime soon = In(10);
    EXPECT_THAT(Center().Scheduled(), IsEmpty());

    game().app().SetForeground(false);
    // Badges follow the firing time, not the order of sending: 102 fires in ten seconds and gets
    // 1, 101 at noon gets 2, 103 an hour later gets 3. The one due in a second, 104, is not handed
    // over.
    EXPECT_THAT(ScheduledBadges(), ElementsAre(Pair(101, 2), Pair(102, 1), Pair(103, 3)));
    // Only entries sent with true are written, in firing order, so 103 is scheduled but absent
    // from the file.
    EXPECT_EQ(files::Read(FilePath()), Header(2) + Entry(102, soon) + Entry(101, noon));
    game().Wait(11);
    EXPECT_EQ(Center().Displayed().size(), 1u);

    game().app().SetForeground(true);
    EXPECT_THAT(Center().Displayed(), IsEmpty());
    EXPECT_THAT(Center().Scheduled(), IsEmpty());
    // 102 has fired and 103 was not marked to come back, which leaves 101 alone in the queue.
    EXPECT_THAT(PendingIds(), ElementsAre(101));

    // One that has been to the service before can be sent again, and a badge of its own stops the numbering.
    manager().FindById(103)->badgeNumber = 7;
    manager().SendNotification(Default2, noon, false);
    game().app().SetForeground(false);
    // The badge of 7 set on 103 is kept, and 101 then gets no number and stays at -1.
    EXPECT_THAT(ScheduledBadges(), ElementsAre(Pair(101, -1), Pair(103, 7)));
}

TEST_F(NotificationsTest, AQueuedNotificationExpiresUnseenWhileTheGameIsInFront) {
    Start();
    int expired = 0;
    manager().LocalNotificationExpired.Add(manager(), [&](const PendingNotification&) { ++expired; });
    manager().SendNotification(Default, In(10), true);
    manager().SendNotification(Default1, In(10), true);
    manager().CancelNotification(Default1);
    game().Wait(11);
    // Both were due at the same moment, so a count of 1 shows that the cancelled one raised no
    // event.
    EXPECT_EQ(expired, 1);
    EXPECT_THAT(Center().Displayed(), IsEmpty());
}

TEST_F(NotificationsTest, WithoutAQueueItIsScheduledAtOnceAndOutlivesARestart) {
    Start(QV_NotificationsManager::NoQueue);
    manager().SendNotification(Default, In(10), false);
    EXPECT_EQ(Center().Scheduled().size(), 1u);

    // A second run on the same data folder: the service kept the entry, so the manager must list
    // it again although it was sent with false.
    Start(QV_NotificationsManager::NoQueue);
    int delivered = 0;
    manager().LocalNotificationDelivered.Add(manager(), [&](const PendingNotification&) { ++delivered; });
    EXPECT_THAT(PendingIds(), ElementsAre(101));
    game().Wait(11);
    EXPECT_EQ(delivered, 1);
    EXPECT_THAT(PendingIds(), IsEmpty());
}

TEST_F(NotificationsTest, ADamagedFileKeepsItsGoodEntries) {
    const DateTime later(2027, 1, 1);
    // The header claims two billion entries where three follow, so a reader cannot rely on the
    // count. Id 999 belongs to no known notification and must be skipped.
    const std::string whole = Header(2'000'000'000) + Entry(101, later) + Entry(999, later) + Entry(102, later);
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        // The old run has to end first, or anything it saved on closing could replace the
        // shortened file.
        Quit();
        files::Replace(FilePath(), whole.substr(0, size));
        Start();
        const std::size_t firstEnd = (Header(0) + Entry(0, later)).size();
        // A cut before the end of the first entry leaves none. From there up to one byte short of
        // the whole file only 101 counts, since 999 is dropped, and the complete file yields 101
        // and 102.
        EXPECT_EQ(PendingIds().size(), size == whole.size() ? 2u : size >= firstEnd ? 1u : 0u) << size;
    }
    game().app().SetForeground(false);
    // The file holds just ids and times, so the titles must have been filled in again from the
    // configuration.
    for (const ScheduledNotification& entry : Center().Scheduled()) EXPECT_NE(entry.record.title, "");
}

class RemindersTest : public PlayerTest {
protected:
    // Times on the same channel are joined into one string, so a duplicate reminder makes the
    // comparison fail instead of vanishing in the map.
    static std::map<std::string, std::string> FireTimes(const std::vector<ScheduledNotification>& entries) {
        std::map<std::string, std::string> times;
        for (const ScheduledNotification& entry : entries) times[entry.channelId] += entry.record.fireTime.ToString();
        return times;
    }
};

TEST_F(RemindersTest, APauseKeepsOneReminderAndAQuitAddsTheDailyOneUntilTheNextStart) {
    options.now = DateTime(2026, 3, 5, 0, 1);
    LaunchToMenu();
    // Each change of state must replace the reminder and not add another one.
    for (const bool foreground : {false, true, false}) {
        game().app().SetForeground(foreground);
        EXPECT_THAT(FireTimes(Center().Scheduled()), ElementsAre(Pair("default_channel", "3/6/2026 18:00:00")));
    }
    Quit();
    {
        // Opens the stored schedule directly now that the game is closed; the scope ends before
        // the game is started again.
        const DataFolder folder(DataDir());
        NotificationSchedule schedule(folder);
        EXPECT_THAT(schedule.TakeDue(DateTime(2026, 3, 6, 16, 59, 59)), IsEmpty());
        // Four days of the daily entry have passed by March 9 at 17:00, yet it is delivered once,
        // with its first time, and moves on to March 10.
        EXPECT_THAT(
            FireTimes(schedule.TakeDue(DateTime(2026, 3, 9, 17))),
            UnorderedElementsAre(Pair("notifl", "3/6/2026 17:00:00"), Pair("default_channel", "3/6/2026 18:00:00")));
        EXPECT_THAT(FireTimes(schedule.Entries()), ElementsAre(Pair("notifl", "3/10/2026 17:00:00")));
    }
    Relaunch(30 * 24 * 3600);
    // The channel appears only once the reminders have been set up, so the checks wait for it
    // before expecting everything to be cleared.
    ASSERT_TRUE(game().WaitUntil([] { return QV_NotificationsManager::Instance && Center().FindChannel("notifl"); }));
    game().Step();
    EXPECT_THAT(Center().Scheduled(), IsEmpty());
    EXPECT_THAT(Center().Displayed(), IsEmpty());
}

}  // namespace
}  // namespace sf
