#pragma once
// Textures of one stream shared by file name, so that a file naming the same
// image twice loads it once.

#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiStringMapTpl.h"

class NiSharedTextureTable : public NiRefObject
{
public:
    // Searches the engine's list of every texture; installed by the texture
    // library.
    using GlobalSearch = NiObject* (*)(const char* name, const NiObject* requester);

    NiSharedTextureTable() : m_kTextures(37, true) {}

    virtual NiObject* FindTexture(const char* name, const NiObject* requester) const;
    virtual void AddTexture(const char* name, NiObject* texture);
    virtual void SetSearchAllTextures(bool search) { m_bSearchAll = search; }
    virtual bool GetSearchAllTextures() const { return m_bSearchAll; }

    static void SetGlobalSearch(GlobalSearch search) { ms_pfnGlobalSearch = search; }

private:
    NiStringMapTpl<NiObjectPtr> m_kTextures;
    bool m_bSearchAll = false;
    static GlobalSearch ms_pfnGlobalSearch;
};

using NiSharedTextureTablePtr = NiRefPtr<NiSharedTextureTable>;
