#pragma once
// The local messages of an object: short notes the controllers queue for the
// object's info panel as they evaluate it. A message system that is not
// installed is reported once and the note is dropped.

#include "core/Strings.h"

#include <cstdint>

void PostLocalMessage(const WString& key, uint32_t objectId);
void PostLocalMessageWithParameter(const WString& key, uint32_t objectId, const WString& parameter);
void RemoveLocalMessages(uint32_t objectId);
