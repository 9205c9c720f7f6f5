#pragma once
// Where the vertices of a set of geometry live in Direct3D memory. Each kind
// of group hands out stream space its own way; all of them count the buffer
// data that belong to them, so that a group in use is never destroyed.

#include "platform/win32/WinTypes.h"

#include <cstdint>

class IDirect3DDevice9;
class NiDX9GeometryBufferData;

class NiDX9BufferGroup
{
public:
    NiDX9BufferGroup(IDirect3DDevice9* device, uint32_t creationValue);
    virtual ~NiDX9BufferGroup();
    NiDX9BufferGroup(const NiDX9BufferGroup&) = delete;
    NiDX9BufferGroup& operator=(const NiDX9BufferGroup&) = delete;

    // Releases every Direct3D buffer the group keeps for itself.
    virtual void Purge() = 0;
    // New buffer data of this group with the given flags (the group's own
    // creation value is added on top) and primitive type.
    NiDX9GeometryBufferData* CreateData(uint32_t flags, uint32_t primitiveType);
    // Returns the data's space, destroys it and forgets it as a user.
    void ReleaseData(NiDX9GeometryBufferData* data);
    // Gives stream i of the data fresh space for its stride and vertex count,
    // recorded in its buffer record; false when there is none.
    virtual bool AllocateStream(uint32_t stream, NiDX9GeometryBufferData& data) = 0;
    // Takes back the space of stream i and empties its record.
    virtual void FreeStream(uint32_t stream, NiDX9GeometryBufferData& data) = 0;
    virtual bool IsDynamic() const { return false; }

    LONG GetUserCount() const { return m_lUserCount; }
    uint32_t GetCreationValue() const { return m_uiCreationValue; }
    IDirect3DDevice9* GetDevice() const { return m_pkDevice; }

protected:
    // Vertex buffer usage for managed groups.
    static uint32_t GetStaticUsage(const NiDX9GeometryBufferData& data);

private:
    volatile LONG m_lUserCount = 0;
    uint32_t m_uiCreationValue;
    IDirect3DDevice9* m_pkDevice;
};
