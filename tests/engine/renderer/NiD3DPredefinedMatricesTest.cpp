#include "engine/renderer/shaderdesc/NiD3DPredefinedMatrices.h"

#include <gtest/gtest.h>

// World, view and projection that do not commute, so that a product in the
// wrong order moves the point elsewhere: the point (1, 1, 1) goes through
// each group's matrix as a row vector.
TEST(NiD3DPredefinedMatrices, EachGroupCombinesWorldViewAndProjectionInRowVectorOrder)
{
    D3DXMATRIX world;
    D3DXMatrixTranslation(&world, 1.0f, 2.0f, 3.0f);
    D3DXMATRIX view;
    D3DXMatrixScaling(&view, 2.0f, 2.0f, 2.0f);
    D3DXMATRIX projection;
    D3DXMatrixTranslation(&projection, 0.0f, 0.0f, 5.0f);
    struct Case
    {
        NiD3DPredefinedMatrices::Group group;
        D3DXVECTOR4 point;
    };
    const Case cases[] = {
        {NiD3DPredefinedMatrices::PROJECTION, {1.0f, 1.0f, 6.0f, 1.0f}},
        {NiD3DPredefinedMatrices::VIEW, {2.0f, 2.0f, 2.0f, 1.0f}},
        {NiD3DPredefinedMatrices::WORLD, {2.0f, 3.0f, 4.0f, 1.0f}},
        {NiD3DPredefinedMatrices::WORLD_VIEW, {4.0f, 6.0f, 8.0f, 1.0f}},
        {NiD3DPredefinedMatrices::VIEW_PROJECTION, {2.0f, 2.0f, 7.0f, 1.0f}},
        {NiD3DPredefinedMatrices::WORLD_VIEW_PROJECTION, {4.0f, 6.0f, 13.0f, 1.0f}},
    };
    const D3DXVECTOR4 point{1.0f, 1.0f, 1.0f, 1.0f};
    for (const Case& c : cases)
    {
        const D3DXMATRIX matrix =
            NiD3DPredefinedMatrices::Combined(c.group, world, view, projection);
        D3DXVECTOR4 moved;
        D3DXVec4Transform(&moved, &point, &matrix);
        EXPECT_FLOAT_EQ(moved.x, c.point.x) << "group " << c.group;
        EXPECT_FLOAT_EQ(moved.y, c.point.y) << "group " << c.group;
        EXPECT_FLOAT_EQ(moved.z, c.point.z) << "group " << c.group;
        EXPECT_FLOAT_EQ(moved.w, c.point.w) << "group " << c.group;
    }
}
