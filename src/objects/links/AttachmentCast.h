#pragma once
// Whether an object takes an attachment made for a cast: the attachment's
// record name begins with one of the object's ATTACHMENTCASTREFERENCE entries,
// or else with the base name of its CAST (of its record name without one),
// followed by "_".

#include "objects/GameObject.h"

#include <string_view>

bool AcceptsAttachment(const GameObject& object, std::string_view attachment);
