/*
 * Callers add children through AddBoundingVolume or a stream, and a collision routine runs its
 * test through FindHitChild, which records the child that GetHitChild reports.
 */
#pragma once
// A union of volumes, owned by it, with the index of the child whose test
// last succeeded.

#include "engine/collision/volumes/NiBoundingVolume.h"

#include <vector>

class NiUnionBV : public NiBoundingVolume
{
public:
    NiUnionBV() = default;
    // The children have a single owner, so a plain copy is ruled out; Clone and Copy duplicate
    // them instead.
    NiUnionBV(const NiUnionBV&) = delete;
    NiUnionBV& operator=(const NiUnionBV&) = delete;

    static std::unique_ptr<NiBoundingVolume> CreateFromStream(NiSceneStream& stream,
                                                              uint32_t nesting);

    void LoadBinary(NiSceneStream& stream) override;
    void SaveBinary(NiSceneStream& stream) const override;
    int32_t Type() const override { return UNION_BV; }
    int32_t GetHitChild() const override { return m_iHitChild; }
    void UpdateWorldData(const NiBoundingVolume& model, const NiXform& xform) override;
    std::unique_ptr<NiBoundingVolume> Create() const override;
    std::unique_ptr<NiBoundingVolume> Clone() const override;
    void Copy(const NiBoundingVolume& other) override;
    bool IsEqual(const NiBoundingVolume& other) const override;
    void AddViewerStrings(const char* prefix, NiDebugStrings& strings) const override;

    void AddBoundingVolume(std::unique_ptr<NiBoundingVolume> volume);
    uint32_t GetSize() const { return static_cast<uint32_t>(m_kChildren.size()); }
    // The index must be below GetSize, as nothing checks it here. The union still owns the volume
    // returned.
    NiBoundingVolume* GetBoundingVolume(uint32_t i) const { return m_kChildren[i].get(); }
    // Asks hit(child) of each child in index order; the first to answer true
    // becomes the hit child.
    template <class Hit> bool FindHitChild(const Hit& hit)
    {
        for (uint32_t i = 0; i < GetSize(); ++i)
        {
            if (hit(*m_kChildren[i]))
            {
                // If child 0 misses and child 1 hits, the index becomes 1 and later children are
                // not asked. When all miss, the index of the last success stays.
                m_iHitChild = static_cast<int32_t>(i);
                return true;
            }
        }
        return false;
    }

private:
    void LoadChildren(NiSceneStream& stream, uint32_t nesting);

    std::vector<std::unique_ptr<NiBoundingVolume>> m_kChildren;
    // Also 0 before any hit, so it tells something only after a successful test.
    int32_t m_iHitChild = 0;
};
