/*
 * Collects a rectangle per thread and merges them into one. Reset must come first, as it sizes the
 * entries, and Fold must wait for the threads, as nothing here locks.
 */
#include "graphics/water/MirrorScreenBounds.h"

#include <algorithm>
#include <cfloat>

void MirrorScreenBounds::Reset(uint32_t threads)
{
    // The inverted limits let the first point set all four sides: x 0.3 becomes both minX and
    // maxX.
    m_kEntries.assign(threads, Rect{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX});
    m_kSeen.assign(threads, 0);
}

void MirrorScreenBounds::Add(uint32_t thread, float x, float y)
{
    if (thread >= m_kEntries.size())
    {
        return;
    }
    Rect& r = m_kEntries[thread];
    r.minX = std::min(r.minX, x);
    r.minY = std::min(r.minY, y);
    r.maxX = std::max(r.maxX, x);
    r.maxY = std::max(r.maxY, y);
    m_kSeen[thread] = 1;
}

bool MirrorScreenBounds::Fold(Rect& rect) const
{
    rect = Rect{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
    bool seen = false;
    for (size_t i = 0; i < m_kEntries.size(); ++i)
    {
        if (!m_kSeen[i])
        {
            continue;
        }
        seen = true;
        const Rect& r = m_kEntries[i];
        rect.minX = std::min(rect.minX, r.minX);
        rect.minY = std::min(rect.minY, r.minY);
        rect.maxX = std::max(rect.maxX, r.maxX);
        rect.maxY = std::max(rect.maxY, r.maxY);
    }
    // On false the rectangle is still inverted and must not be used.
    return seen;
}
