#pragma once
// Number texts of the object information panels. Values computed from object
// variables may be non-finite or beyond any integer: those give no text
// instead of being cast.

#include "core/Strings.h"

#include <cstdint>
#include <optional>

namespace objectinfo {

// The value truncated towards zero; none when it is not finite or beyond 64 bits.
std::optional<int64_t> TruncateChecked(double value);
// The value rounded to one decimal place, as text; empty when it cannot be rounded.
WString OneDecimalText(float value);
// An age in clock ticks as (count, unit key): whole years of 360 days, else months of 30,
// else days; none without a day length or for a negative or non-finite age.
struct AgeText
{
    int64_t count = 0;
    const char16_t* unitKey = u"days";
};
std::optional<AgeText> AgeFromTicks(int64_t ticks, int64_t ticksPerDay);

} // namespace objectinfo
