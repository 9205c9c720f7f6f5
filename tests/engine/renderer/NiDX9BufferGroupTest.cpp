/*
 * Checks how vertex buffer space is handed out for geometry on a recording D3D9 device, whose call
 * log shows which buffers were really created. Shared groups pack geometry into pooled chunks,
 * dynamic groups append to rings, and dedicated groups create a buffer per stream. In each case
 * buffer data is created by a group, described by stride and vertex count, given its streams and
 * finally released to the same group. The manager tests sit one level higher and attach such data
 * to geometry and skin partitions, with user counts deciding when a group may be destroyed.
 */
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/renderer/dx9/buffers/NiDX9BufferGroupManager.h"
#include "engine/renderer/dx9/buffers/NiDX9DedicatedBufferGroup.h"
#include "engine/renderer/dx9/buffers/NiDX9DynamicBufferGroup.h"
#include "engine/renderer/dx9/buffers/NiDX9GeometryBufferData.h"
#include "engine/renderer/dx9/buffers/NiDX9SharedBufferGroup.h"
#include "platform/d3d9/recording/RecordingDevice9.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NiDX9BufferGroupTest : public ::testing::Test
{
protected:
    // Runs after the test body has ended, so the groups, pools and managers declared there are
    // gone before the device is released.
    ~NiDX9BufferGroupTest() override { m_pkDevice->Release(); }

    std::vector<std::string> Calls(const std::string& prefix) const
    {
        std::vector<std::string> calls;
        for (const std::string& call : m_pkDevice->GetLog().GetCalls())
        {
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test. The calls keep their order in the log.
            if (call.rfind(prefix, 0) == 0)
            {
                calls.push_back(call);
            }
        }
        return calls;
    }

    // Buffer data of one stream with stride bytes per vertex.
    static NiDX9GeometryBufferData* MakeData(NiDX9BufferGroup& group, uint32_t stride,
                                             uint32_t vertices, uint32_t fvf = D3DFVF_XYZ)
    {
        // The data goes back through ReleaseData of the group that created it. A stream's size
        // follows from stride times vertices, so stride 20 with 50 vertices asks for 1000 bytes.
        NiDX9GeometryBufferData* data = group.CreateData(0, D3DPT_TRIANGLELIST);
        data->SetFVF(fvf);
        data->SetStride(0, stride);
        data->SetVertexCount(vertices);
        return data;
    }

    RecordingDevice9* m_pkDevice = new RecordingDevice9;
};

TEST_F(NiDX9BufferGroupTest, SharedGroupPacksSmallGeometryIntoOneChunkReleasedWhenEmpty)
{
    NiDX9SharedBufferGroup group(m_pkDevice, 0);
    NiDX9GeometryBufferData* first = MakeData(group, 20, 50);
    NiDX9GeometryBufferData* second = MakeData(group, 20, 50);
    ASSERT_TRUE(group.AllocateStream(0, *first));
    ASSERT_TRUE(group.AllocateStream(0, *second));

    // The chunk is made with the chunk size, not the first request's size.
    EXPECT_EQ(Calls("CreateVertexBuffer"),
              std::vector<std::string>{"CreateVertexBuffer(65536, 8, 2, 1)"});
    EXPECT_EQ(first->GetStreamBuffer(0)->GetVertexBuffer(),
              second->GetStreamBuffer(0)->GetVertexBuffer());
    EXPECT_EQ(first->GetStreamBuffer(0)->m_uiOffset, 0u);
    EXPECT_EQ(second->GetStreamBuffer(0)->m_uiOffset, 1000u);
    EXPECT_EQ(second->GetStreamBuffer(0)->m_uiSize, 1000u);
    EXPECT_EQ(first->GetBaseVertexIndex(), 0u);
    // The byte offset expressed in vertices: 1000 / 20 = 50. Indices can then stay relative to the
    // geometry's own first vertex.
    EXPECT_EQ(second->GetBaseVertexIndex(), 50u);
    EXPECT_EQ(group.GetUserCount(), 2);

    IDirect3DVertexBuffer9* buffer = first->GetStreamBuffer(0)->GetVertexBuffer();
    // An extra reference keeps the buffer valid past the pool's release. The final Release
    // returning 0 then proves that nobody else still holds it.
    buffer->AddRef();
    group.ReleaseData(second);
    // The chunk has to survive while the first geometry still lies in it.
    ASSERT_EQ(group.GetPool(D3DFVF_XYZ)->GetChunkCount(), 1u);
    group.ReleaseData(first);
    EXPECT_EQ(group.GetPool(D3DFVF_XYZ)->GetChunkCount(), 0u);
    EXPECT_EQ(group.GetUserCount(), 0);
    EXPECT_EQ(buffer->Release(), 0u); // the pool released the emptied chunk
}

