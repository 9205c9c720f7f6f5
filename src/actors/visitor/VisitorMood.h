#pragma once
// What bothers a visitor, told to the player: with limit 0 the first reason
// becomes the indication above the visitor; with a positive limit the
// visitor's local messages are replaced by up to that many reasons. A visitor
// with no complaint gets the message "happy".

#include "objects/GameObjectPtr.h"

#include <cstdint>

// threatened: the visitor controller found a threat near the visitor.
void ReportMood(const GameObjectPtr& visitor, int32_t limit, bool threatened);
