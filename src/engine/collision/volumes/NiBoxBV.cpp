#include "engine/collision/volumes/NiBoxBV.h"

#include "engine/main/math/NiXform.h"

void NiBoxBV::LoadBinary(NiSceneStream& stream)
{
    m_kBox.LoadBinary(stream);
}

void NiBoxBV::SaveBinary(NiSceneStream& stream) const
{
    NiBoundingVolume::SaveBinary(stream);
    m_kBox.SaveBinary(stream);
}

void NiBoxBV::UpdateWorldData(const NiBoundingVolume& model, const NiXform& xform)
{
    const NiBoxBV* modelBox = AsSameShape(model);
    if (!modelBox)
    {
        return;
    }
    const NiOrientedBox& box = modelBox->m_kBox;
    m_kBox.m_kCenter = xform * box.m_kCenter;
    for (int i = 0; i < 3; ++i)
    {
        m_kBox.m_akAxis[i] = xform.m_Rotate * box.m_akAxis[i];
        m_kBox.m_afExtent[i] = xform.m_fScale * box.m_afExtent[i];
    }
}

void NiBoxBV::Copy(const NiBoundingVolume& other)
{
    if (const NiBoxBV* box = AsSameShape(other))
    {
        m_kBox = box->m_kBox;
    }
}

bool NiBoxBV::IsEqual(const NiBoundingVolume& other) const
{
    const NiBoxBV* box = AsSameShape(other);
    return box && m_kBox == box->m_kBox;
}