TEST_F(NiDX9BufferGroupTest, PoolPlacesRequestsByTheFreeBytesAtTheChunksEnd)
{
    NiDX9VertexPool pool(m_pkDevice, D3DFVF_XYZ, D3DUSAGE_WRITEONLY);
    uint32_t offsetA = 0;
    uint32_t offsetB = 0;
    IDirect3DVertexBuffer9* a = pool.Allocate(1000, false, offsetA);
    // Leaves the chunk filled up to 65000 of its 65536 bytes, so 536 remain at the end.
    IDirect3DVertexBuffer9* b = pool.Allocate(64000, false, offsetB);
    ASSERT_EQ(a, b);
    EXPECT_EQ(offsetB, 1000u);
    // Free only returns the space to the pool. The reference that Allocate handed out is the
    // caller's, hence the separate Release on the next line.
    ASSERT_TRUE(pool.Free(a, offsetA));
    a->Release();

    // 1536 bytes are free in the chunk, but only 536 at its end: a 1500-byte
    // request needs a new chunk instead of running past this one's end.
    uint32_t offsetC = 0;
    IDirect3DVertexBuffer9* c = pool.Allocate(1500, false, offsetC);
    EXPECT_NE(c, b);
    EXPECT_EQ(offsetC, 0u);
    EXPECT_EQ(pool.GetChunkCount(), 2u);

    // What does fit at the end goes there.
    uint32_t offsetD = 0;
    IDirect3DVertexBuffer9* d = pool.Allocate(500, false, offsetD);
    EXPECT_EQ(d, b);
    // The 500 bytes fit into the 536 at the first chunk's end. The 1000 bytes freed at its start
    // are not used, or the offset would be 0.
    EXPECT_EQ(offsetD, 65000u);

    // Large requests get a chunk of their size; an own chunk is never shared.
    uint32_t offsetE = 0;
    IDirect3DVertexBuffer9* e = pool.Allocate(70000, false, offsetE);
    uint32_t offsetF = 0;
    // True asks for an own chunk. Sixteen bytes would have fitted behind earlier blocks, yet a
    // fourth buffer is created, and it has the usual chunk size.
    IDirect3DVertexBuffer9* f = pool.Allocate(16, true, offsetF);
    EXPECT_EQ(Calls("CreateVertexBuffer"),
              (std::vector<std::string>{
                  "CreateVertexBuffer(65536, 8, 2, 1)", "CreateVertexBuffer(65536, 8, 2, 1)",
                  "CreateVertexBuffer(70000, 8, 2, 1)", "CreateVertexBuffer(65536, 8, 2, 1)"}));
    // Offset 8 lies inside the block that starts at 0. Free accepts only the start of a block and
    // reports anything else as false.
    EXPECT_FALSE(pool.Free(f, 8)); // nothing was handed out there
    for (IDirect3DVertexBuffer9* buffer : {b, c, d, e, f})
    {
        buffer->Release();
    }
}

