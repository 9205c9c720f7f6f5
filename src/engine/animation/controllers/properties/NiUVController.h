#pragma once
// Scrolls and tiles one texture-coordinate set of a geometry by keys of
// offset and tiling in u and v. An update only asks for a change; the change
// is applied just before the geometry is drawn, from the offsets and tilings
// applied last to the new ones.

#include "engine/animation/data/NiUVData.h"
#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiFieldObject.h"

class NiGeometry;

class NiUVController : public NiFieldObject<NiUVController, NiTimeController>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiUVController() = default;

    NiUVData* GetUVData() const { return m_spUVData; }
    // Restarts the key searches and takes the key-time range of the data.
    void SetUVData(NiUVData* data);
    uint16_t GetTextureSet() const { return m_usTextureSet; }
    void SetTextureSet(uint16_t set) { m_usTextureSet = set; }
    bool NeedsUpdate() const { return m_bNeedsUpdate; }

    void Update(float time) override;
    void OnPreDisplay() override;
    void SetTarget(NiObjectNET* target) override;
    bool IsVertexController() const override { return true; }
    bool TargetIsRequiredType() const override;

private:
    uint32_t m_auiLastIdx[4] = {0, 0, 0, 0};
    uint16_t m_usTextureSet = 0;
    NiUVDataPtr m_spUVData;
    bool m_bNeedsUpdate = false;
};

extern template class NiFieldObject<NiUVController, NiTimeController>;

using NiUVControllerPtr = NiRefPtr<NiUVController>;
