#include "quest/objectives/park/ParkValueReached.h"

#include <algorithm>
#include <cmath>
#include <limits>

WString ParkValueReached::ValueText(double value) const
{
    // Cut to a signed 32-bit whole number; out of range or not a number
    // stays defined.
    if (std::isnan(value))
    {
        return ToWString(0);
    }
    const double limited =
        std::clamp(value, static_cast<double>(std::numeric_limits<int32_t>::min()),
                   static_cast<double>(std::numeric_limits<int32_t>::max()));
    return ToWString(static_cast<int32_t>(limited));
}
