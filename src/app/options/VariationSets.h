#pragma once
// Names of the numbered variation sets of the data.

#include <cstdint>

constexpr int32_t kVariationSetCount = 23;

// Fills the table once; safe to call again.
void BuildVariationSetNames();
// The name of a variation index; null for indices without a name or outside the table.
const char* GetVariationSetName(int32_t index);
