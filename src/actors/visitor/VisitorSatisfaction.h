#pragma once
// A visitor's contentment: SATISFACTION is recomputed on every update of the
// visitor controller as a product of penalty factors (needs, waiting,
// adrenalin, diversity, surroundings, threat, disease) and recorded in
// LISTSATISFACTION; the time ratios it uses; and the small steps that equip
// umbrellas and carried items by the weather. Handles are taken by reference:
// the visitor step calls these on every visitor. A null handle changes nothing
// and reads as no shortfall.

#include "objects/GameObjectPtr.h"
#include "objects/NeedCode.h"

#include <cstddef>

// LISTSATISFACTION keeps the newest values only: leaving reads the last 20
// and the guest book the newer half, so older ones serve nobody and the list
// must not grow for the whole visit.
inline constexpr size_t kSatisfactionHistorySize = 200;

// The needs whose shortfall a visitor feels: those with a satisfaction value.
bool IsSatisfactionNeed(NeedCode code);
// The visitor's satisfaction value of the need; false when it has none.
bool FindNeedValue(GameObject& visitor, NeedCode code, float& value);

// With threatened the visitor feels a threat near it (the visitor controller
// knows). Without SATISFACTION nothing changes.
void UpdateSatisfactionLevel(const GameObjectPtr& visitor, bool threatened);
// Opens the carried ROOFING item in heavy weather and closes it in fair weather.
void UpdateUmbrella(const GameObjectPtr& visitor);
// Equips the umbrella in heavy weather, else a carried decoration; unequips nothing.
void UpdateCarriedItems(const GameObjectPtr& visitor);
// The layered hold animation follows the item in the left hand.
void UpdateHeldItemLayers(const GameObjectPtr& visitor);

// VISITTIME over DURATIONVISIT (MAXDURATIONVISIT) game days, at most 1.
float GetVisitProgress(const GameObjectPtr& visitor);
float GetMaxVisitProgress(const GameObjectPtr& visitor);
// 1 while not waiting mounted or seated; falls to 0 as MOVETIME reaches MAXWAITTIME.
float GetWaitSatisfaction(const GameObjectPtr& visitor);
float GetAdrenalinSatisfaction(const GameObjectPtr& visitor);
// Heavy weather and no ROOFING item carried.
bool IsSeekingShelter(const GameObjectPtr& visitor);
bool IsSeekingShelter(const GameObject& visitor);
// climb, play, ride, watch, stroke, shopping, info and entertainment.
bool IsAttractionNeed(NeedCode code);
