#pragma once
// The log position of a quest source line: the tag names the file the caller
// is in ("Source\<file name>"), the line is the caller's. The defaults take
// both from the call site.

#include "core/ErrorImpl.h"

#include <cstdint>

ErrorImpl& QuestSourceLog(const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE());
