#include "engine/collision/volumes/NiBoxBV.h"

#include "engine/main/math/NiXform.h"

std::unique_ptr<NiBoundingVolume> NiBoxBV::CreateFromStream(NiSceneStream& stream, uint32_t)
{
    auto box = std::make_unique<NiBoxBV>();
    box->LoadBinary(stream);
    return box;
}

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
    if (model.Type() != BOX_BV)
    {
        return;
    }
    const NiOrientedBox& box = static_cast<const NiBoxBV&>(model).m_kBox;
    m_kBox.m_kCenter = xform * box.m_kCenter;
    for (int i = 0; i < 3; ++i)
    {
        m_kBox.m_akAxis[i] = xform.m_Rotate * box.m_akAxis[i];
        m_kBox.m_afExtent[i] = xform.m_fScale * box.m_afExtent[i];
    }
}

std::unique_ptr<NiBoundingVolume> NiBoxBV::Create() const
{
    return std::make_unique<NiBoxBV>();
}

std::unique_ptr<NiBoundingVolume> NiBoxBV::Clone() const
{
    return std::make_unique<NiBoxBV>(*this);
}

void NiBoxBV::Copy(const NiBoundingVolume& other)
{
    if (other.Type() == BOX_BV)
    {
        m_kBox = static_cast<const NiBoxBV&>(other).m_kBox;
    }
}

bool NiBoxBV::IsEqual(const NiBoundingVolume& other) const
{
    return other.Type() == BOX_BV && m_kBox == static_cast<const NiBoxBV&>(other).m_kBox;
}

void NiBoxBV::AddViewerStrings(const char* prefix, NiDebugStrings& strings) const
{
    strings.push_back(NiDebugFormat("%s = BOX_BV", prefix));
}
