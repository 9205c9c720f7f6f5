#pragma once
// A Direct3D 9 renderer on a recording device whose adapter draws into the
// float texture formats a test names, for the scene passes that render into
// textures.

#include "engine/main/object/NiMainLibrary.h"
#include "engine/renderer/NiDX9RendererMachine.h"
#include "graphics/device/DeviceCaps.h"
#include "support/FixtureRecords.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

class PassTargetFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }
    ~PassTargetFixture() override
    {
        Drop();
        if (m_pkSettings)
        {
            Singleton<DataImpl>::Destroy();
        }
    }

    // Until the test ends the data service reads a record "graphicsettings"
    // of these lines in the data folder ".".
    void UseGraphicSettings(const std::string& lines)
    {
        if (m_pkSettings)
        {
            Singleton<DataImpl>::Destroy();
        }
        m_pkSettings = std::make_unique<TempFolder>();
        std::ofstream(m_pkSettings->Path() / "datatypes.ini")
            << "shadowblurpasses = ulong\nshadowblurradius = ulong\n"
               "shadowmaxdistance = float\nshadowupdateinterval = ulong\n"
               "mirrorscissortest = bool\nmirrorupdateinterval = ulong\n";
        std::ofstream(m_pkSettings->Path() / "graphicsettings.ini") << lines;
        Singleton<DataImpl>::Destroy();
        ASSERT_TRUE(ReadRecordFolder(m_pkSettings->Path()));
    }

    // A new machine and renderer in place of the last; textureCaps as the
    // device reports them, read as the graphic system reads them at start-up.
    void MakeRenderer(std::initializer_list<D3DFORMAT> renderFormats, DWORD textureCaps = 0,
                      DWORD rasterCaps = 0)
    {
        Drop();
        m_pkMachine = std::make_unique<NiDX9RendererMachine>();
        m_pkMachine->m_kCaps.TextureCaps = textureCaps;
        m_pkMachine->m_kCaps.RasterCaps = rasterCaps;
        m_pkMachine->m_kRenderTextureFormats.assign(renderFormats);
        m_spRenderer = m_pkMachine->Create();
        ASSERT_TRUE(m_spRenderer);
        ASSERT_TRUE(DEVICECAPS().ReadDeviceCaps());
    }

    D3D9CallLog& Log() { return m_pkMachine->m_pkD3D->GetLog(); }
    size_t CountCalls(const std::string& prefix) const { return m_pkMachine->CountCalls(prefix); }

    std::unique_ptr<NiDX9RendererMachine> m_pkMachine;
    std::unique_ptr<TempFolder> m_pkSettings;
    NiDX9RendererPtr m_spRenderer;

private:
    void Drop()
    {
        DEVICECAPS().Reset();
        m_spRenderer = nullptr;
        m_pkMachine.reset();
    }
};
