#pragma once
// The collision module's one dispatch record: a creator per volume kind and
// the pair and triangle tables of the boolean tests and the contact finds,
// indexed kind(a) * 6 + kind(b). NiCollisionLibrary fills it at start-up and
// clears it at shutdown; empty entries are null.

#include "engine/collision/volumes/NiBoundingVolume.h"

#include <cstdint>
#include <memory>

class NiBoxBV;
class NiSphereBV;

class NiBVDispatch
{
public:
    using CreateFunction = std::unique_ptr<NiBoundingVolume> (*)(NiSceneStream& stream,
                                                                 uint32_t nesting);
    using TestFunction = NiPairTest*;
    using TriangleTestFunction = NiTriangleTest*;
    using FindFunction = NiPairFind*;
    using TriangleFindFunction = NiTriangleFind*;

    static constexpr int KINDS = NiBoundingVolume::KIND_COUNT;

    static NiBVDispatch& Get() { return ms_kDispatch; }
    static int PairIndex(int32_t kindA, int32_t kindB) { return kindA * KINDS + kindB; }
    static bool IsKind(int32_t kind) { return kind >= 0 && kind < KINDS; }

    void Fill();
    void Clear();

    // The module's shared scratch sphere set to these values; each call
    // overwrites the last.
    static NiSphereBV& MakeScratchSphereBV(float radius, const NiPoint3& center);
    static std::unique_ptr<NiSphereBV> CreateSphereBV(float radius, const NiPoint3& center);
    // Null for no points.
    static std::unique_ptr<NiBoxBV> CreateBoxBVFromPoints(uint16_t count, const NiPoint3* points);

    CreateFunction m_apfnCreate[KINDS] = {};
    TestFunction m_apfnTest[KINDS * KINDS] = {};
    FindFunction m_apfnFind[KINDS * KINDS] = {};
    TriangleTestFunction m_apfnTriangleTest[KINDS] = {};
    TriangleFindFunction m_apfnTriangleFind[KINDS] = {};

private:
    static NiBVDispatch ms_kDispatch;
};
