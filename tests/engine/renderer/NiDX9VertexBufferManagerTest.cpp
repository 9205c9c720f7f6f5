/*
 * Checks how geometry is laid out and packed into vertex buffers, with a recording device whose
 * buffers can be read back byte by byte. A test builds a three-vertex shape, lets the manager pack
 * it into the shared buffer group, and reads single values at the offsets that the vertex format
 * implies. Debug texts and error reports are caught by handlers, so warnings that let packing go
 * on can be told from refusals that return null. The last tests cover the staging block that Lock
 * hands out and its use from two threads.
 */
#include "engine/renderer/dx9/buffers/NiDX9VertexBufferManager.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/renderer/dx9/buffers/NiDX9SharedBufferGroup.h"
#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "engine/system/NiErrorReport.h"
#include "platform/d3d9/recording/RecordingBuffer9.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Both lists sit at namespace scope because the handlers are lambdas without captures and cannot
// reach the fixture. They outlive a test, so the fixture empties them each time.
std::vector<std::string> g_kNiDX9VBMDebugTexts;
std::vector<std::string> g_kNiDX9VBMReports;

class NiDX9VertexBufferManagerTest : public ::testing::Test
{
protected:
    NiDX9VertexBufferManagerTest()
    {
        g_kNiDX9VBMDebugTexts.clear();
        g_kNiDX9VBMReports.clear();
        NiDX9DebugOutput::SetHandler(
            [](const char* text) { g_kNiDX9VBMDebugTexts.push_back(text); });
        NiErrorReport::SetHandler([](const char* file, const char* reason) {
            g_kNiDX9VBMReports.push_back(std::string(file) + ": " + reason);
        });
    }
    ~NiDX9VertexBufferManagerTest() override
    {
        // The handlers are removed first, so nothing raised by the releases below is added to the
        // lists. The data goes back to the group that made it before the fixture gives up its
        // device reference.
        NiDX9DebugOutput::SetHandler(nullptr);
        NiErrorReport::SetHandler(nullptr);
        m_kGroup.ReleaseData(m_pkData);
        m_pkDevice->Release();
    }

    // Three vertices at (i, 2i, 3i) with the parts asked for.
    static NiRefPtr<NiTriShapeData> MakeShape(bool normals, bool colors, uint16_t sets)
    {
        constexpr uint16_t kVertices = 3;
        auto positions = std::make_unique<NiPoint3[]>(kVertices);
        auto normalArray = normals ? std::make_unique<NiPoint3[]>(kVertices) : nullptr;
        auto colorArray = colors ? std::make_unique<NiColorA[]>(kVertices) : nullptr;
        auto uv = sets ? std::make_unique<NiTexCoordPair[]>(kVertices * sets) : nullptr;
        for (uint16_t i = 0; i < kVertices; ++i)
        {
            positions[i] = NiPoint3(i, 2.0f * i, 3.0f * i);
            if (normals)
            {
                normalArray[i] = NiPoint3(0.0f, 0.0f, 1.0f);
            }
            if (colors)
            {
                colorArray[i] = NiColorA(1.0f, 0.5f, 0.0f, 1.0f);
            }
            for (uint16_t set = 0; set < sets; ++set)
            {
                // Texture coordinates are stored set after set, not vertex after vertex: with
                // three vertices, set 1 of vertex 2 is at index 5 and holds (1.25, 2.5).
                uv[set * kVertices + i] = NiTexCoordPair(set + 0.25f, i + 0.5f);
            }
        }
        return new NiTriShapeData(kVertices, std::move(positions), std::move(normalArray),
                                  std::move(colorArray), std::move(uv), sets, 0, 1,
                                  std::make_unique<uint16_t[]>(3));
    }

