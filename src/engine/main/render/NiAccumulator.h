#pragma once
// The base of the renderer's accumulators: while a camera culls a scene,
// visible geometry offers itself to the accumulator, which may keep it and
// draw it later (sorted) when the camera finishes.

#include "engine/main/object/NiObject.h"

class NiCamera;
class NiGeometry;

class NiAccumulator : public NiObject
{
    NI_DECLARE_CLASS;

public:
    // False while another camera is accumulating.
    virtual bool StartAccumulating(const NiCamera* camera);
    virtual void FinishAccumulating();
    // True when the accumulator keeps the geometry to draw it later.
    virtual bool RegisterObject(NiGeometry* geometry) = 0;

    const NiCamera* GetCamera() const { return m_pkCamera; }

protected:
    NiAccumulator() = default;

    const NiCamera* m_pkCamera = nullptr;
};

using NiAccumulatorPtr = NiRefPtr<NiAccumulator>;
