/*
 * An oriented box as a collision volume, streamed, copied and compared by NiShapeBV.
 */
#pragma once

#include "engine/collision/NiOrientedBox.h"
#include "engine/collision/volumes/NiShapeBV.h"

class NiBoxBV : public NiShapeBV<NiBoxBV, NiBoundingVolume::BOX_BV>
{
public:
    NiBoxBV() = default;
    explicit NiBoxBV(const NiOrientedBox& box) : m_kBox(box) {}

    const NiOrientedBox& GetBox() const { return m_kBox; }
    void SetBox(const NiOrientedBox& box) { m_kBox = box; }

private:
    /* Lets the base reach the private Fields and TakeImage. */
    friend ShapeBV;
    static constexpr auto Fields();

    void TakeImage(const NiBoxBV& model, const NiXform& xform);

    NiOrientedBox m_kBox;
};

/* Fields has a deduced return type and is defined in the source file, so the methods are
   instantiated there. */
extern template class NiShapeBV<NiBoxBV, NiBoundingVolume::BOX_BV>;
