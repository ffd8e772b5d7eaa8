/*
 * Turns a line of text into a call on the Driver and its outcome into a line of JSON. RunCommand
 * takes the first word as the name, looks it up in the table, and hands the rest to the command as
 * Arguments, which are consumed from left to right. Bad input is reported by throwing, and
 * RunCommand is the one place that catches, so commands need no error handling of their own.
 * Points cross between the user's top-left pixels and the canvas's centred, upward axes in
 * Arguments::Point and FromTopLeft.
 */
#include "drive/Commands.h"

#include <charconv>

#include "drive/field/FieldCommands.h"
#include "platform/core/Log.h"
#include "platform/scene/Camera.h"
#include "profile/XmlLoader.h"
#include "profile/forms/ProfileForms.h"

namespace sf {
namespace {

// The carriage return counts as a blank, so a line with a Windows ending has no stray last word.
constexpr std::string_view kBlanks = " \t\r";
constexpr double kFarthestPoint = 1e5;
constexpr double kLongestWait = 7 * 24 * 3600;
constexpr double kLongestJump = 3e9;
constexpr int kLastFinger = 9;

// The finger is an optional last argument, 0 when left out. End runs before the caller acts, so a
// line with words too many presses nothing.
int Finger(Arguments& arguments) {
    const int finger = arguments.Empty() ? 0 : arguments.Int(0, kLastFinger);
    arguments.End();
    return finger;
}

void DescribeScreen(Driver& driver, Arguments&, Answer& answer) {
    answer["scene"] = Scenes::ActiveIndex();
    answer["timeScale"] = Time::Scale();
    answer["texts"] = driver.Texts();
    answer["controls"] = Answer::array();
    for (const ControlView& control : driver.Controls()) {
        // The position reported is the control's centre, not its corner, in the same pixels that
        // Point reads, so it can be given straight back to "press".
        const Vec2 centre = FromTopLeft(control.rect.Centre());
        answer["controls"].push_back({{"name", control.name},
                                      {"x", std::lround(centre.x)},
                                      {"y", std::lround(centre.y)},
                                      {"w", std::lround(control.rect.Size().x)},
                                      {"h", std::lround(control.rect.Size().y)},
                                      {"enabled", control.enabled}});
    }
}

void DescribeProfile(Driver&, Arguments&, Answer& answer) {
    // A loader that does not exist yet and one without a record end in the same error.
    const Profile* record = XmlLoader::Instance ? XmlLoader::Instance->RecordToSave() : nullptr;
    if (!record) throw DriveError("the profile has not loaded yet");
    answer["profile"] = Answer::parse(ProfileToJson(*record));
}

void Press(Driver& driver, Arguments& arguments, Answer&) {
    // Read before the call, since the finger follows the point on the line and arguments of a call
    // may be evaluated in either order.
    const Vec2 point = arguments.Point();
    driver.Press(point, Finger(arguments));
}

void Move(Driver& driver, Arguments& arguments, Answer&) {
    const Vec2 point = arguments.Point();
    driver.Move(point, Finger(arguments));
}

void Wheel(Driver& driver, Arguments& arguments, Answer&) {
    const Vec2 point = arguments.Point();
    driver.Wheel(point, static_cast<float>(arguments.Number(-1000, 1000)));
}

void Erase(Driver& driver, Arguments& arguments, Answer&) {
    // Type turns each leading backspace into one erase event, so "erase 3" sends three and a bare
    // "erase" sends one.
    driver.Type(std::string(arguments.Empty() ? 1 : arguments.Int(0, 1000), '\b'));
}

void WindowShot(Driver& driver, Arguments& arguments, Answer&) {
    constexpr int kLargest = 8192;
    const int width = arguments.Int(1, kLargest);
    const int height = arguments.Int(1, kLargest);
    // The file name comes last because Rest takes everything that remains, blanks included:
    // "windowshot 800 600 my shot.png" saves to "my shot.png".
    driver.Shot(arguments.Rest(), Vec2{static_cast<float>(width), static_cast<float>(height)});
}

void Count(Driver& driver, Arguments&, Answer& answer) {
    answer["nodes"] = driver.app().NodeCount();
    answer["routines"] = driver.app().RoutineCount();
}

const CommandTable& Commands() {
    static const CommandTable table = {
        {"wait", [](Driver& driver, Arguments& words, Answer&) { driver.Wait(words.Number(0, kLongestWait)); }},
        {"tap", [](Driver& driver, Arguments& words, Answer&) { driver.Tap(words.Word()); }},
        {"click", [](Driver& driver, Arguments& words, Answer&) { driver.Click(words.Word()); }},
        {"reveal", [](Driver& driver, Arguments& words, Answer&) { driver.Reveal(words.Word()); }},
        {"press", Press},
        {"move", Move},
        {"release", [](Driver& driver, Arguments& words, Answer&) { driver.Release(Finger(words)); }},
        {"wheel", Wheel},
        {"back", [](Driver& driver, Arguments&, Answer&) { driver.Back(); }},
        {"type", [](Driver& driver, Arguments& words, Answer&) { driver.Type(words.Rest()); }},
        {"erase", Erase},
        {"enter", [](Driver& driver, Arguments&, Answer&) { driver.Type("\n"); }},
        {"pause", [](Driver& driver, Arguments&, Answer&) { driver.app().SetForeground(false); }},
        {"resume", [](Driver& driver, Arguments&, Answer&) { driver.app().SetForeground(true); }},
        {"clock", [](Driver& driver, Arguments& words,
                     Answer&) { driver.app().JumpClock(words.Number(-kLongestJump, kLongestJump)); }},
        {"screen", DescribeScreen},
        {"field", DescribeField},
        {"start", StartLevel},
        {"autoplay", AutoplayLevel},
        {"aim", AimAt},
        {"shoot", ShootAt},
        {"profile", DescribeProfile},
        {"count", Count},
        {"pages",
         [](Driver& driver, Arguments&, Answer& answer) { answer["pages"] = driver.app().services().OpenedPages(); }},
        {"shot", [](Driver& driver, Arguments& words, Answer&) { driver.Shot(words.Rest()); }},
        {"halfshot", [](Driver& driver, Arguments& words, Answer&) { driver.Shot(words.Rest(), 0.5f); }},
        {"windowshot", WindowShot},
        {"quit", [](Driver& driver, Arguments&, Answer&) { driver.app().Quit(); }},
    };
    return table;
}

}  // namespace

bool Arguments::Empty() const {
    return rest_.find_first_not_of(kBlanks) == rest_.npos;
}

std::string Arguments::Word() {
    if (Empty()) throw DriveError("a word is missing");
    rest_.remove_prefix(rest_.find_first_not_of(kBlanks));
    // Without a further blank the search gives npos, and substr then takes all that is left. The
    // blank after the word stays in rest_, which Rest relies on.
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    return std::string(word);
}

double Arguments::Number(double least, double most) {
    if (Empty()) throw DriveError("a number is missing");
    const std::string word = Word();
    const char* end = word.data() + word.size();
    double number = 0;
    // from_chars does not accept a leading plus, so it is stepped over.
    const auto [stop, error] = std::from_chars(word.data() + word.starts_with('+'), end, number);
    // The word must be used up to its end, which refuses "12px". The range test is written as a
    // negation so that "nan", which from_chars can parse, fails it too.
    if (error != std::errc() || stop != end || !(number >= least && number <= most)) {
        throw DriveError(fmt::format("\"{}\" is not a number from {} to {}", word, least, most));
    }
    return number;
}

int Arguments::Int(int least, int most) {
    const double number = Number(least, most);
    // Any spelling of a whole value passes, such as "1e2" for 100. Number has already checked the
    // range, so the cast cannot overflow.
    if (number != std::floor(number)) throw DriveError(fmt::format("{} is not a whole number", number));
    return static_cast<int>(number);
}

Vec2 Arguments::Point() {
    const double x = Number(-kFarthestPoint, kFarthestPoint);
    const double y = Number(-kFarthestPoint, kFarthestPoint);
    // Moves the origin to the middle of the canvas and turns y upward: "0 0" becomes minus half
    // the width and plus half the height. FromTopLeft is the inverse.
    return {x - kCanvasSize.x / 2, kCanvasSize.y / 2 - y};
}

std::string Arguments::Rest() {
    if (Empty()) throw DriveError("a text is missing");
    // Drops just the one blank that ended the word before, so further blanks belong to the text:
    // "type  hi" with two blanks types " hi". A word must have been read first, or the text would
    // lose its first character.
    std::string_view text = std::exchange(rest_, {}).substr(1);
    if (text.ends_with('\r')) text.remove_suffix(1);
    return std::string(text);
}

void Arguments::End() const {
    // What is left still begins with its blank, so the message needs none before it.
    if (!Empty()) throw DriveError(fmt::format("the line goes on with{}", rest_));
}

Vec2 FromTopLeft(Vec2 point) {
    return {point.x + kCanvasSize.x / 2, kCanvasSize.y / 2 - point.y};
}

std::string RunCommand(Driver& driver, std::string_view line) {
    Answer answer = {{"ok", true}};
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = Commands().find(name);
        if (command == Commands().end()) throw DriveError(fmt::format("there is no command \"{}\"", name));
        command->second(driver, arguments, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so fields that a command added before it failed are not sent.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // The indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8, perhaps
    // quoted from the input in an error, are replaced, because dump would otherwise throw here,
    // outside the try.
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

}  // namespace sf
