#pragma once

#include "engine/collision/NiOrientedBox.h"
#include "engine/collision/volumes/NiBoundingVolume.h"

class NiBoxBV : public NiBoundingVolume
{
public:
    NiBoxBV() = default;
    explicit NiBoxBV(const NiOrientedBox& box) : m_kBox(box) {}

    static std::unique_ptr<NiBoundingVolume> CreateFromStream(NiSceneStream& stream,
                                                              uint32_t nesting);

    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) const override;
    int32_t Type() const override { return BOX_BV; }
    void UpdateWorldData(const NiBoundingVolume& model, const NiXform& xform) override;
    std::unique_ptr<NiBoundingVolume> Create() const override;
    std::unique_ptr<NiBoundingVolume> Clone() const override;
    void Copy(const NiBoundingVolume& other) override;
    bool IsEqual(const NiBoundingVolume& other) const override;
    void AddViewerStrings(const char* prefix, NiDebugStrings& strings) const override;

    const NiOrientedBox& GetBox() const { return m_kBox; }
    void SetBox(const NiOrientedBox& box) { m_kBox = box; }

private:
    NiOrientedBox m_kBox;
};
