#pragma once
// Whether a file can be opened for reading: folder, a backslash (unless the
// folder ends with one) and the name. A folder of that name is no file.

#include "core/Strings.h"

#include <string_view>

bool FileExists(WString folder, std::u16string_view name);
