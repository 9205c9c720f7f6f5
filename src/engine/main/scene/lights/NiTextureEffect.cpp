#include "engine/main/scene/lights/NiTextureEffect.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiTextureEffect, NiDynamicEffect);
NI_IMPLEMENT_STREAM_CREATE(NiTextureEffect)

namespace {
const char* const TextureTypeNames[] = {"PROJECTED_LIGHT", "PROJECTED_SHADOW", "ENVIRONMENT_MAP",
                                        "FOG_MAP"};
const char* const CoordGenNames[] = {"WORLD_PARALLEL", "WORLD_PERSPECTIVE", "SPHERE_MAP",
                                     "SPECULAR_CUBE_MAP", "DIFFUSE_CUBE_MAP"};

// "label = NAME", or "label = " alone for a value without a name.
std::string EnumLine(const char* label, int32_t value, const char* const* names, int32_t count)
{
    return NiDebugFormat("%s = %s", label, value >= 0 && value < count ? names[value] : "");
}
} // namespace

void NiTextureEffect::ComputeWorldTransform()
{
    NiDynamicEffect::ComputeWorldTransform();
    const NiRotMatrix& r = m_kWorld.m_Rotate;
    switch (m_eCoordMode)
    {
    case SPHERE_MAP:
        m_kWorldProjMat =
            NiRotMatrix(0.5f * r.GetEntry(0, 2), 0.5f * r.GetEntry(1, 2), 0.5f * r.GetEntry(2, 2),
                        -0.5f * r.GetEntry(0, 1), -0.5f * r.GetEntry(1, 1),
                        -0.5f * r.GetEntry(2, 1), 0.0f, 0.0f, 0.0f);
        m_kWorldProjTrans = NiPoint3(0.5f, 0.5f, 0.0f);
        break;
    case SPECULAR_CUBE_MAP:
    case DIFFUSE_CUBE_MAP:
        m_kWorldProjMat = m_kModelProjMat * r.Transpose();
        m_kWorldProjTrans = NiPoint3::ZERO;
        break;
    default:
        m_kWorldProjMat = (m_kModelProjMat * r.Transpose()) * (1.0f / m_kWorld.m_fScale);
        m_kWorldProjTrans = m_kModelProjTrans - m_kWorldProjMat * m_kWorld.m_Translate;
        break;
    }
    m_kWorldPlane.m_kNormal = r * m_kModelPlane.m_kNormal;
    m_kWorldPlane.m_fConstant = m_kModelPlane.m_fConstant * m_kWorld.m_fScale +
                                m_kWorldPlane.m_kNormal * m_kWorld.m_Translate;
    IncrementRevisionID();
}

NiObject* NiTextureEffect::CreateCopy(NiCloneContext& context)
{
    auto* copy = new NiTextureEffect;
    CopyFieldsTo(copy, context);
    copy->m_kModelProjMat = m_kModelProjMat;
    copy->m_kModelProjTrans = m_kModelProjTrans;
    copy->m_spTexture = m_spTexture;
    copy->m_eFilter = m_eFilter;
    copy->m_eClamp = m_eClamp;
    copy->m_eTextureMode = m_eTextureMode;
    copy->m_eCoordMode = m_eCoordMode;
    copy->m_bPlaneEnable = m_bPlaneEnable;
    copy->m_kModelPlane = m_kModelPlane;
    copy->m_kWorldPlane = m_kWorldPlane;
    copy->m_sL = m_sL;
    copy->m_sK = m_sK;
    return copy;
}

void NiTextureEffect::LoadBinary(NiSceneStream& stream)
{
    NiDynamicEffect::LoadBinary(stream);
    m_kModelProjMat.LoadBinary(stream);
    m_kModelProjTrans.LoadBinary(stream);
    m_eFilter = stream.ReadS32();
    m_eClamp = stream.ReadS32();
    m_eTextureMode = stream.ReadS32();
    m_eCoordMode = stream.ReadS32();
    stream.ReadObjectLink();
    m_bPlaneEnable = stream.ReadBool();
    m_kModelPlane.LoadBinary(stream);
    m_sL = static_cast<int16_t>(stream.ReadU16());
    m_sK = static_cast<int16_t>(stream.ReadU16());
    if (stream.GetFileVersion() <= NiSceneStream::GetVersion(4, 1, 0, 15))
    {
        stream.ReadU16();
    }
}

void NiTextureEffect::LinkObjects(NiSceneStream& stream)
{
    NiDynamicEffect::LinkObjects(stream);
    m_spTexture = stream.LookupLinkedObjectAs<NiTexture>();
}

bool NiTextureEffect::RegisterForStream(NiSceneStream& stream)
{
    if (!NiDynamicEffect::RegisterForStream(stream))
    {
        return false;
    }
    if (m_spTexture)
    {
        m_spTexture->RegisterForStream(stream);
    }
    return true;
}

void NiTextureEffect::SaveBinary(NiSceneStream& stream)
{
    NiDynamicEffect::SaveBinary(stream);
    m_kModelProjMat.SaveBinary(stream);
    m_kModelProjTrans.SaveBinary(stream);
    stream.WriteS32(m_eFilter);
    stream.WriteS32(m_eClamp);
    stream.WriteS32(m_eTextureMode);
    stream.WriteS32(m_eCoordMode);
    stream.WriteLinkId(m_spTexture);
    stream.WriteBool(m_bPlaneEnable);
    m_kModelPlane.SaveBinary(stream);
    stream.WriteU16(static_cast<uint16_t>(m_sL));
    stream.WriteU16(static_cast<uint16_t>(m_sK));
}

bool NiTextureEffect::IsEqual(const NiObject* other) const
{
    if (!NiDynamicEffect::IsEqual(other))
    {
        return false;
    }
    const auto* effect = static_cast<const NiTextureEffect*>(other);
    return m_kModelProjMat == effect->m_kModelProjMat &&
           m_kModelProjTrans == effect->m_kModelProjTrans && m_eFilter == effect->m_eFilter &&
           m_eClamp == effect->m_eClamp && m_eTextureMode == effect->m_eTextureMode &&
           m_eCoordMode == effect->m_eCoordMode && m_bPlaneEnable == effect->m_bPlaneEnable &&
           m_kModelPlane.m_kNormal == effect->m_kModelPlane.m_kNormal &&
           m_kModelPlane.m_fConstant == effect->m_kModelPlane.m_fConstant && m_sL == effect->m_sL &&
           m_sK == effect->m_sK;
}

void NiTextureEffect::GetDebugStrings(NiDebugStrings& strings) const
{
    NiDynamicEffect::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiTextureEffect"));
    strings.push_back(NiDebugString("m_kModelProjMat", m_kModelProjMat));
    strings.push_back(NiDebugString("m_kModelProjTrans", m_kModelProjTrans));
    strings.push_back(EnumLine("m_eTextureMode", m_eTextureMode, TextureTypeNames, 4));
    strings.push_back(NiDebugString("m_eFilter", m_eFilter));
    strings.push_back(NiDebugString("m_eClamp", m_eClamp));
    strings.push_back(EnumLine("m_eTextureMode", m_eTextureMode, TextureTypeNames, 4));
    strings.push_back(EnumLine("m_eCoordMode", m_eCoordMode, CoordGenNames, 5));
    strings.push_back(NiDebugString("m_bPlaneEnable", m_bPlaneEnable));
    strings.push_back("m_kModelPlane = " + NiDebugString(m_kModelPlane));
    strings.push_back(NiDebugString("m_sL", m_sL));
    strings.push_back(NiDebugString("m_sK", m_sK));
}
