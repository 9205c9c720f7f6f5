#pragma once
// The row groups that several object information pages share: the monthly
// account table, the visitor counts and the ride values with their units.
// Texts come from the section "global", which the caller selects.

#include "tradescreens/objectinfo/ObjectInfoRow.h"

class GameObject;

namespace objectinfo {

// Header, income, maintenance and profit rows (three columns).
void AddAccountTable(GameObject& object, ObjectInfoRows& rows);
// Header and the current and total visitors (three columns).
void AddVisitorCounts(const GameObject& object, ObjectInfoRows& rows);
// The speed and acceleration rows; onlyMaximum keeps the two maximum-mounted rows.
void AddRideValues(const GameObject& object, bool onlyMaximum, ObjectInfoRows& rows);
// The text of the key in the current section.
WString Text(const char16_t* key);

} // namespace objectinfo
