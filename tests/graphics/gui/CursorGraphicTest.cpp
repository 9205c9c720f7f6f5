/*
 * Checks the mouse cursor drawn by the renderer, using a null renderer and a cursor sheet written
 * to a temporary folder. Scan prepares the folder and lets the graphic data registry read it,
 * which has to happen before a cursor is created, since creation looks the sheet up there. The
 * cursor graphic is shared by the whole process, so the fixture releases it after each test. The
 * tests go from the graphic's polygon through a missing sheet to the cursor system, which owns the
 * switch and passes on positions.
 */
#include "graphics/gui/CursorGraphic.h"

#include "graphicobjects/data/GraphicData.h"
#include "graphics/gui/CursorSystemImpl.h"
#include "park/ParkServices.h"
#include "support/CapturedLog.h"
#include "support/InstalledService.h"
#include "support/NullRenderer.h"
#include "support/TempFolder.h"

#include "CursorWriter.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
// A cast root that holds the cursor sheet "system" of the cast "cursor", or
// nothing, scanned by the graphic data registry.
class CursorGraphicTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, so the shared cursor goes while the renderer
    // and registry still exist.
    ~CursorGraphicTest() override { CursorGraphic::ReleaseShared(); }

    void Scan(bool withSheet)
    {
        if (withSheet)
        {
            // At 32 pixels a cell, the sheet has 8 columns and 2 rows, enough for image state 13.
            cursorwriter::Image sheet{256, 64, 0, 0, std::vector<uint32_t>(256 * 64, 0xFF808080)};
            const cursorwriter::Bytes bytes = cursorwriter::TgaBytes(sheet);
            const std::filesystem::path path = root.Host("cursor/system.tga");
            std::filesystem::create_directories(path.parent_path());
            // The stream is a temporary, so the file is closed at the end of this statement and
            // complete before the scan.
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        registry.SetCastRoots({root.Wide()});
        ASSERT_TRUE(registry.Initialize(false));
    }

    TempFolder root;
    InstalledService<GraphicData, &ParkServices::graphicData> registry;
    NiRefPtr<NullRenderer> renderer = new NullRenderer;
    const RECT screen{0, 0, 800, 600};
};
} // namespace

TEST_F(CursorGraphicTest, CornersSitAroundTheHotSpotAndShowTheSheetCell)
{
    Scan(true);
    NiRefPtr<CursorGraphic> cursor = CursorGraphic::Create(screen, renderer);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(CursorGraphic::GetShared(), cursor.Get());
    EXPECT_EQ(CursorGraphic::Create(screen, renderer), cursor) << "one per process";
    EXPECT_EQ(cursor->GetImageState(), 13u);

    const NiScreenGeometryData::ScreenPolygon* polygon =
        cursor->GetPolygon()->GetScreenData()->GetPolygon(0);
    ASSERT_NE(polygon, nullptr);
    ASSERT_EQ(polygon->m_usVertices, 4);
    // The hot spot is 10 pixels right and 6 down in a 32 pixel cell, so the sides lie at -10 and
    // 22, the top at -6 and the bottom at 26. The order is top left, bottom left, bottom right,
    // top right.
    const float corners[4][2] = {{-10, -6}, {-10, 26}, {22, 26}, {22, -6}};
    // State 13 is 8 + 5, so column 5 of the second row: u runs from 5/8 to 6/8 and v from 1/2 to
    // 1.
    const float uv[4][2] = {{0.625f, 0.5f}, {0.625f, 1.0f}, {0.75f, 1.0f}, {0.75f, 0.5f}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(polygon->m_pkVertex[i].x, corners[i][0]) << i;
        EXPECT_FLOAT_EQ(polygon->m_pkVertex[i].y, corners[i][1]) << i;
        EXPECT_FLOAT_EQ(polygon->m_pkTexture[i].u, uv[i][0]) << i;
        EXPECT_FLOAT_EQ(polygon->m_pkTexture[i].v, uv[i][1]) << i;
    }
    // The rebuilt buffers carry the new texture coordinates.
    const NiTexCoordPair* textures = cursor->GetPolygon()->GetScreenData()->GetTextures();
    ASSERT_NE(textures, nullptr);
    EXPECT_FLOAT_EQ(textures[2].u, 0.75f);

    NiDebugStrings strings;
    cursor->GetDebugStrings(strings);
    ASSERT_GE(strings.size(), 2u);
    EXPECT_NE(strings[0].find("CursorGraphic"), std::string::npos);
    EXPECT_NE(strings[1].find("NiCursor"), std::string::npos);
}

TEST_F(CursorGraphicTest, MissingSheetIsLoggedAndLeavesNoCursor)
{
    Scan(false);
    CapturedLog log;
    EXPECT_EQ(CursorGraphic::Create(screen, renderer), nullptr);
    EXPECT_TRUE(log.HasError("graphic resource not found (cursor/system)"));
    // A failed creation must not leave a half-made cursor as the shared one.
    EXPECT_EQ(CursorGraphic::GetShared(), nullptr);

    CursorSystemImpl system;
    EXPECT_FALSE(system.InitializeRenderCursor(renderer, 800, 600));
    system.SetRenderedCursor(true);
    system.DrawRenderCursor(5, 5) /* nothing to draw */;
    EXPECT_EQ(system.GetRenderCursor(), nullptr);
}

TEST_F(CursorGraphicTest, RenderedCursorIsDrawnOnlyWhileSwitchedOn)
{
    Scan(true);
    CursorSystemImpl system;
    ASSERT_TRUE(system.InitializeRenderCursor(renderer, 800, 600));
    CursorGraphic* cursor = system.GetRenderCursor();
    ASSERT_NE(cursor, nullptr);
    // The start position is fixed and not the middle of the screen, which would be 400, 300.
    EXPECT_EQ(cursor->GetX(), 320);
    EXPECT_EQ(cursor->GetY(), 240);

    system.DrawRenderCursor(100, 100);
    EXPECT_EQ(cursor->GetShowCount(), 0) << "switched off";
    EXPECT_EQ(cursor->GetX(), 320);

    system.SetRenderedCursor(true);
    // The coordinates are checked separately: 700 is below the 600 pixel screen, so y keeps its
    // old value while x still moves.
    system.DrawRenderCursor(100, 700);
    EXPECT_EQ(cursor->GetShowCount(), 1);
    EXPECT_EQ(cursor->GetX(), 100);
    EXPECT_EQ(cursor->GetY(), 240) << "a coordinate outside the screen is ignored";
    system.DrawRenderCursor(101, 101);
    EXPECT_EQ(cursor->GetShowCount(), 2) << "every draw asks to show it once more";

    // Releasing the system also gives up the shared graphic, not just the system's own pointer.
    system.Release();
    EXPECT_EQ(system.GetRenderCursor(), nullptr);
    EXPECT_EQ(CursorGraphic::GetShared(), nullptr);
}
