#pragma once
// The NSF names of render states, render-state values and platforms, and the
// Direct3D 9 render state of each render-state id.

#include <cstdint>

class NSFStateNames
{
public:
    static constexpr uint32_t InvalidState = 0x7FFFFFFF;
    static constexpr uint32_t RenderStateCount = 199;

    // Case-insensitive; InvalidState for a null, empty, unknown or over-long name.
    static uint32_t LookupRenderState(const char* name);
    // The name of an id; null when there is none.
    static const char* GetRenderStateName(uint32_t state);
    // The value is 0 whenever the answer is false.
    static bool LookupRenderStateValue(uint32_t state, const char* name, uint32_t& value);
    // False (the out value untouched) for ids without a Direct3D 9 render state.
    static bool GetD3DRenderState(uint32_t state, uint32_t& d3dState);
    // 1 DX8, 2 DX9, 4 XBOX; 0 for anything else.
    static uint32_t LookupPlatform(const char* name);
};
