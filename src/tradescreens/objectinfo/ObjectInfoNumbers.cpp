/*
 * Turns computed numbers into checked integers, one-decimal texts and ages, giving an empty result
 * where a value cannot be represented.
 */
#include "tradescreens/objectinfo/ObjectInfoNumbers.h"

#include "core/StringConvert.h"

#include <cmath>

namespace objectinfo {

std::optional<int64_t> TruncateChecked(double value)
{
    // 2^63 is exact in a double; everything below it in magnitude fits.
    constexpr double kLimit = 9223372036854775808.0;
    // Exactly -2^63 would fit but is refused too, which keeps the limits symmetric.
    if (!std::isfinite(value) || value >= kLimit || value <= -kLimit)
    {
        return std::nullopt;
    }
    return static_cast<int64_t>(value);
}

WString OneDecimalText(float value)
{
    // For example, 2.34 becomes 23.4, rounds to 23 and is shown as 2.3.
    const std::optional<int64_t> tenths = TruncateChecked(std::round(double(value) * 10.0));
    if (!tenths)
    {
        return WString();
    }
    return FloatToWString(static_cast<float>(static_cast<double>(*tenths) / 10.0));
}

std::optional<AgeText> AgeFromTicks(int64_t ticks, int64_t ticksPerDay)
{
    if (ticksPerDay <= 0 || ticks < 0)
    {
        return std::nullopt;
    }
    // Each division drops the remainder, so 75 days read as 2 months and 725 days as 2 years.
    const int64_t days = ticks / ticksPerDay;
    AgeText age;
    if (days >= 360)
    {
        age.count = days / 360;
        age.unitKey = age.count == 1 ? u"year" : u"years";
    }
    else if (days >= 30)
    {
        age.count = days / 30;
        age.unitKey = age.count == 1 ? u"month" : u"months";
    }
    else
    {
        age.count = days;
        age.unitKey = days == 1 ? u"day" : u"days";
    }
    return age;
}

} // namespace objectinfo
