/*
 * Turns the model-space projection and clipping plane of a texture effect into world-space ones,
 * with a formula chosen by the coordinate mode. ComputeWorldTransform does this work, so a value
 * changed by a setter reaches the world getters at the next update. Saving adds a step before the
 * generic field handling, and the debug listing is written out by hand.
 */
#include "engine/main/scene/lights/NiTextureEffect.h"

#include "engine/main/stream/NiFieldObjectMethods.h"

namespace {
// Indexed by TextureType, so the order has to follow the enum.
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

// The world projection is worked out anew after a copy; the world plane is
// copied with the model one. Copies share the texture, which is not compared.
constexpr auto NiTextureEffect::Fields()
{
    return std::tuple{
        NiField(&Self::m_kModelProjMat, "m_kModelProjMat"),
        NiField(&Self::m_kModelProjTrans, "m_kModelProjTrans"),
        NiField(&Self::m_eFilter, "m_eFilter"),
        NiField(&Self::m_eClamp, "m_eClamp"),
        NiField(&Self::m_eTextureMode, "m_eTextureMode"),
        NiField(&Self::m_eCoordMode, "m_eCoordMode"),
        NiLinkField<NiWholeObjectRule>(&Self::m_spTexture, "m_spTexture")
            .Only(NI_FIELD_STREAM | NI_FIELD_COPY),
        NiField(&Self::m_bPlaneEnable, "m_bPlaneEnable"),
        NiField(&Self::m_kModelPlane, "m_kModelPlane"),
        NiField(&Self::m_kWorldPlane, "m_kWorldPlane").CopyOnly(),
        NiField(&Self::m_sL, "m_sL"),
        NiField(&Self::m_sK, "m_sK"),
        // Older files end the block with a word no later version keeps.
        NiSkippedField<uint16_t, Self>().Until(NiSceneStream::GetVersion(4, 1, 0, 16)),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiTextureEffect, NiDynamicEffect);

void NiTextureEffect::ComputeWorldTransform()
{
    NiDynamicEffect::ComputeWorldTransform();
    const NiRotMatrix& r = m_kWorld.m_Rotate;
    switch (m_eCoordMode)
    {
    case SPHERE_MAP:
        // The rows are half of the rotation's third column and minus half of its second, so a unit
        // direction gives products from -0.5 to 0.5, and the offset moves them to 0..1. With no
        // rotation, (0, 0, 1) maps to (1, 0.5). The model projection plays no part.
        m_kWorldProjMat =
            NiRotMatrix(0.5f * r.GetEntry(0, 2), 0.5f * r.GetEntry(1, 2), 0.5f * r.GetEntry(2, 2),
                        -0.5f * r.GetEntry(0, 1), -0.5f * r.GetEntry(1, 1),
                        -0.5f * r.GetEntry(2, 1), 0.0f, 0.0f, 0.0f);
        m_kWorldProjTrans = NiPoint3(0.5f, 0.5f, 0.0f);
        break;
    case SPECULAR_CUBE_MAP:
    case DIFFUSE_CUBE_MAP:
        // A cube map is looked up by direction, so scale and position are left out.
        m_kWorldProjMat = m_kModelProjMat * r.Transpose();
        m_kWorldProjTrans = NiPoint3::ZERO;
        break;
    default:
        // Undoes the world transform, then applies the model projection. With identity matrices,
        // no model offset, scale 2 and translation (4, 0, 0), the factor is 0.5 and the offset -2,
        // so world x 6 gives 1, the same as (6 - 4) / 2. The world scale must not be 0.
        m_kWorldProjMat = (m_kModelProjMat * r.Transpose()) * (1.0f / m_kWorld.m_fScale);
        m_kWorldProjTrans = m_kModelProjTrans - m_kWorldProjMat * m_kWorld.m_Translate;
        break;
    }
    // The constant needs the rotated normal, so that comes first. An unrotated x normal with
    // constant 3, scale 2 and translation (4, 0, 0) gives 3 * 2 + 4 = 10.
    m_kWorldPlane.m_kNormal = r * m_kModelPlane.m_kNormal;
    m_kWorldPlane.m_fConstant = m_kModelPlane.m_fConstant * m_kWorld.m_fScale +
                                m_kWorldPlane.m_kNormal * m_kWorld.m_Translate;
    IncrementRevisionID();
}

void NiTextureEffect::SaveBinary(NiSceneStream& stream)
{
    // Changes the effect itself, so its matrix stays snapped after the save.
    m_kModelProjMat.SnapToZero();
    FieldObject::SaveBinary(stream);
}

void NiTextureEffect::GetDebugStrings(NiDebugStrings& strings) const
{
    // Starts from NiDynamicEffect's listing, not FieldObject's, so a field added to Fields has to
    // be added here too.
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
