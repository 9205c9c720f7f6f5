#pragma once
// A fixture for tests that read KFM actors from a cast folder: the engine's
// libraries started, a fake graphics core with its shader variants installed,
// and the folder scanned once the test has written its files into it.

#include "CastFolder.h"
#include "FakeGraphicsCore.h"
#include "engine/animation/NiAnimationLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphicobjects/data/ShaderVariantTable.h"

#include <gtest/gtest.h>

class KfmCastTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        NiMainLibrary::Startup();
        NiAnimationLibrary::Startup();
    }
    void SetUp() override
    {
        InstallGraphicsCore(&m_kCore);
        BuildShaderVariantTable(m_kCore);
        WriteCast();
        m_kFolder.Scan();
    }
    void TearDown() override
    {
        m_kFolder.Registry().Clear();
        InstallGraphicsCore(nullptr);
    }
    // Writes the files the test reads into the folder.
    virtual void WriteCast() = 0;

    FakeGraphicsCore m_kCore;
    CastFolder m_kFolder;
};