    template <class T> T Read(uint32_t vertex, uint32_t offset) const
    {
        const NiDX9GeometryBufferData::VertexBufferRecord* record = m_pkData->GetStreamBuffer(0);
        const auto* buffer = static_cast<RecordingVertexBuffer9*>(record->GetVertexBuffer());
        T value;
        // The shared buffer may hold the shape at any offset, so the record's offset is added
        // before the vertex and field offsets. Copying the bytes avoids reading a misaligned value
        // through a cast pointer.
        std::memcpy(&value,
                    buffer->GetBytes().data() + record->m_uiOffset +
                        vertex * m_pkData->GetStride(0) + offset,
                    sizeof(T));
        return value;
    }

    // Declaration order matters here: the group and the manager are built with the device, and the
    // data is made by the group.
    RecordingDevice9* m_pkDevice = new RecordingDevice9;
    NiDX9SharedBufferGroup m_kGroup{m_pkDevice, 0};
    NiDX9GeometryBufferData* m_pkData = m_kGroup.CreateData(0, D3DPT_TRIANGLELIST);
    NiDX9VertexBufferManager m_kManager{m_pkDevice, 8};
};

TEST_F(NiDX9VertexBufferManagerTest, LayoutFollowsTheGeometryAndTheTextureStages)
{
    struct Case
    {
        bool normals, colors;
        uint16_t sets;
        uint32_t stages;
        bool skinned;
        uint32_t fvf, stride;
    };
    // The stride adds up the parts: 12 bytes for a position, 12 for a normal, 4 for a colour and 8
    // for each set. The third case has three sets but two stages, giving 12 + 12 + 4 + 16 = 44;
    // the skinned one adds three weights, giving 24 + 12 + 4 + 8 = 48. The number of sets is
    // stored from bit 8 of the format.
    const Case cases[] = {
        {false, false, 0, 8, false, D3DFVF_XYZ | (1u << 8), 20}, // no sets still get one
        {false, false, 0, 0, false, D3DFVF_XYZ, 12},             // no stages get none
        {true, true, 3, 2, false, D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | (2u << 8), 44},
        {true, true, 1, 8, true, D3DFVF_XYZB3 | D3DFVF_NORMAL | D3DFVF_DIFFUSE | (1u << 8), 48},
    };
    for (const Case& c : cases)
    {
        NiDX9VertexBufferManager manager(m_pkDevice, c.stages);
        const NiDX9VertexBufferManager::Layout layout =
            manager.GetLayout(*MakeShape(c.normals, c.colors, c.sets), c.skinned);
        EXPECT_EQ(layout.m_uiFVF, c.fvf) << c.stride;
        EXPECT_EQ(layout.m_uiStride, c.stride) << c.stride;
    }
}

TEST_F(NiDX9VertexBufferManagerTest, ColoursPackRoundedAndClamped)
{
    // Half of 255 is 127.5 and rounds up to 0x80. In the second colour 2.0 and -1.0 are clamped to
    // 0xFF and 0, and 0.2 gives 51, or 0x33. Alpha is in the top byte, then red, green and blue.
    EXPECT_EQ(NiDX9VertexBufferManager::PackColor(NiColorA(1.0f, 0.5f, 0.0f, 1.0f)), 0xFFFF8000u);
    EXPECT_EQ(NiDX9VertexBufferManager::PackColor(NiColorA(2.0f, -1.0f, 0.2f, 0.0f)), 0x00FF0033u);
}

