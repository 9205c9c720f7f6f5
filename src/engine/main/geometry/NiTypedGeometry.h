#pragma once
// The shared form of the geometry classes that draw one class of data (or a
// class derived from it): they hand out their data as that class and refuse
// any other, and draw through the renderer's call for their kind. They
// stream, compare and copy nothing of their own, so their field list is
// empty.

#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/object/NiClassRecord.h"
#include "engine/main/stream/NiFieldObject.h"

#include <tuple>

class NiRenderer;

template <class Derived, class Base, class Data>
class NiTypedGeometry : public NiFieldObject<Derived, Base>
{
public:
    Data* GetData() const { return static_cast<Data*>(this->m_spModelData.Get()); }

    static constexpr auto Fields() { return std::tuple{}; }

protected:
    NiTypedGeometry() = default;
    explicit NiTypedGeometry(Data* data) : NiFieldObject<Derived, Base>(data) {}

    bool IsCompatibleData(const NiGeometryData* data) const override
    {
        return NiClassRecord::IsKindOf(Data::ms_kClassRecord, data);
    }

    // RenderImmediate of a class that draws itself: the base's steps, then
    // the renderer's call. The caller includes NiRenderer.h.
    void RenderWith(NiRenderer* renderer, void (NiRenderer::*draw)(Derived*))
    {
        Base::RenderImmediate(renderer);
        if (renderer)
        {
            (renderer->*draw)(static_cast<Derived*>(this));
        }
    }
};
