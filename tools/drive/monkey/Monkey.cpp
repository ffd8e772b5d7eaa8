#include "drive/monkey/Monkey.h"

#include <filesystem>

#include "drive/Scratch.h"
#include "drive/field/FieldPlay.h"
#include "drive/monkey/Sanity.h"
#include "platform/Engine.h"
#include "platform/render/MemorySurface.h"
#include "profile/XmlLoader.h"

namespace sf {
namespace {

constexpr float kShortestSpell = 20;
constexpr float kLongestSpell = 300;
constexpr std::size_t kDoingsRemembered = 60;
constexpr double kSecondsToMissOffer = 9;
constexpr float kGlanceScale = 0.1f;
/// Enough to open a book on a shelf and leaf to its last page.
constexpr int kMostStepsLookingOn = 4;
constexpr double kSecondsToLookOn = 0.2;

bool GivesUp(std::string_view control) {
    return control.ends_with(".leave") || control.ends_with(".restart") || control.ends_with(".home");
}

}  // namespace

Monkey::Monkey(AppOptions options) : options_(std::move(options)), random_(options_.seed) {
    Start();
}

void Monkey::Run(double seconds) {
    try {
        for (const double end = Played() + seconds; Played() < end; Prove()) {
            patient_ = OneIn(2);
            const double spellEnd = std::min(Played() + random_.Real(kShortestSpell, kLongestSpell), end);
            while (Played() < spellEnd) Act();
        }
    } catch (const std::exception& error) {
        std::string story = error.what();
        if (driver_) {
            story += fmt::format(", in scene {} after {:.0f} s; within reach:", Scenes::ActiveIndex(), Played());
            for (const ControlView& control : driver_->Controls()) story += " " + control.name;
            driver_->Shot(options_.services.dataDir + "/monkey.png", 0.5f);
        }
        for (const std::string& doing : lastDoings_) story += "\n  " + doing;
        throw DriveError(story);
    }
}

void Monkey::Act() {
    constexpr std::pair<int, void (Monkey::*)()> kDeedsPerThousand[] = {
        {320, &Monkey::TapAnyControl}, {120, &Monkey::Seek},         {40, &Monkey::Rummage},
        {100, &Monkey::DragAnywhere},  {70, &Monkey::ShootWell},     {50, &Monkey::TapAnywhere},
        {45, &Monkey::Scroll},         {45, &Monkey::PressBack},     {40, &Monkey::TapTwice},
        {40, &Monkey::Linger},         {30, &Monkey::HoldAndMeddle}, {30, &Monkey::TapTwoAtOnce},
        {20, &Monkey::PlayAWhile},     {15, &Monkey::Stutter},       {10, &Monkey::LeaveForeground},
        {8, &Monkey::JumpClock},       {8, &Monkey::PlayToTheEnd},   {3, &Monkey::KeepLosing},
        {3, &Monkey::Restart},         {2, &Monkey::Glance},         {1, &Monkey::CutPower},
    };
    int lot = random_.Int(0, 1000);
    for (const auto& [share, deed] : kDeedsPerThousand) {
        if ((lot -= share) >= 0) continue;
        (this->*deed)();
        break;
    }
    if (TextField::Focused()) driver_->Type(OneIn(2) ? "\b\b\b\b\b\b\b\b" : "Žoë 🐶<&");
    // Half of its deeds follow within a few frames, to land inside the game's animations.
    Idle(OneIn(2) ? 0.06f : 0.9f);
    if (driver_->app().HasQuit()) Restart();
    ledger_.Check();
    sanity::CheckLevelEnd();
    coverage_.Survey();
}

std::vector<ControlView> Monkey::Choices() const {
    std::vector<ControlView> controls = driver_->Controls();
    if (patient_) std::erase_if(controls, [](const ControlView& each) { return GivesUp(each.name); });
    return controls;
}

void Monkey::TapAnyControl() {
    const std::vector<ControlView> controls = Choices();
    if (!controls.empty()) Tap(PickRarely(controls));
}

// The rarest of a few draws, so that a crowd of level buttons does not hide the rest.
const ControlView& Monkey::PickRarely(const std::vector<ControlView>& controls) {
    const ControlView* choice = &random_.Pick(controls);
    for (int draws = random_.Int(0, 5); draws > 0; --draws) {
        const ControlView& other = random_.Pick(controls);
        if (other.enabled && coverage_.TapsOn(other.name) < coverage_.TapsOn(choice->name)) choice = &other;
    }
    return *choice;
}

// Steers toward what it has never pressed: a control within reach first, then one on a later page of a book, else
// one that a scroll view hides.
void Monkey::Seek() {
    const auto seen = [this](const ControlView& each) { return !each.enabled || coverage_.TapsOn(each.name) > 0; };
    const auto freshInReach = [&] {
        std::vector<ControlView> fresh = Choices();
        std::erase_if(fresh, seen);
        return fresh;
    };
    std::vector<ControlView> fresh = freshInReach();
    // Looks a few steps into what is open: a book's later pages, or the books on a shelf.
    for (int steps = 0; fresh.empty() && steps < kMostStepsLookingOn && LookOn(); ++steps) fresh = freshInReach();
    if (!fresh.empty()) return Tap(random_.Pick(fresh));

    std::vector<ControlView> hidden = Screen::ActiveControls();
    std::erase_if(hidden, [&](const ControlView& each) {
        return seen(each) || (patient_ && GivesUp(each.name)) || !each.control->node().GetInParents<ScrollView>();
    });
    if (hidden.empty()) return;
    const std::string name = random_.Pick(hidden).name;
    Note("scroll toward " + name);
    try {
        driver_->Reveal(name);
    } catch (const DriveError&) {
        // It lies under a window, or at the end of a list that will not move.
        return;
    }
    if (const std::optional<ControlView> found = driver_->FindControl(name); found && found->enabled) Tap(*found);
}

bool Monkey::LookOn() {
    std::vector<ControlView> ways = Choices();
    std::erase_if(ways, [](const ControlView& each) { return !each.enabled || each.name.ends_with(".close"); });
    if (ways.empty()) return false;
    const auto pager = std::ranges::find_if(ways, [](const ControlView& each) { return each.name.ends_with(".next"); });
    Tap(pager != ways.end() ? *pager : random_.Pick(ways));
    driver_->Wait(kSecondsToLookOn);
    return true;
}

// Some things are offered only one after another, such as the stickers.
void Monkey::Rummage() {
    const auto leadsAway = [](const ControlView& each) { return !each.enabled || each.name.ends_with(".close"); };
    for (int taps = random_.Int(5, 30); taps > 0; --taps) {
        std::vector<ControlView> controls = Choices();
        std::erase_if(controls, leadsAway);
        if (!controls.empty()) Tap(PickRarely(controls));
        Idle(1);
    }
}

void Monkey::TapTwice() {
    const std::vector<ControlView> controls = Choices();
    if (controls.empty()) return;
    const ControlView& first = random_.Pick(controls);
    Tap(first);
    Tap(OneIn(2) ? first : random_.Pick(controls));
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    ledger_.Check();
    Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    driver_->TapAt(point);
}

void Monkey::DragAnywhere() {
    Note("drag");
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    driver_->Drag(from, to, random_.Int(1, 30));
}

void Monkey::Scroll() {
    const std::vector<ControlView> controls = Choices();
    if (controls.empty()) return;
    Note("scroll");
    const Vec2 point = random_.Pick(controls).rect.Centre();
    driver_->Wheel(point, random_.Real(-12, 12));
}

void Monkey::PressBack() {
    Note("back");
    driver_->Back();
}

void Monkey::HoldAndMeddle() {
    const std::vector<ControlView> controls = Choices();
    const bool onControl = !controls.empty() && OneIn(2);
    const ControlView held = onControl ? random_.Pick(controls) : ControlView{"anything"};
    Note("hold a finger on " + held.name);
    driver_->Press(onControl ? held.rect.Centre() : AnyPoint(), 1);
    OneIn(3) ? PressBack() : TapAnyControl();
    if (!onControl) driver_->Move(AnyPoint(), 1);
    Idle(1);
    Note("lift it");
    driver_->Release(1);
}

// Both answers fall into one frame: of two fingers, or of a finger and the back key.
void Monkey::TapTwoAtOnce() {
    using Kind = InputEvent::Kind;
    const std::vector<ControlView> controls = Choices();
    if (controls.empty()) return;
    const ControlView& first = random_.Pick(controls);
    const ControlView& second = random_.Pick(controls);
    const bool withBack = OneIn(3);
    Note(fmt::format("tap {} and {} at once", first.name, withBack ? "back" : second.name));
    if (!withBack) return driver_->TapTwoAtOnce(first.rect.Centre(), second.rect.Centre());
    driver_->Press(first.rect.Centre());
    driver_->app().Post({.kind = Kind::Back});
    driver_->Release();
}

void Monkey::Linger() {
    Idle(OneIn(6) ? 20 : 4);
}

// The long frames of a slow machine.
void Monkey::Stutter() {
    Note("stutter");
    for (int frames = random_.Int(1, 40); frames > 0; --frames) driver_->app().Step(random_.Real(0.001f, 0.15f));
}

// Nothing is drawn otherwise.
void Monkey::Glance() {
    Photograph(kGlanceScale);
}

// It does not wait for the volley, so that its next deeds fall into it.
void Monkey::ShootWell() {
    if (CurrentFieldState() != FieldState::Ready) return;
    Note("shoot");
    Shoot(*driver_, CarefulPlayer()());
}

void Monkey::PlayAWhile() {
    for (int turns = random_.Int(2, 6); turns > 0 && FindWayToShot(); --turns) PlayTurn(CarefulPlayer(turns));
}

// Luck alone would seldom end a level, and so never see what follows.
void Monkey::PlayToTheEnd() {
    const Player player = CarefulPlayer(options_.seed);
    while (FindWayToShot()) PlayTurn(player);
}

// The game offers help only after several losses in a row.
void Monkey::KeepLosing() {
    for (int losses = random_.Int(1, 6); losses > 0 && FindWayToShot(); --losses) {
        do {
            PlayTurn(RandomPlayer(options_.seed));
            TapFirstOf({".recall"});
        } while (FindWayToShot());
        if (OneIn(4)) return;
        driver_->Wait(kSecondsToMissOffer);
        TapFirstOf({"fail.restart"});
    }
}

void Monkey::LeaveForeground() {
    Note("pause and resume");
    driver_->app().SetForeground(false);
    Idle(2);
    if (OneIn(3)) JumpClock();
    driver_->app().SetForeground(true);
}

void Monkey::JumpClock() {
    constexpr float kSpans[] = {60, 3600, 4 * 3600, 24 * 3600, 10 * 24 * 3600};
    const float span = random_.Pick(kSpans);
    const float seconds = random_.Real(-span / 2, span);
    Note(fmt::format("clock {:+.0f}", seconds));
    driver_->app().JumpClock(seconds);
}

void Monkey::Restart() {
    Note("quit and start again");
    ledger_.NoteQuit();
    Stop();
    Start();
}

// The next run finds the files as they were before the game had its chance to quit in good order.
void Monkey::CutPower() {
    namespace fs = std::filesystem;
    Note("cut the power");
    ledger_.Check();
    // What was earned before this wait must be on the disk after it.
    driver_->Wait(1);
    const ScratchFolder disk;
    fs::copy(options_.services.dataDir, disk.Path(), fs::copy_options::recursive);
    Stop();
    fs::copy(disk.Path(), options_.services.dataDir,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Start();
}

void Monkey::OfferCloudCopy(const Profile& copy) {
    const auto loaded = [] { return XmlLoader::Instance && XmlLoader::Instance->FinishedLoading(); };
    if (!driver_->WaitUntil(loaded)) throw DriveError("the profile never loads");
    Note("log in and find a copy in the cloud");
    XmlLoader::Instance->cloudProfile = std::make_shared<Profile>(copy);
    XmlLoader::Instance->FacebookLoggedIn();
}

void Monkey::Stop() {
    playedBefore_ = Played();
    options_.now = DateTime::Now().AddHours(OneIn(3) ? random_.Real(-20, 80) : 0);
    options_.services.offline = OneIn(8);
    ++options_.seed;
    driver_.reset();
}

void Monkey::Start() {
    driver_ = std::make_unique<Driver>(options_);
}

void Monkey::Tap(const ControlView& control) {
    // One deed can start a level and use a booster in it: a new run is weighed before any tap can spend.
    ledger_.Check();
    Note("tap " + control.name);
    if (control.enabled) coverage_.NoteTap(control.name);
    driver_->TapAt(control.rect.Centre());
    coverage_.Survey();
}

void Monkey::Idle(float longest) {
    driver_->Wait(random_.Real(0, longest));
}

Vec2 Monkey::AnyPoint() {
    return kCanvasSize * Vec2{random_.Real(-0.5f, 0.5f), random_.Real(-0.5f, 0.5f)};
}

void Monkey::Note(std::string doing) {
    lastDoings_.push_back(fmt::format("{:.2f} {}", Played(), doing));
    Log("monkey: {}", lastDoings_.back());
    if (lastDoings_.size() > kDoingsRemembered) lastDoings_.pop_front();
}

double Monkey::Played() const {
    return playedBefore_ + Time::Elapsed(Clock::Real);
}

}  // namespace sf
