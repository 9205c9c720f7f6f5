#pragma once
// The device shader held by a program assembled from shader assembly, for
// the vertex and the pixel program. The renderer owns the device shader's
// reference and releases it; after a device reset the factory that created
// the program makes it again.

#include "engine/renderer/programs/NiD3DProgramBase.h"

template <class TProgram, class TDeviceShader> class NiD3DAsmProgram : public NiD3DProgramBase
{
public:
    // The renderer releases the device shader when one is held.
    ~NiD3DAsmProgram() override { ReleaseDeviceShader(); }

    virtual void DestroyRendererData() { ReleaseDeviceShader(); }
    // True when a device shader is held or the factory made one again.
    virtual bool RecreateRendererData();

protected:
    explicit NiD3DAsmProgram(NiDX9Renderer* renderer) : NiD3DProgramBase(renderer) {}

    TDeviceShader* m_pkDeviceShader = nullptr;

private:
    void ReleaseDeviceShader();
};