TEST_F(NiDX9VertexBufferManagerTest, PacksEveryPartAndRepacksOnlyWhatChanged)
{
    NiRefPtr<NiTriShapeData> shape = MakeShape(true, true, 2);
    // No change flags are passed, yet all parts are written, because the data has no vertices of
    // this layout so far.
    ASSERT_NE(m_kManager.PackGeometry(*shape, nullptr, 0, *m_pkData), nullptr);
    EXPECT_EQ(m_pkData->GetFVF(), D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | (2u << 8));
    EXPECT_EQ(m_pkData->GetStride(0), 44u);
    EXPECT_EQ(m_pkData->GetVertexCount(), 3u);
    EXPECT_EQ(Read<float>(2, 4), 4.0f);  // y of vertex 2
    // Offsets follow the layout: position at 0, normal at 12, colour at 24, then the sets at 28
    // and 36.
    EXPECT_EQ(Read<float>(1, 20), 1.0f); // normal z
    EXPECT_EQ(Read<uint32_t>(1, 24), 0xFFFF8000u);
    EXPECT_EQ(Read<float>(2, 36), 1.25f); // u of set 1
    EXPECT_EQ(Read<float>(2, 40), 2.5f);  // v of set 1

    // A colour change keeps the positions already in the buffer.
    shape->GetColors()[1] = NiColorA(0.0f, 0.0f, 1.0f, 1.0f);
    // The position is altered too but not flagged, so x of vertex 1 must still read 1 after the
    // repack and not 9.
    shape->GetVertices()[1] = NiPoint3(9.0f, 9.0f, 9.0f);
    ASSERT_NE(m_kManager.PackGeometry(*shape, nullptr, NiDX9VertexBufferManager::CHANGE_COLORS,
                                      *m_pkData),
              nullptr);
    EXPECT_EQ(Read<uint32_t>(1, 24), 0xFF0000FFu);
    EXPECT_EQ(Read<float>(1, 0), 1.0f);

    // A failed lock gives no record.
    m_pkDevice->GetLog().FailCall("Lock", D3DERR_INVALIDCALL, 1);
    EXPECT_EQ(
        m_kManager.PackGeometry(*shape, nullptr, NiDX9VertexBufferManager::CHANGE_ALL, *m_pkData),
        nullptr);
}

TEST_F(NiDX9VertexBufferManagerTest, ANewLayoutTakesNewSpaceFromTheGroup)
{
    ASSERT_NE(m_kManager.PackGeometry(*MakeShape(false, false, 0), nullptr, 0, *m_pkData), nullptr);
    // The normal raises the stride from 20 to 32 bytes and changes the vertex format, so the old
    // space cannot be reused.
    ASSERT_NE(m_kManager.PackGeometry(*MakeShape(true, false, 0), nullptr, 0, *m_pkData), nullptr);
    // The space comes from the new layout's pool; the freed buffer's address may come back.
    EXPECT_EQ(m_kGroup.GetPool(D3DFVF_XYZ | D3DFVF_NORMAL | 0x100)->GetChunkCount(), 1u);
    EXPECT_EQ(m_pkData->GetStreamBuffer(0)->m_uiSize, 3u * 32u);
    // Pools are kept per vertex format; the old one is empty because its only piece was given back
    // when the layout changed.
    EXPECT_EQ(m_kGroup.GetPool(D3DFVF_XYZ | 0x100)->GetChunkCount(), 0u); // old space freed
}

// Builds a partition whose vertex count follows from the weights, so four weights at two bones
// make two vertices. The map runs backwards, sending vertex 0 to mesh vertex 2 and vertex 1 to
// mesh vertex 1, which exposes a packer that ignores it. More than three vertices would wrap the
// map below zero.
NiSkinPartition::PartitionRecord MakePartition(uint16_t bonesPerVertex, std::vector<float> weights)
{
    NiSkinPartition::PartitionRecord partition;
    partition.m_usVertices = static_cast<uint16_t>(weights.size() / bonesPerVertex);
    partition.m_usBonesPerVertex = bonesPerVertex;
    partition.m_pfWeights = std::move(weights);
    for (uint16_t v = 0; v < partition.m_usVertices; ++v)
    {
        partition.m_pusVertexMap.push_back(static_cast<uint16_t>(2 - v));
    }
    return partition;
}

