/*
 * Checks that the stream records of the geometry buffer data are bounded by the stream count given
 * at construction. Reading past that count gives null or a stride of 0, and writing there changes
 * nothing.
 */
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "platform/d3d9/recording/RecordingBuffer9.h"

#include <gtest/gtest.h>

TEST(NiDX9GeometryBufferData, StreamBufferExistsOnlyBelowTheStreamCount)
{
    NiDX9GeometryBufferData data(2);
    ASSERT_NE(data.GetStreamBuffer(0), nullptr);
    ASSERT_NE(data.GetStreamBuffer(1), nullptr);
    EXPECT_NE(data.GetStreamBuffer(0), data.GetStreamBuffer(1));
    EXPECT_EQ(data.GetStreamBuffer(2), nullptr);
    EXPECT_EQ(data.GetStreamBuffer(0xFFFFFFFFu), nullptr);

    NiDX9GeometryBufferData empty(0);
    EXPECT_EQ(empty.GetStreamBuffer(0), nullptr);
}

TEST(NiDX9GeometryBufferData, RecordsHoldTheirBufferAndStridesTheirStream)
{
    D3DVERTEXBUFFER_DESC desc;
    desc.Size = 64;
    IDirect3DVertexBuffer9* buffer =
        new RecordingVertexBuffer9(std::make_shared<D3D9CallLog>(), "vertexbuffer", desc);
    buffer->AddRef(); // the test's own reference
    {
        NiDX9GeometryBufferData data(2);
        // The record takes over the creation reference instead of adding one. Two references exist
        // before this block ends, one remains after the data is destroyed, and the final Release
        // therefore returns 0.
        data.GetStreamBuffer(1)->SetVertexBuffer(buffer);
        data.SetStride(1, 32);
        data.SetStride(2, 12); // no such stream: ignored
        EXPECT_EQ(data.GetStreamBuffer(1)->GetVertexBuffer(), buffer);
        EXPECT_EQ(data.GetStreamBuffer(0)->GetVertexBuffer(), nullptr);
        EXPECT_EQ(data.GetStride(1), 32u);
        EXPECT_EQ(data.GetStride(0), 0u);
        EXPECT_EQ(data.GetStride(2), 0u);
    }
    EXPECT_EQ(buffer->Release(), 0u); // the record released its reference
}