TEST_F(NiDX9BufferGroupTest, FreeingTheLastSpaceOfAChunkMovesItsEndBack)
{
    NiDX9VertexPool pool(m_pkDevice, D3DFVF_XYZ, D3DUSAGE_WRITEONLY);
    uint32_t offsets[3] = {};
    IDirect3DVertexBuffer9* buffers[3] = {};
    for (int i = 0; i < 3; ++i)
    {
        // The blocks land at 0, 20000 and 40000, which leaves 5536 bytes at the end.
        buffers[i] = pool.Allocate(20000, false, offsets[i]);
    }
    // The middle block goes first, so its space is still behind a used one. Freeing the last block
    // must then move the end back over both, to 20000. Stopping at 40000 would leave 25536 bytes,
    // too few for the next request, and a second chunk would appear.
    pool.Free(buffers[1], offsets[1]);
    pool.Free(buffers[2], offsets[2]);
    uint32_t offset = 0;
    IDirect3DVertexBuffer9* again = pool.Allocate(40000, false, offset);
    EXPECT_EQ(again, buffers[0]);
    EXPECT_EQ(offset, 20000u);
    EXPECT_EQ(pool.GetChunkCount(), 1u);
    // All four pointers name the same buffer, but each Allocate gave a reference of its own, so
    // there are four to release.
    for (IDirect3DVertexBuffer9* buffer : {buffers[0], buffers[1], buffers[2], again})
    {
        buffer->Release();
    }
}

TEST_F(NiDX9BufferGroupTest, DynamicRingAppendsUntilFullThenDiscards)
{
    NiDX9DynamicBufferGroup group(m_pkDevice, 0);
    struct Case
    {
        uint32_t bytes;
        uint32_t offset;
        uint32_t lockFlags;
    };
    // The rows depend on their order, as they share one ring of 2048 bytes. After the first 100
    // bytes, 2000 more would end at 2100, so the ring starts over with a discard. The last 40 end
    // at 2040 and can be appended.
    const Case cases[] = {
        {100, 0, D3DLOCK_DISCARD}, {2000, 0, D3DLOCK_DISCARD}, {40, 2000, D3DLOCK_NOOVERWRITE}};
    for (const Case& c : cases)
    {
        NiDX9GeometryBufferData* data = MakeData(group, 4, c.bytes / 4);
        ASSERT_TRUE(group.AllocateStream(0, *data)) << c.bytes;
        EXPECT_EQ(data->GetStreamBuffer(0)->m_uiOffset, c.offset) << c.bytes;
        EXPECT_EQ(data->GetStreamBuffer(0)->m_uiLockFlags, c.lockFlags) << c.bytes;
        EXPECT_EQ(data->GetBaseVertexIndex(), c.offset / 4) << c.bytes;
        // Releasing the data does not give ring space back: the third row still starts at 2000,
        // after the second row's data has been released.
        group.ReleaseData(data);
    }
    EXPECT_EQ(Calls("CreateVertexBuffer"),
              std::vector<std::string>{"CreateVertexBuffer(2048, 520, 2, 0)"});

    // 2050 bytes grow the ring to 2080 and start it over.
    NiDX9GeometryBufferData* large = MakeData(group, 2, 1025);
    ASSERT_TRUE(group.AllocateStream(0, *large));
    EXPECT_EQ(group.GetRingSize(D3DFVF_XYZ), 2080u);
    EXPECT_EQ(Calls("CreateVertexBuffer").back(), "CreateVertexBuffer(2080, 520, 2, 0)");
    EXPECT_EQ(large->GetStreamBuffer(0)->m_uiLockFlags, D3DLOCK_DISCARD);

    // A device reset needs every default-pool buffer gone, the data's too.
    IDirect3DVertexBuffer9* ring = large->GetStreamBuffer(0)->GetVertexBuffer();
    // Held only to count references: once Purge has run, this must be the last one left.
    ring->AddRef();
    group.Purge();
    EXPECT_EQ(large->GetStreamBuffer(0)->GetVertexBuffer(), nullptr);
    EXPECT_EQ(ring->Release(), 0u);
    // Purge takes the buffer but not the data object, which still has to be returned to its group.
    group.ReleaseData(large);
}