TEST_F(NiDX9VertexBufferManagerTest, PartitionsWriteMappedVerticesAndCheckTheirWeights)
{
    NiRefPtr<NiTriShapeData> shape = MakeShape(true, false, 1);
    // The first vertex has weights of 0.5 and 0.4, which sum to 0.9 and bring the warning; the
    // second sums to 1 and stays quiet. Packing succeeds all the same.
    const NiSkinPartition::PartitionRecord partition = MakePartition(2, {0.5f, 0.4f, 0.5f, 0.5f});
    ASSERT_NE(m_kManager.PackSkinnedPartition(*shape, partition, 0, *m_pkData), nullptr);
    EXPECT_EQ(m_pkData->GetFVF(), D3DFVF_XYZB3 | D3DFVF_NORMAL | (1u << 8));
    EXPECT_EQ(g_kNiDX9VBMDebugTexts,
              std::vector<std::string>{"ILLEGAL WEIGHTS! Vertex    0 - Weight Sum  0.90000  "
                                       "( 0.10000)\n"});
    EXPECT_EQ(Read<float>(0, 4), 4.0f); // vertex 0 is mesh vertex 2
    EXPECT_EQ(Read<float>(0, 12), 0.5f);
    // With two bones just the first weight is stored: the second slot is 0 and not 0.4.
    EXPECT_EQ(Read<float>(0, 16), 0.0f);
    EXPECT_EQ(Read<float>(1, 12), 0.5f);

    struct Case
    {
        uint16_t bones;
        std::vector<float> weights;
        float stored[3];
    };
    // One bone stores its 1 and three bones store all three weights, while of four bones the last
    // weight is left out. The fractions are exact in binary and sum to 1, so none of these cases
    // adds a warning.
    const Case cases[] = {{1, {1.0f}, {1.0f, 0.0f, 0.0f}},
                          {3, {0.25f, 0.25f, 0.5f}, {0.25f, 0.25f, 0.5f}},
                          {4, {0.125f, 0.25f, 0.5f, 0.125f}, {0.125f, 0.25f, 0.5f}}};
    for (const Case& c : cases)
    {
        // The layout is the same in each case, so CHANGE_ALL has to ask for the new weights to be
        // written.
        ASSERT_NE(m_kManager.PackSkinnedPartition(*shape, MakePartition(c.bones, c.weights),
                                                  NiDX9VertexBufferManager::CHANGE_ALL, *m_pkData),
                  nullptr);
        for (uint32_t w = 0; w < 3; ++w)
        {
            EXPECT_EQ(Read<float>(0, 12 + 4 * w), c.stored[w]) << c.bones << " bones " << w;
        }
    }
    EXPECT_EQ(g_kNiDX9VBMDebugTexts.size(), 1u);
}

TEST_F(NiDX9VertexBufferManagerTest, RefusesPartitionsTheVertexCannotHoldOrTheMeshDoesNotFit)
{
    NiRefPtr<NiTriShapeData> shape = MakeShape(true, false, 1);
    // Five weights would run into the normal.
    EXPECT_EQ(m_kManager.PackSkinnedPartition(
                  *shape, MakePartition(5, {0.2f, 0.2f, 0.2f, 0.2f, 0.2f}), 0, *m_pkData),
              nullptr);
    NiSkinPartition::PartitionRecord outside = MakePartition(1, {1.0f});
    // The mesh has vertices 0 to 2, so index 3 is the first one outside.
    outside.m_pusVertexMap[0] = 3;
    EXPECT_EQ(m_kManager.PackSkinnedPartition(*shape, outside, 0, *m_pkData), nullptr);
    NiSkinPartition::PartitionRecord fewWeights = MakePartition(2, {0.5f, 0.5f});
    // Two vertices with two bones need four weights, but the partition has two; reading on would
    // run past the array.
    fewWeights.m_usVertices = 2;
    fewWeights.m_pusVertexMap.push_back(0);
    EXPECT_EQ(m_kManager.PackSkinnedPartition(*shape, fewWeights, 0, *m_pkData), nullptr);
    ASSERT_EQ(g_kNiDX9VBMReports.size(), 3u);
    EXPECT_NE(g_kNiDX9VBMReports[0].find("more than 4 bones"), std::string::npos);
    // All three refusals come before any space is taken: the record exists but still has no vertex
    // buffer.
    EXPECT_EQ(m_pkData->GetStreamBuffer(0)->GetVertexBuffer(), nullptr);
}

