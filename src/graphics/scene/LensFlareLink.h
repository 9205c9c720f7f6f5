#pragma once
// The lens flare and its seven screen elements.

#include <cstdint>

class NiAVObject;

class LensFlareLink
{
public:
    static constexpr uint32_t ElementCount = 7;

    virtual ~LensFlareLink() = default;
    virtual bool Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual NiAVObject* GetElement(uint32_t index) const = 0;
};
