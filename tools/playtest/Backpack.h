#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Opens the backpack unless it is open, scrolls to an item's cell and selects it.
void SelectInBackpack(Session& session, std::string_view key);

/// Selects an item and taps "take", which closes the backpack.
void TakeFromBackpack(Session& session, std::string_view key);

/// Uses the best thing that heals. False if there is none.
bool Heal(Session& session);

/// Takes the best weapon that can do harm, unless the one in hand can: then false. Raises a `Fault` if none
/// can.
bool Arm(Session& session, bool againstCrawler);

}  // namespace playtest
