#pragma once
// One graphic resource file found by the registry's scan: its path and kind,
// and, while it is loaded, the engine objects made from it.

#include "core/Strings.h"
#include "engine/animation/NiKfmAnimator.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/texture/NiSourceTexture.h"

#include <cstdint>
#include <memory>

class NiNode;
class NiSceneStream;

// The kinds of graphic files, by the extension the scan looked for.
enum GraphicFileKind : int32_t
{
    GRAPHIC_NONE = 0,
    GRAPHIC_BMP = 1,
    GRAPHIC_PNG = 2,
    GRAPHIC_TGA = 3,
    GRAPHIC_DDS = 4,
    GRAPHIC_NIF = 5,
    GRAPHIC_KFM = 6,
    GRAPHIC_KF = 7,
    GRAPHIC_SPT = 8
};

inline bool IsImageKind(int32_t kind)
{
    return kind >= GRAPHIC_BMP && kind <= GRAPHIC_DDS;
}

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
};

using GraphicDataEntryPtr = NiRefPtr<GraphicDataEntry>;
