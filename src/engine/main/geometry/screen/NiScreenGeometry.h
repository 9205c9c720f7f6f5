#pragma once
// Screen-space shapes rebuilt from polygons; drawn as a triangle shape.

#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/screen/NiScreenGeometryData.h"
#include "engine/main/stream/NiFieldObject.h"

class NiScreenGeometry : public NiFieldObject<NiScreenGeometry, NiTriShape>
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    explicit NiScreenGeometry(NiScreenGeometryData* data) : FieldObject(data) {}

    NiScreenGeometryData* GetScreenData() const
    {
        return static_cast<NiScreenGeometryData*>(m_spModelData.Get());
    }

protected:
    NiScreenGeometry() = default;
    bool IsCompatibleData(const NiGeometryData* data) const override
    {
        return NiClassRecord::IsKindOf(NiScreenGeometryData::ms_kClassRecord, data);
    }

private:
    friend FieldObject;
    static constexpr auto Fields();
};

extern template class NiFieldObject<NiScreenGeometry, NiTriShape>;
