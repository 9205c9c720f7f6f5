/*
 * Gathers version ranges, platform bits and skinning settings into one record. The Add methods
 * accumulate, widening a range or setting bits, while the Set methods replace a value or switch
 * one platform. Saving and loading are inherited: the base handles the name and description and
 * then calls back into the private TransferFields.
 */
#pragma once
// What a shader or one of its implementations needs of the hardware: shader
// and user version ranges, platforms and skinning.

#include "engine/renderer/shaderdesc/NiShaderDescFields.h"
#include "engine/renderer/shaderdesc/NiShaderVersionRange.h"

#include <cstdint>

// Naming itself as the template argument lets the base cast to this type and call its
// TransferFields statically. A class derived from this one inherits a SaveBinary and LoadBinary
// that carry only the fields listed here, unless it overrides them.
class NiShaderRequirementDesc : public NiShaderDescFields<NiShaderRequirementDesc>
{
public:
    // Each platform is a single bit so that they combine in one mask: DX8 and DX9 together are 3.
    enum Platform : uint32_t
    {
        PLATFORM_DX8 = 1,
        PLATFORM_DX9 = 2,
        PLATFORM_XBOX = 4
    };

    const NiShaderVersionRange& GetPixelShaderVersions() const { return m_kPixelShaderVersions; }
    const NiShaderVersionRange& GetVertexShaderVersions() const { return m_kVertexShaderVersions; }
    const NiShaderVersionRange& GetUserVersions() const { return m_kUserVersions; }
    uint32_t GetPlatformFlags() const { return m_uiPlatformFlags; }
    bool IsPlatformDX8() const { return (m_uiPlatformFlags & PLATFORM_DX8) != 0; }
    bool IsPlatformDX9() const { return (m_uiPlatformFlags & PLATFORM_DX9) != 0; }
    bool IsPlatformXBOX() const { return (m_uiPlatformFlags & PLATFORM_XBOX) != 0; }
    uint32_t GetBonesPerPartition() const { return m_uiBonesPerPartition; }
    uint32_t GetBinormalTangentMethod() const { return m_uiBinormalTangentMethod; }
    bool GetSoftwareVPFallback() const { return m_bSoftwareVPFallback; }
    bool GetSoftwareVPRequired() const { return m_bSoftwareVPRequired; }

    // Widen the range to hold the version, or both ends of another range.
    template <class Versions> void AddPixelShaderVersion(const Versions& versions)
    {
        // The overload of Add is chosen by the argument, a single version or a whole range. Adding
        // 5 and then 3 to an empty range gives 3 to 5.
        m_kPixelShaderVersions.Add(versions);
    }
    template <class Versions> void AddVertexShaderVersion(const Versions& versions)
    {
        m_kVertexShaderVersions.Add(versions);
    }
    template <class Versions> void AddUserVersion(const Versions& versions)
    {
        m_kUserVersions.Add(versions);
    }
    void AddPlatformFlags(uint32_t flags) { m_uiPlatformFlags |= flags; }
    // Widens the three version ranges to cover the other's and takes its
    // platforms too.
    void WidenTo(const NiShaderRequirementDesc& other);
    // Clears the given bits and keeps the rest: removing DX9 (2) from 7 leaves 5.
    void RemovePlatformFlags(uint32_t flags) { m_uiPlatformFlags &= ~flags; }
    void SetPlatformDX8(bool on) { SetPlatform(PLATFORM_DX8, on); }
    void SetPlatformDX9(bool on) { SetPlatform(PLATFORM_DX9, on); }
    void SetPlatformXBOX(bool on) { SetPlatform(PLATFORM_XBOX, on); }
    void SetBonesPerPartition(uint32_t bones) { m_uiBonesPerPartition = bones; }
    void SetBinormalTangentMethod(uint32_t method) { m_uiBinormalTangentMethod = method; }
    void SetSoftwareVPFallback(bool on) { m_bSoftwareVPFallback = on; }
    void SetSoftwareVPRequired(bool on) { m_bSoftwareVPRequired = on; }

private:
    // The base calls TransferFields, which is private, and so needs friendship.
    friend class NiShaderDescFields<NiShaderRequirementDesc>;
    // The fields after the name and description in file order.
    template <class Self, class Io> static bool TransferFields(Self& self, Io io);
    void SetPlatform(uint32_t flag, bool on)
    {
        on ? AddPlatformFlags(flag) : RemovePlatformFlags(flag);
    }

    // Each range starts with its minimum above its maximum, so the first version added becomes
    // both ends.
    NiShaderVersionRange m_kPixelShaderVersions;
    NiShaderVersionRange m_kVertexShaderVersions;
    NiShaderVersionRange m_kUserVersions;
    // Zero means no platform has been named, and the three platform tests answer false.
    uint32_t m_uiPlatformFlags = 0;
    uint32_t m_uiBonesPerPartition = 0;
    uint32_t m_uiBinormalTangentMethod = 0;
    bool m_bSoftwareVPFallback = false;
    bool m_bSoftwareVPRequired = false;
};

using NiShaderRequirementDescPtr = NiRefPtr<NiShaderRequirementDesc>;
