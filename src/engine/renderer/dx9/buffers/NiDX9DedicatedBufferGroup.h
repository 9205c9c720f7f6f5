#pragma once
// A group that gives each geometry a managed vertex buffer of its own.

#include "engine/renderer/dx9/buffers/NiDX9BufferGroup.h"

class NiDX9DedicatedBufferGroup : public NiDX9BufferGroup
{
public:
    using NiDX9BufferGroup::NiDX9BufferGroup;

    // The buffers belong to their data; the group keeps none.
    void Purge() override {}
    bool AllocateStream(uint32_t stream, NiDX9GeometryBufferData& data) override;
    void FreeStream(uint32_t stream, NiDX9GeometryBufferData& data) override;
};
