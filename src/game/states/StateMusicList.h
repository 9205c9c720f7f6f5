#pragma once
// The music lists of the front-end states, read from records of the root
// data folder.

#include "core/Strings.h"

#include <string_view>

// Empties destination and appends each source entry widened, at most 65535;
// whether the result is not empty.
bool ConvertToWideList(WStringList& destination, const StringList& source);

// The list under key of the record in the data folder "."; empty when the
// record or the key is missing.
WStringList ReadStateMusicList(std::u16string_view record, std::string_view key);
