#pragma once
// The line chart of the statistics: series of values over a horizontal axis
// of a number of steps, drawn into a 256 x 256 canvas with a white zero line;
// series shorter than the axis start on the zero line and end at its right
// edge. The lowest and highest value shown are kept for the page's texts.

#include "core/Strings.h"
#include "graphics/textures/CanvasTexture.h"
#include "panels/statistics/ParseGraphColour.h"

#include <cstdint>
#include <vector>

class StatisticChart
{
public:
    static constexpr uint32_t kSize = 256;

    struct Series
    {
        std::vector<double> values;
        GraphColour colour{255, 255, 255};
    };

    // The canvas and its texture, made anew; false without them.
    bool Create();
    // Clears the canvas and draws the series over steps (at least 1) and uploads it.
    void Draw(const std::vector<Series>& series, int32_t steps);

    // "Min: " or "Max: " and the value as a float in the stream's default format.
    static WString ValueText(std::u16string_view prefix, double value);

    double GetLowest() const { return m_lowest; }
    double GetHighest() const { return m_highest; }
    CanvasTexture& GetCanvas() { return m_canvas; }

private:
    CanvasTexture m_canvas;
    double m_lowest = 0.0;
    double m_highest = 0.0;
};
