#pragma once

namespace sf {

class Node;

/// The run-long advert manager, with the house network and its banner and card.
void BuildAdverts(Node& services);

/// The run-long notifications manager and the two play reminders.
void BuildReminders(Node& services);

}  // namespace sf
