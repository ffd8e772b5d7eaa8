#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "drive/Driver.h"

namespace sf {

using Answer = nlohmann::ordered_json;

/// The words that follow a command's name. A word that is missing or will not do is a `DriveError`.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    bool Empty() const;
    std::string Word();
    double Number(double least, double most);
    int Int(int least, int most);
    /// Two numbers: canvas pixels from the top left.
    Vec2 Point();
    /// All that is left of the line.
    std::string Rest();
    /// Refuses a line that goes on.
    void End() const;

private:
    std::string_view rest_;
};

/// A canvas point as the driver's user counts it, from the top left.
Vec2 FromTopLeft(Vec2 point);

/// Carries out a command and adds what it has to tell to the answer.
using Command = void (*)(Driver& driver, Arguments& arguments, Answer& answer);
using CommandTable = std::map<std::string, Command, std::less<>>;

/// Carries out one line and gives the line of JSON that answers it.
std::string RunCommand(Driver& driver, std::string_view line);

}  // namespace sf