TEST_F(NiDX9BufferGroupTest, DynamicDataOfSeveralStreamsTakeRoundRobinRings)
{
    NiDX9DynamicBufferGroup group(m_pkDevice, 0);
    NiDX9GeometryBufferData* data = MakeData(group, 12, 10, 0);
    // Two streams with strides 12 and 8 describe the same ten vertices, so they need 120 and 80
    // bytes.
    data->ResizeStreams(2);
    data->SetStride(1, 8);
    ASSERT_TRUE(group.AllocateStream(0, *data));
    ASSERT_TRUE(group.AllocateStream(1, *data));
    EXPECT_NE(data->GetStreamBuffer(0)->GetVertexBuffer(),
              data->GetStreamBuffer(1)->GetVertexBuffer());
    // A discard shows that stream 1 begins a ring of its own. Appended behind stream 0, it would
    // have been locked with no-overwrite.
    EXPECT_EQ(data->GetStreamBuffer(1)->m_uiLockFlags, D3DLOCK_DISCARD);
    EXPECT_TRUE(data->AllStreamsPresent());
    group.ReleaseData(data);
}

TEST_F(NiDX9BufferGroupTest, DedicatedGroupGivesEachStreamABufferOfItsOwn)
{
    NiDX9DedicatedBufferGroup group(m_pkDevice, 0);
    NiDX9GeometryBufferData* data = MakeData(group, 24, 10, D3DFVF_XYZ | D3DFVF_NORMAL);
    // Has to be set before the allocation, because usage is fixed when a buffer is created. It
    // adds 16 to the write-only 8, giving the 24 in the log. The format 18 is position plus
    // normal, 2 + 16.
    data->SetSoftwareVP(true);
    ASSERT_TRUE(group.AllocateStream(0, *data));
    EXPECT_EQ(Calls("CreateVertexBuffer"),
              std::vector<std::string>{"CreateVertexBuffer(240, 24, 18, 1)"});
    m_pkDevice->GetLog().FailCall("CreateVertexBuffer", D3DERR_OUTOFVIDEOMEMORY);
    // A failed allocation leaves the stream empty; the buffer from the first call is not kept as a
    // fallback.
    EXPECT_FALSE(group.AllocateStream(0, *data));
    EXPECT_EQ(data->GetStreamBuffer(0)->GetVertexBuffer(), nullptr);
    group.ReleaseData(data);
}

NiRefPtr<NiTriShapeData> MakeShapeData(bool normals, uint16_t sets)
{
    constexpr uint16_t kVertices = 3;
    // Absent normals and texture sets are passed as null. Three vertices and three indices make
    // one triangle, whose indices are all 0, as make_unique zeroes the array.
    return new NiTriShapeData(kVertices, std::make_unique<NiPoint3[]>(kVertices),
                              normals ? std::make_unique<NiPoint3[]>(kVertices) : nullptr, nullptr,
                              sets ? std::make_unique<NiTexCoordPair[]>(kVertices * sets) : nullptr,
                              sets, 0, 1, std::make_unique<uint16_t[]>(3));
}

