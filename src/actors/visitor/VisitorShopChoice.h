#pragma once
// What a visitor takes at a facility that offers items, and how varied the
// offers of facilities, rides and seats are for the visitor's level: a
// shortfall lowers the visitor's diversity values and is noted in the
// facility's blog. Handles are taken by value; a null handle does nothing.

#include "objects/GameObjectPtr.h"

// Buys an item for the visitor's most pressing need that the facility serves
// (shelter and temperature first) and gives it to the visitor; null when
// nothing was bought.
GameObjectPtr ChooseShopItem(GameObjectPtr visitor, GameObjectPtr facility);
// The share of open service items at the visitor's level lowers SATDIVERSITYCOMFORT.
void EvaluateComfort(GameObjectPtr visitor, GameObjectPtr object);
// Adds the species the visitor watches to its WATCHEDSPECIESLIST.
void EvaluateWatching(GameObjectPtr visitor);
// The object itself when it is a BUILDING, else its linked building, else the
// building linked to its first linked FENCE; null when none.
GameObjectPtr GetOwningBuilding(GameObjectPtr object);
// The entertainment offered by the facility's open service items, added to
// the visitor's entertainment value up to 1.
void AddServiceEntertainment(GameObjectPtr visitor, GameObjectPtr facility);
