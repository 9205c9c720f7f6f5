/*
 * Draws series into a StatisticChart and reads single pixels back from its canvas to check where
 * lines, zero line and background lie. SetUp creates the chart while a fake renderer is in place,
 * Draw sets the value range and fills the canvas, and the range is then read through GetLowest and
 * GetHighest. Parsing of the graph colours is tested separately.
 */
#include "panels/statistics/StatisticChart.h"
#include "engine/renderer/FakeDX9Renderer.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

class StatisticChartTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(chart.Create()); }
    void TearDown() override
    {
        // The canvas is released while the renderer still exists; only then are the renderer
        // references dropped.
        chart.GetCanvas().Release();
        renderer = nullptr;
        NiRenderer::ResetCurrentRenderer();
    }
    GraphColour Pixel(int32_t x, int32_t y)
    {
        const CanvasTexture& canvas = chart.GetCanvas();
        // Pixels lie row by row with four bytes each, and the first three are compared. There is
        // no range check, so x and y must lie on the canvas.
        const size_t at = (size_t(y) * canvas.GetWidth() + size_t(x)) * 4;
        return {canvas.GetPixels()[at], canvas.GetPixels()[at + 1], canvas.GetPixels()[at + 2]};
    }
    // The row of a value in a chart whose range the test gives.
    static int32_t Row(double value, double lowest, double highest)
    {
        // The range is widened on both sides by a tenth of the larger bound, at least 0.05, which
        // keeps the scale finite when all values are equal. For 0 to 40 the margin is 4 and the
        // scale 255 / 48, so value 0 lies in row 235 and value 40 in row 22.
        const double margin = std::max({std::fabs(highest * 0.10000000149011612),
                                        std::fabs(lowest * 0.10000000149011612), 0.05});
        const double scale = 255.0 / (highest - lowest + 2 * margin);
        return 256 - static_cast<int32_t>((value - (lowest - margin)) * scale + 0.5);
    }

    NiRefPtr<FakeDX9Renderer> renderer = new FakeDX9Renderer;
    StatisticChart chart;
    static constexpr GraphColour kRed{255, 0, 0};
    static constexpr GraphColour kWhite{255, 255, 255};
};

TEST_F(StatisticChartTest, ShortSeriesRunAlongTheZeroLineAndEndAtTheRightEdge)
{
    chart.Draw({{{10, 20, 30, 40}, kRed}}, 6);
    EXPECT_EQ(chart.GetLowest(), 0.0) << "a short series includes 0";
    EXPECT_EQ(chart.GetHighest(), 40.0);
    const int32_t zero = Row(0, 0, 40);
    EXPECT_EQ(Pixel(0, zero), kRed);
    EXPECT_EQ(Pixel(85, zero), kRed) << "along the zero line up to position 2";
    EXPECT_EQ(Pixel(200, zero), kWhite) << "the zero line beyond";
    // Six steps over 255 columns are 42.5 each. Four values take the last positions, 3 to 6, which
    // round to these columns.
    const int columns[] = {128, 170, 213, 255};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(Pixel(columns[i], Row(10.0 * (i + 1), 0, 40)), kRed) << columns[i];
    }
}

TEST_F(StatisticChartTest, EqualValuesAndNoSeriesLieAtTheMiddle)
{
    chart.Draw({{std::vector<double>(7, 100.0), kRed}}, 6);
    EXPECT_EQ(chart.GetLowest(), 100.0);
    for (int32_t x : {0, 128, 255})
    {
        EXPECT_EQ(Pixel(x, 128), kRed) << x;
    }

    chart.Draw({}, 6);
    EXPECT_EQ(Pixel(0, 128), kWhite);
    EXPECT_EQ(Pixel(255, 128), kWhite);
    EXPECT_EQ(Pixel(10, 10), (GraphColour{0, 0, 0}));
    EXPECT_EQ(StatisticChart::ValueText(u"Min: ", chart.GetLowest()), u"Min: 0");
    EXPECT_EQ(StatisticChart::ValueText(u"Max: ", 1234567), u"Max: 1.23457e+06");
}

TEST_F(StatisticChartTest, ValuesThatAreNoNumbersCountAsZero)
{
    const double inf = std::numeric_limits<double>::infinity();
    // The two large values are finite, but their difference of 2e308 exceeds the largest double.
    chart.Draw({{{std::nan(""), inf, -inf, 1e308, -1e308, 0, 5}, kRed}}, 6);
    EXPECT_TRUE(std::isfinite(chart.GetLowest()));
    EXPECT_TRUE(std::isfinite(chart.GetHighest()));
}

TEST(ParseGraphColourTest, SixHexadecimalDigitsElseWhiteLoggedOnce)
{
    CapturedLog log;
    const struct
    {
        const char* text;
        GraphColour colour;
    } cases[] = {{"ff8000", {255, 128, 0}}, {"FF8000", {255, 128, 0}},   {"0a0B0c", {10, 11, 12}},
                 {"ff80", {255, 255, 255}}, {"zz0000", {255, 255, 255}}, {"", {255, 255, 255}}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(ParseGraphColour(c.text), c.colour) << c.text;
    }
    // The loop has already reported this string, so parsing it again must leave the count
    // unchanged.
    const size_t entries = log.console.size();
    ParseGraphColour("ff80");
    EXPECT_EQ(log.console.size(), entries) << "each bad string is reported once";
}

} // namespace
