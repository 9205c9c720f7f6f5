/*
 * Scales a set of value series to a square canvas and draws them as connected lines. Draw first
 * finds the range of the values it will show, then derives the row and column mappings from it,
 * and last draws the zero line and each series over it. The unpadded range stays in m_lowest and
 * m_highest until the next Draw on a valid canvas.
 */
#include "panels/statistics/StatisticChart.h"

#include "core/SaturatingCast.h"
#include "core/StringConvert.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

constexpr double kMarginShare = 0.10000000149011612;
constexpr double kSmallestMargin = 0.05;

// A finite value; NaN and infinities from a save count as 0.
double Finite(double value)
{
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

bool StatisticChart::Create()
{
    return m_canvas.Create(kSize, kSize, NiPixelLayout::RGBA32);
}

WString StatisticChart::ValueText(std::u16string_view prefix, double value)
{
    // The default format has six significant digits, so 1234567 is written as 1.23457e+06.
    std::ostringstream stream;
    stream << static_cast<float>(value);
    return WString(prefix) + NarrowToWide(stream.str());
}

void StatisticChart::Draw(const std::vector<Series>& series, int32_t steps)
{
    if (!m_canvas.IsValid())
    {
        return;
    }
    steps = std::max(steps, 1);
    const int32_t width = static_cast<int32_t>(m_canvas.GetWidth());
    const int32_t height = static_cast<int32_t>(m_canvas.GetHeight());
    m_canvas.Clear(255);

    // An axis of n steps has n + 1 positions. The first series sets the count for all of them, and
    // only the latest values that fit are shown: 12 steps and 20 values give 13 positions, shown =
    // 13 and first = 7.
    const size_t positions = static_cast<size_t>(steps) + 1;
    const size_t count = series.empty() ? 0 : series.front().values.size();
    const size_t shown = std::min(positions, count);
    const size_t first = count - shown;
    bool any = false;
    double lowest = 0.0;
    double highest = 0.0;
    for (const Series& line : series)
    {
        for (size_t i = first; i < std::min(count, line.values.size()); ++i)
        {
            const double value = Finite(line.values[i]);
            lowest = any ? std::min(lowest, value) : value;
            highest = any ? std::max(highest, value) : value;
            any = true;
        }
    }
    // Series that are too short start on the zero line, so zero must lie within the range.
    if (shown < positions)
    {
        lowest = std::min(lowest, 0.0);
        highest = std::max(highest, 0.0);
    }
    m_lowest = lowest;
    m_highest = highest;

    // The margin is at least 0.05, which keeps the divisor of scaleY above zero when all values
    // are equal.
    const double margin = std::max(
        {std::fabs(highest * kMarginShare), std::fabs(lowest * kMarginShare), kSmallestMargin});
    const double bottom = lowest - margin;
    const double scaleY = (height - 1) / (highest - lowest + 2.0 * margin);
    const double scaleX = double(width - 1) / steps;
    // Larger values get smaller rows. For a range of 0 to 100 on 256 rows the margin is 10 and
    // scaleY is 255 / 120 = 2.125, so 0 lands on row 235 and 100 on row 22.
    const auto row = [&](double value) {
        return height - SaturatingTruncate<int32_t>((Finite(value) - bottom) * scaleY + 0.5);
    };
    const auto column = [&](size_t position) {
        return SaturatingTruncate<int32_t>(double(position) * scaleX + 0.5);
    };
    const int32_t zeroRow = row(0.0);
    m_canvas.DrawLine(0, zeroRow, width - 1, zeroRow, 255, 255, 255);

    for (const Series& line : series)
    {
        const auto& [red, green, blue] = line.colour;
        const auto valueAt = [&](size_t i) {
            return i < line.values.size() ? line.values[i] : 0.0;
        };
        int32_t x = 0;
        int32_t y = zeroRow;
        size_t position = 0;
        size_t index = first;
        if (shown == positions)
        {
            y = row(valueAt(index++));
            position = 1;
        }
        else
        {
            // Along the zero line up to where the data begin.
            const size_t lead = positions - count - 1;
            m_canvas.DrawLine(x, y, column(lead), zeroRow, red, green, blue);
            x = column(lead);
            position = lead + 1;
        }
        for (; position < positions && index < count; ++position, ++index)
        {
            const int32_t nextX = column(position);
            const int32_t nextY = row(valueAt(index));
            m_canvas.DrawLine(x, y, nextX, nextY, red, green, blue);
            x = nextX;
            y = nextY;
        }
    }
    m_canvas.Upload();
}
