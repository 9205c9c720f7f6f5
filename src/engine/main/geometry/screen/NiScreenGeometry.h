#pragma once
// Screen-space shapes rebuilt from polygons; drawn as a triangle shape.

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/screen/NiScreenGeometryData.h"

class NiScreenGeometry : public NiTriShape
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiScreenGeometry(NiScreenGeometryData* data) : NiTriShape(data) {}

    NiScreenGeometryData* GetScreenData() const
    {
        return static_cast<NiScreenGeometryData*>(m_spModelData.Get());
    }

    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

protected:
    NiScreenGeometry() = default;
    bool IsCompatibleData(const NiGeometryData* data) const override
    {
        return NiClassRecord::IsKindOf(NiScreenGeometryData::ms_kClassRecord, data);
    }
};
