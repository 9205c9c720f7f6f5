/*
 * Drives the index buffer manager against a recording device and checks both the bytes it writes
 * and the device calls it makes. The call log shows whether a buffer was created, reused or locked
 * again, which the returned pointer alone would not tell. Packing, line lists and point quads are
 * each tested with fitting, refused and reused buffers.
 */
#include "engine/renderer/dx9/buffers/NiDX9IndexBufferManager.h"
#include "platform/d3d9/recording/RecordingBuffer9.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class NiDX9IndexBufferManagerTest : public ::testing::Test
{
protected:
    ~NiDX9IndexBufferManagerTest() override { m_pkDevice->Release(); }

    size_t CountCalls(const std::string& prefix) const
    {
        size_t count = 0;
        for (const std::string& call : m_pkDevice->GetLog().GetCalls())
        {
            // Searching backwards from position 0 can match at the start alone, so this is a
            // starts-with test. A bare call name counts every call of it, while added arguments
            // narrow the count.
            count += call.rfind(prefix, 0) == 0;
        }
        return count;
    }

    static std::vector<uint16_t> Indices(IDirect3DIndexBuffer9* buffer, uint32_t count)
    {
        // Reads the recorded bytes directly instead of locking the buffer, so the Lock counts in
        // the tests stay undisturbed. The buffer must hold at least count indices.
        const std::vector<BYTE>& bytes = static_cast<RecordingIndexBuffer9*>(buffer)->GetBytes();
        std::vector<uint16_t> indices(count);
        std::memcpy(indices.data(), bytes.data(), count * sizeof(uint16_t));
        return indices;
    }

    // Declared before the manager, because members are initialised in order and the manager is
    // constructed from this pointer.
    RecordingDevice9* m_pkDevice = new RecordingDevice9;
    NiDX9IndexBufferManager m_kManager{m_pkDevice};
};

TEST_F(NiDX9IndexBufferManagerTest, PackBufferReusesAFittingBufferAndRefusesTooManyIndices)
{
    const uint16_t indices[] = {0, 1, 2, 2, 1, 3};
    uint32_t size = 0;
    IDirect3DIndexBuffer9* buffer =
        m_kManager.PackBuffer(indices, 0, 12, nullptr, size, D3DPOOL_MANAGED, D3DUSAGE_WRITEONLY);
    ASSERT_NE(buffer, nullptr);
    // The limit sizes the buffer, not the count: 12 indices of 2 bytes make 24, although none is
    // written yet.
    EXPECT_EQ(size, 24u);
    EXPECT_EQ(CountCalls("CreateIndexBuffer(24, 8, 101, 1)"), 1u);
    EXPECT_EQ(CountCalls("Lock"), 0u); // a count of 0 writes nothing

    buffer =
        m_kManager.PackBuffer(indices, 6, 12, buffer, size, D3DPOOL_MANAGED, D3DUSAGE_WRITEONLY);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(CountCalls("CreateIndexBuffer"), 1u);
    EXPECT_EQ(Indices(buffer, 6), std::vector<uint16_t>(indices, indices + 6));

    // Another pool needs another buffer.
    buffer =
        m_kManager.PackBuffer(indices, 6, 6, buffer, size, D3DPOOL_DEFAULT, D3DUSAGE_WRITEONLY);
    ASSERT_NE(buffer, nullptr);
    // The size is also an output: 6 indices of 2 bytes replace the earlier 24.
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(CountCalls("CreateIndexBuffer"), 2u);

    // More indices than the limit would be written past the buffer's end.
    buffer->AddRef();
    // Six indices exceed the limit of four. The refusal still consumes the reference passed in,
    // and the extra one taken above keeps the buffer alive for the count check.
    EXPECT_EQ(
        m_kManager.PackBuffer(indices, 6, 4, buffer, size, D3DPOOL_DEFAULT, D3DUSAGE_WRITEONLY),
        nullptr);
    EXPECT_EQ(CountCalls("Lock"), 2u); // the two packs above, none for the refused one
    EXPECT_EQ(buffer->Release(), 0u);  // the refused call let go of its reference

    m_pkDevice->GetLog().FailCall("Lock", D3DERR_INVALIDCALL, 1);
    EXPECT_EQ(m_kManager.PackBuffer(indices, 6, 6, nullptr, size, D3DPOOL_MANAGED, 0), nullptr);
}

TEST_F(NiDX9IndexBufferManagerTest, LineConnectivityJoinsFlaggedVerticesAndClosesTheLoop)
{
    // Flag i joins vertex i to the next one, and the last flag joins the last vertex back to
    // vertex 0.
    const uint8_t loop[] = {1, 1, 1, 1};
    uint32_t count = 0;
    IDirect3DIndexBuffer9* buffer =
        m_kManager.ResizeTempLineConnectivity(4, loop, count, 0, D3DPOOL_MANAGED);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(count, 8u);
    EXPECT_EQ(Indices(buffer, 8), (std::vector<uint16_t>{0, 1, 1, 2, 2, 3, 3, 0}));
    EXPECT_EQ(CountCalls("CreateIndexBuffer(20,"), 1u);

    // Flags 0 and 2 give the separate segments 0-1 and 2-3, written into the same buffer.
    const uint8_t open[] = {1, 0, 1, 0};
    EXPECT_EQ(m_kManager.ResizeTempLineConnectivity(4, open, count, 0, D3DPOOL_MANAGED), buffer);
    EXPECT_EQ(count, 4u);
    EXPECT_EQ(Indices(buffer, 4), (std::vector<uint16_t>{0, 1, 2, 3}));
    EXPECT_EQ(CountCalls("CreateIndexBuffer"), 1u);

    EXPECT_EQ(m_kManager.ResizeTempLineConnectivity(0, loop, count, 0, D3DPOOL_MANAGED), nullptr);
    EXPECT_EQ(m_kManager.ResizeTempLineConnectivity(4, nullptr, count, 0, D3DPOOL_MANAGED),
              nullptr);
    // The count of 4 from the earlier call is not left behind after a refusal.
    EXPECT_EQ(count, 0u);
}

TEST_F(NiDX9IndexBufferManagerTest, PointConnectivityMakesTwoTrianglesPerQuad)
{
    // Quad q uses vertices 4q to 4q+3, split into corners 0, 1, 2 and 0, 2, 3.
    IDirect3DIndexBuffer9* buffer =
        m_kManager.ResizeTempPointConnectivity(2, false, 0, D3DPOOL_MANAGED);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(Indices(buffer, 12), (std::vector<uint16_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // A fitting buffer is refilled only when asked.
    EXPECT_EQ(m_kManager.ResizeTempPointConnectivity(1, false, 0, D3DPOOL_MANAGED), buffer);
    EXPECT_EQ(CountCalls("Lock"), 1u);
    EXPECT_EQ(m_kManager.ResizeTempPointConnectivity(1, true, 0, D3DPOOL_MANAGED), buffer);
    EXPECT_EQ(CountCalls("Lock"), 2u);
    // Quads past 16384 points would need indices beyond 16 bits.
    EXPECT_NE(m_kManager.ResizeTempPointConnectivity(NiDX9IndexBufferManager::MAX_POINTS, false, 0,
                                                     D3DPOOL_MANAGED),
              nullptr);
    // 16384 quads of four vertices end at index 65535, the last 16-bit value; one more would start
    // at 65536.
    EXPECT_EQ(m_kManager.ResizeTempPointConnectivity(NiDX9IndexBufferManager::MAX_POINTS + 1, false,
                                                     0, D3DPOOL_MANAGED),
              nullptr);
}

} // namespace