TEST_F(NiDX9BufferGroupTest, ManagerAttachesDetachesAndKeepsGroupsInUse)
{
    NiDX9BufferGroupManager manager(m_pkDevice);
    NiDX9BufferGroup* shared = manager.CreateGroup(NiDX9BufferGroupManager::GROUP_SHARED, 1);
    NiDX9BufferGroup* dynamic = manager.CreateGroup(NiDX9BufferGroupManager::GROUP_DYNAMIC, 0);
    ASSERT_NE(shared, nullptr);
    // Asking again for a dynamic group with the same arguments returns the existing one, while
    // each request for a shared group makes a new one.
    EXPECT_EQ(manager.CreateGroup(NiDX9BufferGroupManager::GROUP_DYNAMIC, 0), dynamic);
    EXPECT_NE(manager.CreateGroup(NiDX9BufferGroupManager::GROUP_SHARED, 1), shared);
    EXPECT_EQ(manager.CreateGroup(7, 0), nullptr);

    NiRefPtr<NiTriShapeData> shape = MakeShapeData(true, 2);
    ASSERT_TRUE(manager.AttachGeometry(shape, nullptr, shared));
    EXPECT_FALSE(manager.AttachGeometry(shape, nullptr, shared)); // already has data
    auto* data = static_cast<NiDX9GeometryBufferData*>(shape->GetRendererData());
    EXPECT_EQ(data->GetFlags(),
              NiDX9GeometryBufferData::FLAG_HAS_NORMALS | (2u << 24) | (1u << 30));
    EXPECT_EQ(data->GetTextureSets(), 2u);
    EXPECT_EQ(data->GetPrimitiveType(), uint32_t{D3DPT_TRIANGLELIST});

    EXPECT_FALSE(manager.IsGroupEmpty(shared));
    // The attached shape counts as a user, so the group is kept. Detaching has to come first,
    // after which the same call succeeds.
    EXPECT_FALSE(manager.DestroyGroup(shared));
    manager.DetachGeometry(shape, nullptr);
    EXPECT_EQ(shape->GetRendererData(), nullptr);
    EXPECT_TRUE(manager.IsGroupEmpty(shared));
    EXPECT_TRUE(manager.DestroyGroup(shared));
    EXPECT_FALSE(manager.DestroyGroup(shared)); // no longer the manager's

    NiRefPtr<NiTriStripsData> strips =
        new NiTriStripsData(3, std::make_unique<NiPoint3[]>(3), nullptr, nullptr, nullptr, 0, 0, 1,
                            1, std::make_unique<uint16_t[]>(1), std::make_unique<uint16_t[]>(3));
    ASSERT_TRUE(manager.AttachGeometry(strips, nullptr, dynamic));
    // The strip type comes from the kind of geometry data alone; the attach call is the same as
    // for the triangle list.
    EXPECT_EQ(static_cast<NiDX9GeometryBufferData*>(strips->GetRendererData())->GetPrimitiveType(),
              uint32_t{D3DPT_TRIANGLESTRIP});
    manager.DetachGeometry(strips, nullptr);

    // The shape is free to be attached again, since it was detached above. It has two texture
    // sets, but points and lines use one.
    ASSERT_TRUE(manager.AttachPointsOrLines(shape, dynamic));
    EXPECT_EQ(static_cast<NiDX9GeometryBufferData*>(shape->GetRendererData())->GetTextureSets(),
              1u);
    manager.DetachPointsOrLines(shape);
}

TEST_F(NiDX9BufferGroupTest, PartitionsGetDataOfTheirStripKind)
{
    NiDX9BufferGroupManager manager(m_pkDevice);
    manager.SetHardwareSkinning(true);
    NiDX9BufferGroup* group = manager.CreateGroup(NiDX9BufferGroupManager::GROUP_SHARED, 0);
    NiRefPtr<NiTriShapeData> shape = MakeShapeData(true, 1);
    NiSkinPartition::PartitionRecord listed;
    NiSkinPartition::PartitionRecord stripped;
    // The strip count decides the kind: 1 gives a triangle strip, while the other record keeps its
    // default and becomes a list.
    stripped.m_usStrips = 1;
    ASSERT_TRUE(manager.AttachSkinPartition(listed, *shape, group));
    ASSERT_TRUE(manager.AttachSkinPartition(stripped, *shape, group));
    EXPECT_FALSE(manager.AttachSkinPartition(listed, *shape, group));
    EXPECT_EQ(listed.m_pkRendererData->GetPrimitiveType(), uint32_t{D3DPT_TRIANGLELIST});
    EXPECT_EQ(stripped.m_pkRendererData->GetPrimitiveType(), uint32_t{D3DPT_TRIANGLESTRIP});
    // The refused second attach must not count as a user, so the total is 2, not 3.
    EXPECT_EQ(group->GetUserCount(), 2);

    // A skin without partitions gives the geometry data its buffer data.
    NiRefPtr<NiSkinInstance> skin = new NiSkinInstance(new NiSkinData, nullptr, {});
    // Succeeds although the partitions were attached with this same shape: their buffer data is
    // kept on the records, not on the shape.
    ASSERT_TRUE(manager.AttachGeometry(shape, skin, group));
    EXPECT_NE(shape->GetRendererData(), nullptr);
    manager.DetachGeometry(shape, skin);
    // Partitions attached one by one must be detached the same way. Detaching the geometry does
    // not cover these records, and the group would not become empty.
    manager.DetachSkinPartition(listed);
    manager.DetachSkinPartition(stripped);
    EXPECT_EQ(listed.m_pkRendererData, nullptr);
    EXPECT_TRUE(manager.IsGroupEmpty(group));
}

} // namespace
