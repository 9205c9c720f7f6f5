/*
 * Finds the ground point a ray hits, first by picking triangles of the ground node and otherwise
 * by meeting a horizontal plane. SetGround must run before triangles can be picked; without a
 * ground node, or after Release, PickGround uses the plane at height 0. When neither way gives a
 * point, found is false and the result is the origin.
 */
#include "graphics/scene/GroundPicker.h"

#include "ai/terrain/TerrainImpl.h"

namespace {
// Rays flatter than this never reach a ground plane.
constexpr float kDownward = -0.01f;

NiPoint3 OnPlane(const NiPoint3& origin, const NiPoint3& direction, float height)
{
    // From height 50 with direction.z = -0.5, the plane at 0 is reached at t = 100.
    const float t = (height - origin.z) / direction.z;
    return NiPoint3(origin.x + direction.x * t, origin.y + direction.y * t, height);
}
} // namespace

bool GroundPicker::SetGround(NiNodePtr node)
{
    m_pkPick = std::make_unique<NiRayPicker>();
    m_pkPick->m_eQueryType = NiRayPicker::QUERY_FIRST;
    m_pkPick->m_eSortType = NiRayPicker::SORT_SORTED;
    m_pkPick->m_eIntersectType = NiRayPicker::INTERSECT_TRIANGLE;
    m_pkPick->m_eCoordinateType = NiRayPicker::COORDINATES_MODEL;
    m_pkPick->m_bFrontOnly = true;
    m_pkPick->m_bObserveAppCullFlag = true;
    m_pkPick->m_bReturnTexture = false;
    m_pkPick->m_bReturnNormal = false;
    m_pkPick->m_bReturnSmoothNormal = false;
    m_pkPick->m_bReturnColor = false;
    if (node)
    {
        // Picking relies on current world transforms and bounds, so they are refreshed first.
        node->Update(0.0f, true);
    }
    m_pkGround = node;
    m_pkPick->m_spRoot = node.Get();
    return true;
}

void GroundPicker::Release()
{
    m_pkPick.reset();
    m_pkGround = nullptr;
}

NiPoint3 GroundPicker::PickGround(const NiPoint3& origin, const NiPoint3& direction, bool& found)
{
    found = true;
    if (m_pkGround && m_pkPick)
    {
        if (m_pkPick->Pick(origin, direction, false))
        {
            for (uint32_t i = 0; i < m_pkPick->GetSize(); ++i)
            {
                if (const NiRayPickRecord* hit = m_pkPick->GetAt(i))
                {
                    // The picker reports model coordinates, so the hit object's world position is
                    // added.
                    const NiPoint3 offset =
                        hit->m_spObject ? hit->m_spObject->GetWorldTranslate() : NiPoint3();
                    return hit->m_kIntersection + offset;
                }
            }
        }
        // A downward ray that misses the ground's triangles still yields a point, at the terrain's
        // default height.
        if (direction.z < kDownward)
        {
            return OnPlane(origin, direction, TERRAIN().GetDefaultHeight());
        }
    }
    else if (direction.z < kDownward)
    {
        return OnPlane(origin, direction, 0.0f);
    }
    found = false;
    return NiPoint3(0.0f, 0.0f, 0.0f);
}
