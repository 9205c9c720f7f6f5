#pragma once

#include "engine/collision/NiOrientedBox.h"
#include "engine/collision/volumes/NiShapeBV.h"

class NiBoxBV : public NiShapeBV<NiBoxBV, NiBoundingVolume::BOX_BV>
{
public:
    NiBoxBV() = default;
    explicit NiBoxBV(const NiOrientedBox& box) : m_kBox(box) {}

    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) const override;
    void UpdateWorldData(const NiBoundingVolume& model, const NiXform& xform) override;
    void Copy(const NiBoundingVolume& other) override;
    bool IsEqual(const NiBoundingVolume& other) const override;

    const NiOrientedBox& GetBox() const { return m_kBox; }
    void SetBox(const NiOrientedBox& box) { m_kBox = box; }

private:
    NiOrientedBox m_kBox;
};
