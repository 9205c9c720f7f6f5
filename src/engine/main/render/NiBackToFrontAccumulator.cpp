/*
 * Queues geometry while a camera is active, then sorts and draws it in one go when the camera
 * finishes. Sort() copies the queue into two parallel arrays, items and depths, which must always
 * be permuted together. The camera has to stay set until sorting is done, because GetDepth reads
 * its direction.
 */
#include "engine/main/render/NiBackToFrontAccumulator.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/scene/NiCamera.h"

#include <utility>

NI_IMPLEMENT_CLASS(NiBackToFrontAccumulator, NiAccumulator);

namespace {
// Sorts both arrays by ascending depth; the pivot is the median of the
// first, middle and last depth of the range.
void SortByDepth(NiGeometry** items, float* depths, int32_t low, int32_t high)
{
    while (low < high)
    {
        const int32_t middle = low + (high - low) / 2;
        const float a = depths[low];
        const float b = depths[middle];
        const float c = depths[high];
        // Depths 3, 1, 2 give the pivot 2. Taking the median keeps input that is already sorted
        // from splitting badly.
        const float pivot =
            (a < b) ? ((b < c) ? b : ((a < c) ? c : a)) : ((a < c) ? a : ((b < c) ? c : b));
        int32_t i = low;
        int32_t j = high;
        while (i <= j)
        {
            // Both scans stop at a depth equal to the pivot, which keeps them inside the range.
            // Equal depths may therefore be swapped, so their registration order is not kept.
            while (depths[i] < pivot)
            {
                ++i;
            }
            while (depths[j] > pivot)
            {
                --j;
            }
            if (i <= j)
            {
                std::swap(depths[i], depths[j]);
                std::swap(items[i], items[j]);
                ++i;
                --j;
            }
        }
        // Recurse into the smaller side so that the stack stays shallow.
        if (j - low < high - i)
        {
            SortByDepth(items, depths, low, j);
            low = i;
        }
        else
        {
            SortByDepth(items, depths, i, high);
            high = j;
        }
    }
}
} // namespace

NiBackToFrontAccumulator::~NiBackToFrontAccumulator() = default;

bool NiBackToFrontAccumulator::RegisterObject(NiGeometry* geometry)
{
    // Depth is not measured yet; the bound that counts is the one the geometry has when Sort()
    // runs.
    m_kItems.AddTail(geometry);
    return true;
}

float NiBackToFrontAccumulator::GetDepth(const NiGeometry& geometry) const
{
    // The camera's position is left out because it would shift every depth by the same amount and
    // not change the order. Looking along (0, 1, 0), a centre at (4, 7, 2) has depth 7.
    return m_pkCamera->GetWorldDirection() * geometry.GetWorldBound().m_kCenter;
}

void NiBackToFrontAccumulator::Sort()
{
    m_iNumItems = static_cast<int32_t>(m_kItems.GetSize());
    // The arrays only grow, so they are reused between frames. After 10 items and then 4, entries
    // 4 to 9 are stale, and m_iNumItems marks the valid part.
    if (m_iNumItems > m_iMaxItems)
    {
        m_iMaxItems = m_iNumItems;
        m_ppItems.resize(static_cast<size_t>(m_iMaxItems));
        m_pfDepths.resize(static_cast<size_t>(m_iMaxItems));
    }
    int32_t i = 0;
    for (auto pos = m_kItems.GetHeadPos(); pos; ++i)
    {
        NiGeometry* geometry = m_kItems.GetNext(pos);
        m_ppItems[static_cast<size_t>(i)] = geometry;
        m_pfDepths[static_cast<size_t>(i)] = GetDepth(*geometry);
    }
    if (m_iNumItems > 1)
    {
        SortByDepth(m_ppItems.data(), m_pfDepths.data(), 0, m_iNumItems - 1);
    }
}

void NiBackToFrontAccumulator::FinishAccumulating()
{
    // Without an active camera there is nothing to finish, so a repeated call does nothing.
    if (!m_pkCamera)
    {
        return;
    }
    Sort();
    NiRenderer* renderer = m_pkCamera->GetRenderer();
    // The sort is ascending, so walking down from the last entry draws the farthest first.
    for (m_iCurrItem = m_iNumItems - 1; m_iCurrItem >= 0; --m_iCurrItem)
    {
        m_ppItems[static_cast<size_t>(m_iCurrItem)]->RenderImmediate(renderer);
    }
    m_kItems.RemoveAll();
    NiAccumulator::FinishAccumulating();
}

NiObject* NiBackToFrontAccumulator::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiBackToFrontAccumulator;
    NiObject::CopyFieldsTo(copy, context);
    return copy;
}

void NiBackToFrontAccumulator::DiscardItems()
{
    m_kItems.RemoveAll();
    // Naming the base class avoids the drawing override and just releases the camera.
    NiAccumulator::FinishAccumulating();
}
