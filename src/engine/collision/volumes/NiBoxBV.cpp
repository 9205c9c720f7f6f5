/*
 * Lists the oriented box as the one field for the shared shape methods and moves a model box into
 * the world.
 */
#include "engine/collision/volumes/NiBoxBV.h"

#include "engine/collision/volumes/NiShapeBVMethods.h"
#include "engine/main/math/NiXform.h"

constexpr auto NiBoxBV::Fields()
{
    return std::tuple{NiField(&NiBoxBV::m_kBox, "box")};
}

template class NiShapeBV<NiBoxBV, NiBoundingVolume::BOX_BV>;

void NiBoxBV::TakeImage(const NiBoxBV& model, const NiXform& xform)
{
    const NiOrientedBox& box = model.m_kBox;
    m_kBox.m_kCenter = xform * box.m_kCenter;
    for (int i = 0; i < 3; ++i)
    {
        // The axes only turn and keep their length; scale goes into the extents, so an extent of 2
        // at scale 3 becomes 6.
        m_kBox.m_akAxis[i] = xform.m_Rotate * box.m_akAxis[i];
        m_kBox.m_afExtent[i] = xform.m_fScale * box.m_afExtent[i];
    }
}
