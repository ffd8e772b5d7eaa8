/*
 * Plays the game at random through a `Driver` and throws as soon as something breaks. `Run`
 * alternates stretches of random deeds with a search for the map, and checks the balances after
 * each deed. One random stream makes the choices; it outlives restarts, as do the tapped names and
 * the tally of time played, while the driver and its game are replaced. Deeds are noted before
 * they are carried out, so the last line of a failure's story is usually the deed that caused it.
 */
#include "drive/Monkey.h"

#include "drive/field/FieldPlay.h"
#include "platform/Engine.h"
#include "profile/QvGameResources.h"
#include "ui/QvUIMainController.h"

namespace sf {
namespace {

// With quick searches, a run of 400 seconds looks for the map after about 150, 300 and 400
// seconds.
constexpr double kSecondsBetweenProofs = 150;
constexpr double kLongestWayToMap = 400;
constexpr std::size_t kDoingsRemembered = 40;

// Without a store there is nothing to check yet. The boosters count as their smallest amount, so a
// single negative one is enough to fail, though the message does not tell which.
void CheckBalances() {
    if (!QvGameResources::Instance) return;
    const QvGameResources& store = *QvGameResources::Instance;
    const std::pair<const char*, int> balances[] = {
        {"coins", store.Coins()},
        {"stars", store.Stars()},
        {"keys", store.KeyAmount()},
        {"lives", store.Lives()},
        {"boosters",
         std::min({store.DecreaseBooster(), store.LastRowBooster(), store.ColumnBooster(), store.PlusBallBooster(),
                   store.TimerBooster(), store.ColorBooster(), store.SuperAimBooster(), store.BlockBooster()})},
    };
    for (const auto& [name, amount] : balances) {
        if (amount < 0) throw DriveError(fmt::format("the player has {} {}", amount, name));
    }
}

// `Controls` lists only what a press would reach, so a level button under a window does not count.
// That test comes first, and `ui` is not dereferenced until a level button is there.
bool AtRestOnMap(const Driver& driver) {
    const auto isLevelButton = [](const ControlView& control) { return control.name.starts_with("map.level"); };
    const Handle<QvUIMainController> ui = QvUIMainController::Instance;
    return std::ranges::any_of(driver.Controls(), isLevelButton) && Time::Scale() == 1 && !ui->mainMenuPopupsRunning &&
           !ui->gamePlayRunning && !ui->faderOnGlobal && !ui->CanNotToggle();
}

}  // namespace

// Members are initialised in the order of their declaration, so `options_` is filled before the
// stream and the driver read it. The driver gets a copy, as `Restart` needs the options again.
Monkey::Monkey(AppOptions options)
    : options_(std::move(options)), random_(options_.seed), driver_(std::make_unique<Driver>(options_)) {}

void Monkey::Run(double seconds) {
    const double end = Played() + seconds;
    try {
        while (Played() < end) {
            // The stretch is cut at `end`, but the search after it still runs, so a run closes
            // with a proof as well.
            for (const double proof = std::min(Played() + kSecondsBetweenProofs, end); Played() < proof;) {
                Act();
                // A deed may have quit the game, and the next one needs a running game.
                if (driver_->app().HasQuit()) Restart();
                CheckBalances();
            }
            FindWayToMap();
        }
    } catch (const std::exception& error) {
        std::string story = fmt::format("{}, in scene {} after {:.0f} s; the last doings:", error.what(),
                                        Scenes::ActiveIndex(), Played());
        for (const std::string& doing : lastDoings_) story += "\n  " + doing;
        throw DriveError(story);
    }
}

void Monkey::Act() {
    using Deed = void (*)(Monkey&);
    // The shares add up to 1000, so that every lot finds a deed; changing one means changing
    // another.
    constexpr std::pair<int, Deed> kDeedsPerThousand[] = {
        {440, [](Monkey& monkey) { monkey.TapAnyControl(); }},
        {170, [](Monkey& monkey) { monkey.ShootWell(); }},
        {130, [](Monkey& monkey) { monkey.DragAnywhere(); }},
        {80, [](Monkey& monkey) { monkey.Note("tap anywhere"), monkey.driver_->TapAt(monkey.AnyPoint()); }},
        {70, [](Monkey& monkey) { monkey.Idle(5); }},
        {55, [](Monkey& monkey) { monkey.Note("back"), monkey.driver_->Back(); }},
        {30, [](Monkey& monkey) { monkey.UseTwoFingers(); }},
        {12, [](Monkey& monkey) { monkey.LeaveForeground(); }},
        {9, [](Monkey& monkey) { monkey.JumpClock(); }},
        {4, [](Monkey& monkey) { monkey.Restart(); }},
    };
    // The shares are subtracted until the lot turns negative: 650 becomes 210, then 40, then -90,
    // which picks the drag.
    int lot = random_.Int(0, 1000);
    for (const auto& [share, deed] : kDeedsPerThousand) {
        if ((lot -= share) >= 0) continue;
        deed(*this);
        break;
    }
    // A deed may have put the focus in a text field. Half the time this erases, otherwise it
    // enters accents, an emoji and markup characters.
    if (TextField::Focused()) driver_->Type(random_.Int(0, 2) == 0 ? "\b\b\b\b\b\b\b\b" : "Žoë 🐶<&");
    // Half of its deeds follow within a few frames, to land inside the game's animations.
    Idle(random_.Int(0, 2) == 0 ? 0.06f : 0.9f);
}

void Monkey::TapAnyControl() {
    const std::vector<ControlView> controls = driver_->Controls();
    if (controls.empty()) return;
    // The better of two draws leans toward what it has not tried yet.
    const ControlView& first = random_.Pick(controls);
    // The second draw happens only if the first was tapped before. With two of four controls
    // tried, a tried one comes up one time in four instead of two.
    Tap(tapped_.contains(first.name) ? random_.Pick(controls) : first);
}

void Monkey::DragAnywhere() {
    Note("drag");
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    driver_->Drag(from, to, random_.Int(1, 30));
}

// Finger 1 stays down while something else is tapped or, one time in four, back is pressed.
void Monkey::UseTwoFingers() {
    Note("hold a finger down");
    driver_->Press(AnyPoint(), 1);
    random_.Int(0, 4) == 0 ? driver_->Back() : TapAnyControl();
    driver_->Move(AnyPoint(), 1);
    Idle(0.5f);
    Note("lift it");
    driver_->Release(1);
}

// Luck alone would seldom win a level, and so never see what follows a win.
void Monkey::ShootWell() {
    // The count of turns left also seeds the player, so the aims it weighs shift from shot to
    // shot.
    for (int turns = random_.Int(1, 8); turns > 0 && CurrentFieldState() == FieldState::Ready; --turns) {
        Note("shoot");
        Shoot(*driver_, CarefulPlayer(turns)());
        // There is no wait after the last shot, so the next deed lands while the balls may still
        // fly. A wait that times out needs no handling: the field is not ready then, which ends
        // the loop.
        if (turns > 1) driver_->WaitUntil([] { return CurrentFieldState() != FieldState::Busy; }, 20);
    }
}

void Monkey::LeaveForeground() {
    Note("pause and resume");
    driver_->app().SetForeground(false);
    Idle(2);
    // One time in three the clock jumps while the game is in the background, as if the player came
    // back much later.
    if (random_.Int(0, 3) == 0) JumpClock();
    driver_->app().SetForeground(true);
}

void Monkey::JumpClock() {
    constexpr float kSpans[] = {60, 3600, 4 * 3600, 24 * 3600, 10 * 24 * 3600};
    const float span = random_.Pick(kSpans);
    // Jumps reach half as far back as forward: a span of 3600 gives -1800 to 3600 seconds.
    const float seconds = random_.Real(-span / 2, span);
    Note(fmt::format("clock {:+.0f}", seconds));
    driver_->app().JumpClock(seconds);
}

void Monkey::Restart() {
    Note("quit and start again");
    // The total must be taken while the old game's clock can still be read; `Played` adds the new
    // game's time to it.
    playedBefore_ = Played();
    // One restart in three happens up to 80 hours later, and one in eight is offline.
    options_.now = DateTime::Now().AddHours(random_.Int(0, 3) == 0 ? random_.Real(0, 80) : 0);
    options_.services.offline = random_.Int(0, 8) == 0;
    // The new game gets another seed, while the monkey's own stream simply goes on.
    ++options_.seed;
    // The old game must be gone before the next is built, since both use the same global
    // instances. Assigning alone would build the new one first.
    driver_.reset();
    driver_ = std::make_unique<Driver>(options_);
}

void Monkey::FindWayToMap() {
    Note("look for the map");
    // The wait stands in the loop's header, so it also follows a `continue` and gives each press
    // half a second to take effect.
    for (const double limit = Played() + kLongestWayToMap; !AtRestOnMap(*driver_); driver_->Wait(0.5)) {
        if (Played() > limit) throw DriveError("no press leads back to the map");
        // Three times in four the ways out are tried first. If none is there, or in the fourth
        // case, the buttons that agree or go on get their turn, and a drag is the last resort.
        if (random_.Int(0, 4) > 0 && TapFirstOf({".leave", ".home", ".menu", ".close", ".pause", "tab.levels"}))
            continue;
        // What stands in the way may want to be played first.
        if (!TapFirstOf({".ok", ".play", ".collect", ".keep", ".local"})) DragAnywhere();
    }
}

// The order of the endings is their priority, whatever the order of the controls. It stops after
// one tap, because that may change the screen and outdate the list.
bool Monkey::TapFirstOf(std::initializer_list<std::string_view> endings) {
    const std::vector<ControlView> controls = driver_->Controls();
    for (const std::string_view ending : endings) {
        for (const ControlView& control : controls) {
            if (control.enabled && control.name.ends_with(ending)) return Tap(control), true;
        }
    }
    return false;
}

void Monkey::Tap(const ControlView& control) {
    Note("tap " + control.name);
    // Disabled controls are tapped too but not recorded, so `TapAnyControl` goes on treating them
    // as untried.
    if (control.enabled) tapped_.insert(control.name);
    driver_->TapAt(control.rect.Centre());
}

void Monkey::Idle(float longest) {
    driver_->Wait(random_.Real(0, longest));
}

Vec2 Monkey::AnyPoint() {
    // The canvas has its origin at the centre, so halves either way cover all of it.
    return kCanvasSize * Vec2{random_.Real(-0.5f, 0.5f), random_.Real(-0.5f, 0.5f)};
}

void Monkey::Note(std::string doing) {
    lastDoings_.push_back(fmt::format("{:.2f} {}", Played(), doing));
    Log("monkey: {}", lastDoings_.back());
    // The new entry is added first, so the deque settles at 40 with the latest at the back.
    if (lastDoings_.size() > kDoingsRemembered) lastDoings_.pop_front();
}

double Monkey::Played() const {
    return playedBefore_ + Time::Elapsed(Clock::Real);
}

}  // namespace sf