TEST_F(NiDX9VertexBufferManagerTest, LockCopiesOldContentsUnlessDiscardingOrAppending)
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    ASSERT_EQ(m_pkDevice->CreateVertexBuffer(16, 0, 0, D3DPOOL_MANAGED, &buffer, nullptr), D3D_OK);
    auto* bytes = static_cast<uint8_t*>(m_kManager.Lock(buffer, 0, 16, 0));
    ASSERT_NE(bytes, nullptr);
    // The whole buffer is filled with 7, and the end of each loop round restores this, so each
    // flag starts from the same contents.
    std::memset(bytes, 7, 16);
    ASSERT_TRUE(m_kManager.Unlock(buffer));
    for (const uint32_t flags : {0u, uint32_t{D3DLOCK_DISCARD}, uint32_t{D3DLOCK_NOOVERWRITE}})
    {
        bytes = static_cast<uint8_t*>(m_kManager.Lock(buffer, 8, 8, 0));
        std::memset(bytes, 0, 8); // the staging block, not the buffer
        ASSERT_TRUE(m_kManager.Unlock(buffer));
        bytes = static_cast<uint8_t*>(m_kManager.Lock(buffer, 0, 8, flags));
        // Without flags the block is first filled from the buffer, so it reads 7. With discard or
        // no-overwrite that copy is skipped, and the zeros written to the block just before are
        // still there.
        EXPECT_EQ(bytes[0], flags ? 0 : 7) << flags;
        ASSERT_TRUE(m_kManager.Unlock(buffer));
        std::memset(static_cast<uint8_t*>(m_kManager.Lock(buffer, 0, 16, 0)), 7, 16);
        ASSERT_TRUE(m_kManager.Unlock(buffer));
    }
    EXPECT_FALSE(m_kManager.Unlock(buffer)); // nothing locked
    buffer->Release();
}

// Gathered into the ThreadSanitizer run by its suite name.
class NiDX9VertexBufferManagerThreads : public NiDX9VertexBufferManagerTest
{
};

// Two threads fill the manager's staging block with different values, 1 and 2. If Lock did not
// hold the other thread back until Unlock, a block would be overwritten between filling and
// checking.
TEST_F(NiDX9VertexBufferManagerThreads, TakeTurnsFromLockToUnlock)
{
    // Each buffer records to a log of its own: only the manager is shared.
    D3DVERTEXBUFFER_DESC desc;
    desc.Size = 64;
    IDirect3DVertexBuffer9* buffers[2] = {
        new RecordingVertexBuffer9(std::make_shared<D3D9CallLog>(), "vertexbuffer", desc),
        new RecordingVertexBuffer9(std::make_shared<D3D9CallLog>(), "vertexbuffer", desc)};
    bool intact[2] = {true, true};
    auto writer = [this, &buffers, &intact](int index) {
        for (int round = 0; round < 200; ++round)
        {
            auto* bytes =
                static_cast<uint8_t*>(m_kManager.Lock(buffers[index], 0, 64, D3DLOCK_DISCARD));
            std::memset(bytes, index + 1, 64);
            // Yielding while the lock is held invites the other thread to run at the moment when
            // an overlap would do damage.
            std::this_thread::yield();
            // Each thread writes its own element, so the flags need no lock, and they are read
            // after the join.
            intact[index] &= bytes[63] == index + 1;
            m_kManager.Unlock(buffers[index]);
        }
    };
    std::thread other(writer, 1);
    writer(0);
    other.join();
    EXPECT_TRUE(intact[0] && intact[1]);
    for (IDirect3DVertexBuffer9* buffer : buffers)
    {
        // The final contents show that each block was written back to the buffer it was locked
        // for.
        EXPECT_EQ(static_cast<RecordingVertexBuffer9*>(buffer)->GetBytes()[0],
                  buffer == buffers[0] ? 1 : 2);
        buffer->Release();
    }
}

} // namespace
