#pragma once
// Small helpers on backslash-separated paths; a forward slash is an ordinary
// character to the first two.

#include "core/Strings.h"

#include <string_view>

// The part after the last backslash; the whole path when it has none.
WString ExtractFileName(std::u16string_view path);
// The part before the last backslash; empty when it has none.
WString ExtractFilePath(std::u16string_view path);
// Turns every '/' into '\'.
void ConvertSlashesToBackslashes(WString& path);
