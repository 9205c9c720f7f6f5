#pragma once
// Index geometry of a w x h grid of vertices addressed by normalised positions:
// 0 is the first vertex and 1 the last one in each direction. Cell indices are
// column + row x width.

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

template <typename I> class IQXGrid2D
{
public:
    explicit IQXGrid2D(I side = 2) { Resize(side, side); }
    IQXGrid2D(I width, I height) { Resize(width, height); }
    virtual ~IQXGrid2D() = default;
    IQXGrid2D(const IQXGrid2D&) = default;
    IQXGrid2D& operator=(const IQXGrid2D&) = default;

    void Resize(I width, I height)
    {
        m_width = width;
        m_height = height;
        m_scaleX = static_cast<float>(width - 1);
        m_scaleY = static_cast<float>(height - 1);
        // A grid of one column has no spacing; keep the step finite instead of 1/0.
        m_cellWidth = width > 1 ? 1.0f / m_scaleX : 0.0f;
        m_cellHeight = height > 1 ? 1.0f / m_scaleY : 0.0f;
        m_count = width * height;
    }

    I GetWidth() const { return m_width; }
    I GetHeight() const { return m_height; }
    I GetCount() const { return m_count; }
    float GetCellWidth() const { return m_cellWidth; }
    float GetCellHeight() const { return m_cellHeight; }
    bool GetWrap() const { return m_wrap; }
    void SetWrap(bool wrap) { m_wrap = wrap; }

    // The nearest vertex of a normalised point; the factor keeps 1.0 on the last vertex.
    I GetCellIndex(float u, float v) const
    {
        const float fx = u * 0.9999999f * m_scaleX + 0.5f;
        const float fy = v * 0.9999999f * m_scaleY + 0.5f;
        if (!(fx >= 0.0f) || !(fy >= 0.0f) || fx >= static_cast<float>(m_width) ||
            fy >= static_cast<float>(m_height))
        {
            return -1;
        }
        const I column = static_cast<I>(std::floor(fx));
        const I row = static_cast<I>(std::floor(fy));
        return column + row * m_width;
    }

    // Normalised position of a vertex; an index outside the grid gives column and row -1.
    std::pair<float, float> GetCellPosition(I index) const
    {
        I column = -1;
        I row = -1;
        if (index >= 0 && index < m_count)
        {
            column = index % m_width;
            row = index / m_width;
        }
        return {static_cast<float>(column) * m_cellWidth, static_cast<float>(row) * m_cellHeight};
    }

    // Appends the valid neighbours of a vertex: straight directions first, then diagonals.
    I GetNeighbours(I index, std::vector<I>& out) const
    {
        out.clear();
        if (index < 0 || index >= m_count)
        {
            return 0;
        }
        static constexpr int kSteps[8][2] = {{1, 0}, {0, 1},  {-1, 0},  {0, -1},
                                             {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        const I column = index % m_width;
        const I row = index / m_width;
        for (const auto& step : kSteps)
        {
            I c = column + step[0];
            I r = row + step[1];
            if (m_wrap)
            {
                c = (c + m_width) % m_width;
                r = (r + m_height) % m_height;
            }
            else if (c < 0 || r < 0 || c >= m_width || r >= m_height)
            {
                continue;
            }
            out.push_back(c + r * m_width);
        }
        return static_cast<I>(out.size());
    }

private:
    I m_width = 0;
    I m_height = 0;
    float m_scaleX = 0.0f;
    float m_scaleY = 0.0f;
    float m_cellWidth = 0.0f;
    float m_cellHeight = 0.0f;
    I m_count = 0;
    bool m_wrap = false;
};
