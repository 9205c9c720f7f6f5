#pragma once
// The palette filled from NIF files or, on demand, by searching a scene
// root. It holds neither the root nor the objects: the scene owns them.

#include "engine/main/object/NiStringMapTpl.h"
#include "engine/main/scene/NiAVObjectPalette.h"
#include "engine/main/stream/NiFieldObject.h"

struct NiPaletteObjectsField;

class NiDefaultAVObjectPalette : public NiFieldObject<NiDefaultAVObjectPalette, NiAVObjectPalette>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiDefaultAVObjectPalette(NiAVObject* sceneRoot = nullptr) : m_pkScene(sceneRoot) {}

    NiAVObject* GetScene() const { return m_pkScene; }
    void SetScene(NiAVObject* sceneRoot) { m_pkScene = sceneRoot; }
    uint32_t GetCount() const { return m_kHash.GetCount(); }

    NiAVObject* GetAVObject(const char* name) override;
    void SetAVObject(const char* name, NiAVObject* object) override;

private:
    friend FieldObject;
    friend struct NiPaletteObjectsField;
    static constexpr auto Fields();

    NiStringMapTpl<NiAVObject*> m_kHash{37, true};
    NiAVObject* m_pkScene = nullptr;
};

extern template class NiFieldObject<NiDefaultAVObjectPalette, NiAVObjectPalette>;
