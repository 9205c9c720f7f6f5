/*
 * Fits one wall between two points: it writes the wall's end points, optionally sets it on the
 * ground midway, then derives its half extents and refreshes the bounding sphere. End points and
 * extents that the wall has no variable for are skipped, so the rest is still laid out.
 */
#include "buildmode/WallLayout.h"

#include "ai/collision/CollisionSystemImpl.h"
#include "buildmode/ObjectPoint.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kWallTiny = 1.0e-6f;

void WallSetPoint(GameObject& wall, HashKey key, const NiPoint3& value)
{
    if (NiPoint3* point = wall.FindVariableQuiet<NiPoint3>(key))
    {
        *point = value;
    }
}

} // namespace

void LayOutWall(const NiPoint3& a, const GameObjectPtr& wall, const NiPoint3& b,
                bool withConnection, bool snap)
{
    if (!wall)
    {
        return;
    }
    // Half the span, so a + h is the midpoint: from x 0 to x 400, h.x and m are both 200.
    const NiPoint3 h = (b - a) * 0.5f;
    const float m = h.Length();
    const NiPoint3 unit = m > kWallTiny ? h * (1.0f / m) : NiPoint3(0.0f, 0.0f, 0.0f);
    const float* connection = wall->FindVariableQuiet<float>(CONNECTIONDISTANCE);
    const float c = withConnection && connection ? *connection : 0.0f;
    const NiPoint3 front = b - unit * c;
    const NiPoint3 back = a + unit * c;
    WallSetPoint(*wall, FRONTTRANSLATION, front);
    WallSetPoint(*wall, BACKTRANSLATION, back);
    if (snap)
    {
        COLLISIONSYSTEM().PlaceObjectAt(wall, a.x + h.x, a.y + h.y, std::min(a.z, b.z));
    }
    if (NiPoint3* dimension = wall->FindVariableQuiet<NiPoint3>(DIMENSION))
    {
        float length = std::sqrt(h.x * h.x + h.y * h.y);
        length = length > kWallTiny ? length : 0.0f;
        // Half lengths again: with c at 15, a half span of 200 becomes 185, while one of 20 is not
        // above 25 and stays 20.
        if (length > c + 10.0f)
        {
            length -= c;
        }
        dimension->x = std::max(length, 1.0f);
        static const HashKey sizeKey = HashKeyCache::LookupOrAdd("size");
        dimension->z = (std::fabs(front.z - back.z) + ObjectPoint::Get(*wall, sizeKey).z) * 0.5f;
    }
    wall->UpdateBoundingSphere();
}
