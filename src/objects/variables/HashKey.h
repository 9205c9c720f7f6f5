#pragma once
// A data key of the object model: the position of a narrow name in the
// hash-key cache, counted from 0 in the order in which names were first
// interned. Values are dense and stay valid for the whole run.

#include <cstdint>

using HashKey = uint32_t;
