/*
 * A sphere as a collision volume, streamed, copied and compared by NiShapeBV.
 */
#pragma once

#include "engine/collision/volumes/NiShapeBV.h"
#include "engine/main/math/NiSphereBound.h"

class NiSphereBV : public NiShapeBV<NiSphereBV, NiBoundingVolume::SPHERE_BV>
{
public:
    // The defaults let the base make a sphere without arguments, in Create and before loading;
    // explicit keeps a bare float from turning into a volume.
    explicit NiSphereBV(float radius = 1.0f, const NiPoint3& center = NiPoint3::ZERO)
        : m_kSphere(center, radius)
    {
    }

    // The old kind 3 record: three points and three values, of which the
    // first point and the third value make the sphere.
    static std::unique_ptr<NiBoundingVolume> LoadKind3AsSphere(NiSceneStream& stream,
                                                               uint32_t nesting);

    // Adds the centre and radius below the kind line of the base.
    void AddViewerStrings(const char* prefix, NiDebugStrings& strings) const override;

    const NiSphereBound& GetSphere() const { return m_kSphere; }
    void SetSphere(const NiSphereBound& sphere) { m_kSphere = sphere; }
    const NiPoint3& GetCenter() const { return m_kSphere.m_kCenter; }
    float GetRadius() const { return m_kSphere.m_fRadius; }

private:
    // The base calls the private Fields and TakeImage.
    friend ShapeBV;
    static constexpr auto Fields();

    void TakeImage(const NiSphereBV& model, const NiXform& xform);

    NiSphereBound m_kSphere;
};

// Stops other source files from instantiating methods that need the definition of Fields.
extern template class NiShapeBV<NiSphereBV, NiBoundingVolume::SPHERE_BV>;
