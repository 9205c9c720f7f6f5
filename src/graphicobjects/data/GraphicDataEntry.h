#pragma once
// One graphic resource file found by the registry's scan: its path and kind,
// and, while it is loaded, the engine objects made from it.

#include "core/Strings.h"
#include "engine/animation/NiKfmAnimator.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "graphicobjects/paths/PathInterpolator.h"
#include "park/ui/GraphicFileKind.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class NiNode;
class NiSceneStream;

class GraphicDataEntry : public NiRefObject
{
public:
    // Takes the next id of the process.
    GraphicDataEntry(WString path, GraphicFileKind kind, uint32_t castRootIndex);
    ~GraphicDataEntry() override;

    const WString& GetPath() const { return m_kPath; }
    GraphicFileKind GetKind() const { return m_eKind; }
    uint32_t GetID() const { return m_uiID; }
    uint32_t GetCastRootIndex() const { return m_uiCastRootIndex; }
    uint32_t GetLoadCount() const { return m_uiLoadCount; }
    NiKfmAnimator* GetActorManager() const { return m_spActorManager; }
    NiSourceTexture* GetTexture() const { return m_spTexture; }
    NiSceneStream* GetSceneStream() const { return m_pkStream.get(); }
    // Whether the kind's objects exist (an SPT entry has none to make).
    bool HasObjects() const;

    // The actor manager's scene root, else the scene stream's first object,
    // when it is a node.
    NiNode* GetRoot() const;
    void UpdateRoot();

    // The node whose animation is the actor's root motion ("base" or
    // "Root"), set by the game's load callback.
    void SetAccumulationRoot(const char* name) { m_kAccumRoot = name ? name : ""; }
    // R(position_node) x R(position_node NonAccum) of the root.
    NiRotMatrix GetAccumulationRotation() const;
    NiPoint3 GetAccumulationTranslation() const;
    // Takes the accumulation root's transform interpolator out of the
    // sequence and keeps it as the sequence's path; false when there is
    // none to take.
    bool CreatePathInterpolator(int32_t sequenceID);
    PathInterpolator* GetPathInterpolator(int32_t sequenceID) const;
    // Releases the objects; the load count is the registry's to keep.
    void Unload();

private:
    friend class GraphicData;

    WString m_kPath;
    GraphicFileKind m_eKind;
    uint32_t m_uiID;
    uint32_t m_uiLoadCount = 0;
    uint32_t m_uiCastRootIndex;
    NiKfmAnimatorPtr m_spActorManager;
    NiRefPtr<NiSourceTexture> m_spTexture;
    std::unique_ptr<NiSceneStream> m_pkStream;
    std::string m_kAccumRoot;
    std::map<int32_t, PathInterpolatorPtr> m_kPaths;
};

using GraphicDataEntryPtr = NiRefPtr<GraphicDataEntry>;
