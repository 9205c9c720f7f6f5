#include "engine/input/NiCursor.h"
#include "engine/main/image/NiFullImageHandler.h"
#include "support/BitmapFile.h"
#include "support/NullRenderer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace {
// Counts the shapes the cursor's camera hands to the renderer.
class ShapeCountingRenderer : public NullRenderer
{
public:
    void DrawTriShape(NiTriShape*) override { ++shapes; }
    int shapes = 0;
};

class CursorTest : public ::testing::Test
{
protected:
    CursorTest()
    {
        NiImageHandler::SetImageHandler(new NiFullImageHandler);
        cursor->SetRect(0, 0, 800, 600);
    }
    ~CursorTest() override
    {
        cursor = nullptr;
        NiImageHandler::SetImageHandler(nullptr);
    }

    std::string Bitmap(uint32_t width, uint32_t height)
    {
        const std::filesystem::path path =
            folder.Host("cursor_" + std::to_string(width) + "x" + std::to_string(height) + ".bmp");
        WriteSolidBitmap(path, width, height, 0x808080);
        return path.string();
    }

    bool IsInScene() const
    {
        NiNode* root = cursor->GetCamera()->GetScreenScene();
        for (uint32_t i = 0; i < root->GetArrayCount(); ++i)
        {
            if (root->GetAt(i) == cursor->GetPolygon())
            {
                return true;
            }
        }
        return false;
    }

    TempFolder folder;
    NiRefPtr<ShapeCountingRenderer> renderer = new ShapeCountingRenderer;
    NiCursorPtr cursor = new NiCursor(renderer);
};

TEST_F(CursorTest, PositionIsTakenPerCoordinateOnlyInsideTheRectangle)
{
    struct Case
    {
        const char* name;
        int32_t x, y;
        bool changed;
        int32_t expectX, expectY;
    };
    const Case cases[] = {
        {"right edge is outside, y taken", 800, 10, true, 0, 10},
        {"last pixel inside", 799, 599, true, 799, 599},
        {"both outside", -1, 600, false, 0, 0},
        {"same place", 0, 0, false, 0, 0},
    };
    for (const Case& c : cases)
    {
        cursor = new NiCursor(renderer);
        cursor->SetRect(0, 0, 800, 600);
        EXPECT_EQ(cursor->SetPosition(0.0f, c.x, c.y), c.changed) << c.name;
        EXPECT_EQ(cursor->GetX(), c.expectX) << c.name;
        EXPECT_EQ(cursor->GetY(), c.expectY) << c.name;
    }
}

TEST_F(CursorTest, MoveDropsAStepThatWouldLeaveTheRectangle)
{
    cursor->SetPosition(0.0f, 3, 598);
    EXPECT_FALSE(cursor->Move(0.0f, -5, 0));
    EXPECT_EQ(cursor->GetX(), 3);
    EXPECT_FALSE(cursor->Move(0.0f, 0, 2));
    EXPECT_EQ(cursor->GetY(), 598);
    EXPECT_TRUE(cursor->Move(0.0f, -3, 1));
    EXPECT_EQ(cursor->GetX(), 0);
    EXPECT_EQ(cursor->GetY(), 599);
}

TEST_F(CursorTest, ShowCountsAndAttachesThePolygonOnlyWhilePositive)
{
    cursor->SetHotSpot(4, 6);
    ASSERT_TRUE(cursor->SetImage(Bitmap(8, 8).c_str()));
    EXPECT_EQ(cursor->Show(true), 1);
    EXPECT_EQ(cursor->Show(true), 2);
    EXPECT_TRUE(IsInScene());
    EXPECT_EQ(cursor->Show(false), 1);
    EXPECT_TRUE(IsInScene());
    EXPECT_EQ(cursor->Show(false), 0);
    EXPECT_FALSE(IsInScene());
}

TEST_F(CursorTest, DrawsItsPolygonOnlyWhileShown)
{
    ASSERT_TRUE(cursor->SetImage(Bitmap(8, 8).c_str()));
    cursor->SetPosition(0.0f, 400, 300);
    cursor->Draw();
    EXPECT_EQ(renderer->shapes, 0);
    cursor->Show(true);
    cursor->Draw();
    EXPECT_EQ(renderer->shapes, 1);
    cursor->Show(false);
    cursor->Draw();
    EXPECT_EQ(renderer->shapes, 1);
}

TEST_F(CursorTest, ImageIsSqueezedIntoA32PixelSquareAroundTheHotSpot)
{
    cursor->SetHotSpot(4, 6);
    cursor->SetPosition(0.0f, 100, 200);
    ASSERT_TRUE(cursor->SetImage(Bitmap(64, 40).c_str()));
    EXPECT_EQ(cursor->GetImageWidth(), 64u);
    EXPECT_EQ(cursor->GetImageHeight(), 40u);
    NiScreenGeometry* polygon = cursor->GetPolygon();
    ASSERT_NE(polygon, nullptr);
    const NiPoint3* corners = polygon->GetModelData()->GetVertices();
    ASSERT_EQ(polygon->GetModelData()->GetActiveVertexCount(), 4);
    EXPECT_FLOAT_EQ(corners[0].x, -4.0f);
    EXPECT_FLOAT_EQ(corners[0].y, -6.0f);
    EXPECT_FLOAT_EQ(corners[2].x, 28.0f);
    EXPECT_FLOAT_EQ(corners[2].y, 26.0f);
    EXPECT_EQ(polygon->GetTranslate(), NiPoint3(100.0f, 200.0f, 0.5f));

    // The polygon is built once: a later image and hot spot keep its shape.
    cursor->SetHotSpot(0, 0);
    ASSERT_TRUE(cursor->SetImage(Bitmap(8, 8).c_str()));
    EXPECT_EQ(cursor->GetPolygon(), polygon);
    EXPECT_FLOAT_EQ(polygon->GetModelData()->GetVertices()[0].x, -4.0f);
}

TEST_F(CursorTest, UnreadableImageKeepsThePreviousOne)
{
    ASSERT_TRUE(cursor->SetImage(Bitmap(8, 8).c_str()));
    NiTexture* texture = cursor->GetTexture();
    EXPECT_FALSE(cursor->SetImage(folder.Host("missing.bmp").string().c_str()));
    const std::filesystem::path broken = folder.Host("broken.bmp");
    std::ofstream(broken) << "not a bitmap";
    EXPECT_FALSE(cursor->SetImage(broken.string().c_str()));
    EXPECT_EQ(cursor->GetTexture(), texture);
    EXPECT_EQ(cursor->GetImageWidth(), 8u);
}

TEST_F(CursorTest, PositionWithoutImageHasNoPolygonToPlace)
{
    EXPECT_FALSE(cursor->UpdateScreenPosition());
    EXPECT_TRUE(cursor->SetPosition(0.0f, 10, 10));
    EXPECT_EQ(cursor->GetX(), 10);
}
} // namespace
