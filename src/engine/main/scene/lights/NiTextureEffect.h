/*
 * Holds a projection and a clipping plane twice, as set in model space and as worked out in world
 * space. Setters change only the model side; ComputeWorldTransform brings the world side up to
 * date and has to run before the world getters are read. The texture type decides which slot of
 * NiEffectStateSet takes the effect, and the coordinate mode decides how the world projection is
 * built.
 */
#pragma once
// A texture projected onto the geometry below the nodes it is attached to:
// a projected light or shadow, an environment map or a fog map.

#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/scene/lights/NiDynamicEffect.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/main/texture/NiTexture.h"

#include <cstdint>

class NiTextureEffect : public NiFieldObject<NiTextureEffect, NiDynamicEffect>
{
    NI_DECLARE_FIELD_CLASS;

public:
    // The values are streamed and also index the debug name table, so renumbering them affects
    // both.
    enum TextureType : int32_t
    {
        PROJECTED_LIGHT = 0,
        PROJECTED_SHADOW = 1,
        ENVIRONMENT_MAP = 2,
        FOG_MAP = 3
    };
    // Modes 0 and 1 share one formula that undoes the whole world transform; the sphere map
    // ignores the model projection, and the cube maps ignore position and scale.
    enum CoordGenType : int32_t
    {
        WORLD_PARALLEL = 0,
        WORLD_PERSPECTIVE = 1,
        SPHERE_MAP = 2,
        SPECULAR_CUBE_MAP = 3,
        DIFFUSE_CUBE_MAP = 4
    };

    NiTextureEffect() = default;

    int32_t GetEffectType() const override { return EFFECT_TEXTURE; }

    const NiRotMatrix& GetModelProjectionMatrix() const { return m_kModelProjMat; }
    void SetModelProjectionMatrix(const NiRotMatrix& matrix) { m_kModelProjMat = matrix; }
    const NiPoint3& GetModelProjectionTranslation() const { return m_kModelProjTrans; }
    void SetModelProjectionTranslation(const NiPoint3& translation)
    {
        m_kModelProjTrans = translation;
    }
    const NiRotMatrix& GetWorldProjectionMatrix() const { return m_kWorldProjMat; }
    const NiPoint3& GetWorldProjectionTranslation() const { return m_kWorldProjTrans; }
    // Copies share the texture.
    NiTexture* GetEffectTexture() const { return m_spTexture; }
    // The member is a NiRefPtr, so the effect keeps its texture alive.
    void SetEffectTexture(NiTexture* texture) { m_spTexture = texture; }
    int32_t GetTextureFilter() const { return m_eFilter; }
    void SetTextureFilter(int32_t filter) { m_eFilter = filter; }
    int32_t GetTextureClamp() const { return m_eClamp; }
    void SetTextureClamp(int32_t clamp) { m_eClamp = clamp; }
    int32_t GetTextureType() const { return m_eTextureMode; }
    // NiEffectStateSet picks the slot by this value both to add and to remove, so change it only
    // while the effect is in no set.
    void SetTextureType(int32_t type) { m_eTextureMode = type; }
    int32_t GetTextureCoordGen() const { return m_eCoordMode; }
    // Takes hold at the next ComputeWorldTransform, where a value outside the enum is handled like
    // the two world modes.
    void SetTextureCoordGen(int32_t mode) { m_eCoordMode = mode; }
    bool GetClippingPlaneEnable() const { return m_bPlaneEnable; }
    void SetClippingPlaneEnable(bool on) { m_bPlaneEnable = on; }
    const NiPlaneEq& GetModelClippingPlane() const { return m_kModelPlane; }
    void SetModelClippingPlane(const NiPlaneEq& plane) { m_kModelPlane = plane; }
    const NiPlaneEq& GetWorldClippingPlane() const { return m_kWorldPlane; }
    int16_t GetL() const { return m_sL; }
    int16_t GetK() const { return m_sK; }
    void SetLK(int16_t l, int16_t k)
    {
        m_sL = l;
        m_sK = k;
    }

    void ComputeWorldTransform() override;
    // Snaps the projection's near-zero entries to zero, as it is written.
    void SaveBinary(NiSceneStream& stream) override;
    // Lists the texture mode twice, and modes beyond the names as blanks.
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    NiRotMatrix m_kModelProjMat;
    NiPoint3 m_kModelProjTrans;
    // Not streamed, so a loaded effect has its world projection only after the first
    // ComputeWorldTransform.
    NiRotMatrix m_kWorldProjMat;
    NiPoint3 m_kWorldProjTrans;
    NiRefPtr<NiTexture> m_spTexture;
    int32_t m_eFilter = 0;
    int32_t m_eClamp = 3;
    int32_t m_eTextureMode = PROJECTED_LIGHT;
    int32_t m_eCoordMode = WORLD_PARALLEL;
    // The world plane is worked out whether or not this is on.
    bool m_bPlaneEnable = false;
    NiPlaneEq m_kModelPlane;
    NiPlaneEq m_kWorldPlane;
    int16_t m_sL = 0;
    int16_t m_sK = -75;
};

extern template class NiFieldObject<NiTextureEffect, NiDynamicEffect>;

using NiTextureEffectPtr = NiRefPtr<NiTextureEffect>;
