/*
 * Cuts a skinned triangle mesh into partitions with a limited number of bones, and streams and
 * compares the result. MakePartitions turns the per-bone weights into per-vertex influence lists,
 * trims these until each non-degenerate triangle fits the bone limit, and then groups the
 * triangles' bone sets greedily. Every later step reads the lists as the earlier steps left them,
 * so the order of steps matters. The set helpers work on sorted, distinct bone numbers. LoadBinary
 * and SaveBinary mirror each other field by field, and array lengths come from the counts stored
 * at the front of each record.
 */
#include "engine/main/geometry/skin/NiSkinPartition.h"

#include "engine/main/geometry/NiTriBasedGeomData.h"
#include "engine/main/geometry/skin/NiSkinData.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/stream/NiSceneStream.h"

#include <algorithm>
#include <cfloat>
#include <memory>

NI_IMPLEMENT_CLASS(NiSkinPartition, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiSkinPartition);

namespace {
struct Influence
{
    uint16_t m_usBone;
    float m_fWeight;
};
using InfluenceList = std::vector<Influence>;
using BoneSet = std::vector<uint16_t>; // sorted, distinct

// Rescales the weights to a sum of 1. Removing 0.2 from 0.5, 0.3, 0.2 leaves 0.5 and 0.3, which
// become 0.625 and 0.375. An empty list or one whose sum is zero stays as it is, which avoids a
// division by zero.
void Normalize(InfluenceList& list)
{
    float sum = 0.0f;
    for (const Influence& influence : list)
    {
        sum += influence.m_fWeight;
    }
    if (sum > 0.0f)
    {
        const float scale = 1.0f / sum;
        for (Influence& influence : list)
        {
            influence.m_fWeight *= scale;
        }
    }
}

// Compares bone numbers position by position and ignores weights. It therefore needs both lists in
// the same bone order, which holds until step 4 of MakePartitions sorts lists by weight.
bool SameBones(const InfluenceList& a, const InfluenceList& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const Influence& x, const Influence& y) {
               return x.m_usBone == y.m_usBone;
           });
}

// Both sets must be sorted, as std::includes requires. An empty inner set is contained in every
// outer set, so a triangle without influences fits anywhere.
bool Contains(const BoneSet& outer, const BoneSet& inner)
{
    return std::includes(outer.begin(), outer.end(), inner.begin(), inner.end());
}

// The result is again sorted and distinct, so it can go straight back into Contains and
// CommonCount.
BoneSet Union(const BoneSet& a, const BoneSet& b)
{
    BoneSet result;
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(result));
    return result;
}

// Walks both sorted sets in step, advancing the side with the smaller bone, so the cost is linear.
// The size of a union follows without building it: {1,2,3} and {2,3,4} share 2, giving 3 + 3 - 2 =
// 4.
size_t CommonCount(const BoneSet& a, const BoneSet& b)
{
    size_t count = 0;
    for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();)
    {
        if (*i < *j)
        {
            ++i;
        }
        else if (*j < *i)
        {
            ++j;
        }
        else
        {
            ++count;
            ++i;
            ++j;
        }
    }
    return count;
}

// Removes element k; the last element moves into its place.
template <class T> void SwapRemove(std::vector<T>& items, size_t k)
{
    // The test avoids moving the last element onto itself. Since a different element may now sit
    // at k, loops that call this look at k again instead of advancing.
    if (k + 1 != items.size())
    {
        items[k] = std::move(items.back());
    }
    items.pop_back();
}

// The largest weight with which each bone reaches a triangle's vertices, in a
// 37-bucket hash whose chains take new entries at their head: the walk order
// decides which of two equal weights is removed first.
class BoneWeightMap
{
public:
    // Can be called repeatedly on one object: the buckets are emptied first, so nothing carries
    // over from the previous triangle or the previous round of trimming.
    void Build(const InfluenceList* const lists[3])
    {
        for (auto& bucket : m_kBuckets)
        {
            bucket.clear();
        }
        m_uiCount = 0;
        for (int v = 0; v < 3; ++v)
        {
            for (const Influence& influence : *lists[v])
            {
                Add(influence);
            }
        }
    }
    uint32_t GetCount() const { return m_uiCount; }
    // Picks the bone whose largest weight is lowest. A bone with 0.1 on one vertex and 0.6 on
    // another counts as 0.6, so a bone that only reaches 0.2 goes before it. The strict comparison
    // keeps the first of equal weights in walk order. An empty map yields 0, so callers check
    // GetCount first.
    uint16_t SmallestWeightBone() const
    {
        float smallest = FLT_MAX;
        uint16_t bone = 0;
        for (const auto& bucket : m_kBuckets)
        {
            // The chain's head is the back of the vector.
            for (auto it = bucket.rbegin(); it != bucket.rend(); ++it)
            {
                if (it->m_fWeight < smallest)
                {
                    smallest = it->m_fWeight;
                    bone = it->m_usBone;
                }
            }
        }
        return bone;
    }

private:
    void Add(const Influence& influence)
    {
        // Bones 5 and 42 share bucket 5, for example. If their weights are equal and 42 was added
        // later, 42 is met first and removed first.
        auto& bucket = m_kBuckets[influence.m_usBone % 37];
        for (Influence& entry : bucket)
        {
            if (entry.m_usBone == influence.m_usBone)
            {
                // A bone already present keeps its place in the chain and is not counted again;
                // m_uiCount is thus the number of distinct bones.
                entry.m_fWeight = std::max(entry.m_fWeight, influence.m_fWeight);
                return;
            }
        }
        bucket.push_back(influence);
        ++m_uiCount;
    }

    std::vector<Influence> m_kBuckets[37];
    uint32_t m_uiCount = 0;
};

struct Triangle
{
    uint16_t m_aus[3];
    // Tests for repeated vertex numbers, not for equal positions. MakePartitions skips such
    // triangles in steps 3, 5 and 7, so they end up in no partition.
    bool IsDegenerate() const
    {
        return m_aus[0] == m_aus[1] || m_aus[1] == m_aus[2] || m_aus[0] == m_aus[2];
    }
};

// Reads the lists as they are at the time of the call. Steps 5 and 7 get the same answer for a
// triangle only because no list changes between them.
BoneSet TriangleBones(const Triangle& triangle, const std::vector<InfluenceList>& lists)
{
    BoneSet bones;
    for (uint16_t vertex : triangle.m_aus)
    {
        for (const Influence& influence : lists[vertex])
        {
            bones.push_back(influence.m_usBone);
        }
    }
    // Sorting has to come first: std::unique drops only neighbouring duplicates, and BoneSet
    // promises sorted order.
    std::sort(bones.begin(), bones.end());
    bones.erase(std::unique(bones.begin(), bones.end()), bones.end());
    return bones;
}

// Reads count elements in bounded pieces, so that a damaged count costs no
// more memory than the file actually holds.
template <class T> void ReadArray(NiSceneStream& stream, std::vector<T>& out, uint64_t count)
{
    constexpr uint64_t Piece = 16384;
    out.clear();
    // A count of 40000 is read as 16384, 16384 and 7232 elements. Once the stream reports damage
    // the loop stops, so out can be shorter than count.
    for (uint64_t done = 0; done < count && !stream.IsDamaged();)
    {
        const uint64_t n = std::min(Piece, count - done);
        out.resize(static_cast<size_t>(done + n));
        stream.ReadBytes(out.data() + done, static_cast<uint32_t>(n * sizeof(T)));
        done += n;
    }
}

// Writes the elements only, without a length. The reader has to know the count from the record's
// fields.
template <class T> void WriteArray(NiSceneStream& stream, const std::vector<T>& values)
{
    for (T value : values)
    {
        if constexpr (sizeof(T) == 1)
        {
            stream.WriteU8(value);
        }
        else if constexpr (std::is_same_v<T, float>)
        {
            stream.WriteFloat(value);
        }
        else
        {
            stream.WriteU16(value);
        }
    }
}
} // namespace

// Weights must match exactly, without tolerance. Comparing the counts first settles many
// differences before any array is walked.
bool NiSkinPartition::PartitionRecord::operator==(const PartitionRecord& o) const
{
    return m_usVertices == o.m_usVertices && m_usTriangles == o.m_usTriangles &&
           m_usBones == o.m_usBones && m_usStrips == o.m_usStrips &&
           m_usBonesPerVertex == o.m_usBonesPerVertex && m_pusBones == o.m_pusBones &&
           m_pusVertexMap == o.m_pusVertexMap && m_pfWeights == o.m_pfWeights &&
           m_pusStripLengths == o.m_pusStripLengths && m_pusTriList == o.m_pusTriList &&
           m_bHasBonePalette == o.m_bHasBonePalette && m_pucBonePalette == o.m_pucBonePalette;
}

NiSkinPartition::~NiSkinPartition()
{
    // Runs in the destructor's body because the records are still alive here; m_kPartitions is
    // destroyed only after the body ends.
    NiRenderer::ReleaseSkinPartition(this);
}

// Works entirely on local data and assigns m_kPartitions as its last act, so every failing return
// leaves the object empty. A mesh with only degenerate triangles succeeds with no partitions.
bool NiSkinPartition::MakePartitions(const NiTriBasedGeomData& data, const NiSkinData& skin,
                                     uint8_t maxBonesPerPartition, uint8_t maxBonesPerVertex,
                                     bool forcePalette)
{
    const uint32_t maxBones = maxBonesPerPartition;
    const uint32_t maxPerVertex = maxBonesPerVertex;
    const uint16_t vertexCount = data.GetVertexCount();
    // An object that already holds partitions is refused, not rebuilt. Zero limits are refused
    // because no influence could satisfy them.
    if (!m_kPartitions.empty() || maxBones == 0 || maxPerVertex == 0 ||
        !skin.WeightsFitVertexCount(vertexCount))
    {
        return false;
    }

    // 1. Influence lists, normalised.
    std::vector<InfluenceList> lists(vertexCount);
    for (uint32_t b = 0; b < skin.GetBoneCount(); ++b)
    {
        for (const NiSkinData::BoneVertData& weight : skin.GetBone(b).m_kWeights)
        {
            // Bones are visited in ascending order, so each list starts out sorted by bone.
            // SameBones relies on this in step 3, and erasing entries there keeps the order.
            lists[weight.m_usVert].push_back({static_cast<uint16_t>(b), weight.m_fWeight});
        }
    }
    for (InfluenceList& list : lists)
    {
        Normalize(list);
    }

    // 2. Vertices at equal positions are adjacent in the sorted order.
    std::unique_ptr<uint16_t[]> order;
    // The two arrays undo each other: order gives the vertex at a sorted position, inverse gives
    // the position of a vertex.
    std::unique_ptr<uint16_t[]> inverse;
    data.SortVertices(NiGeometryData::SORT_POSITION, order, inverse);

    std::vector<Triangle> triangles(data.GetTriangleCount());
    for (uint16_t t = 0; t < triangles.size(); ++t)
    {
        Triangle& triangle = triangles[t];
        // Vertex numbers index lists, inverse and partitionVertex without further checks below, so
        // an out-of-range one has to stop the build here.
        if (!data.GetTriangleIndices(t, triangle.m_aus[0], triangle.m_aus[1], triangle.m_aus[2]) ||
            std::max({triangle.m_aus[0], triangle.m_aus[1], triangle.m_aus[2]}) >= vertexCount)
        {
            return false;
        }
    }

    // 3. No triangle may reach more than maxBones bones.
    BoneWeightMap map;
    std::vector<uint16_t> collected;
    for (const Triangle& triangle : triangles)
    {
        if (triangle.IsDegenerate())
        {
            continue;
        }
        // The pointers stay valid while influences are erased, because the outer vector never
        // changes size. Rebuilding the map through them sees the trimmed lists.
        const InfluenceList* triangleLists[3] = {
            &lists[triangle.m_aus[0]], &lists[triangle.m_aus[1]], &lists[triangle.m_aus[2]]};
        map.Build(triangleLists);
        // Each round takes one bone away from all three vertices, so the count falls until the
        // triangle fits. Triangles handled earlier cannot exceed the limit again, since lists only
        // lose bones.
        while (map.GetCount() > maxBones)
        {
            const uint16_t bone = map.SmallestWeightBone();
            // All affected vertices are gathered before anything is erased. Erasing during the
            // walk would change the lists that SameBones compares and cut the walk short.
            collected.clear();
            for (uint16_t vertex : triangle.m_aus)
            {
                collected.push_back(vertex);
                // Copies of a vertex at the same position with the same bones are trimmed
                // together. If only one copy lost the bone, the copies would follow different
                // bones and the surface could split between them.
                const auto samePlace = [&](uint16_t other) {
                    return data.CompareVertices(vertex, other, NiGeometryData::SORT_POSITION) ==
                               0 &&
                           SameBones(lists[vertex], lists[other]);
                };
                // The index is a signed int so that a vertex at sorted position 0 starts at -1 and
                // ends the loop at once.
                for (int k = inverse[vertex] - 1; k >= 0 && samePlace(order[k]); --k)
                {
                    collected.push_back(order[k]);
                }
                for (int k = inverse[vertex] + 1; k < vertexCount && samePlace(order[k]); ++k)
                {
                    collected.push_back(order[k]);
                }
            }
            for (uint16_t vertex : collected)
            {
                InfluenceList& list = lists[vertex];
                auto found = std::find_if(list.begin(), list.end(),
                                          [&](const Influence& i) { return i.m_usBone == bone; });
                // The same vertex can be collected twice, for instance when two corners of the
                // triangle share a position. The second visit finds the bone already gone.
                if (found == list.end())
                {
                    continue;
                }
                // Erasing the only influence would leave the vertex attached to nothing, so the
                // whole build fails instead.
                if (list.size() == 1)
                {
                    return false;
                }
                list.erase(found);
                Normalize(list);
            }
            map.Build(triangleLists);
        }
    }

    // 4. No vertex keeps more than maxPerVertex influences.
    for (InfluenceList& list : lists)
    {
        if (list.size() > maxPerVertex)
        {
            // Keeps the heaviest influences; with equal weights the lower bone number stays ahead.
            // Lists cut here are no longer in bone order. This has to precede step 5, so that
            // dropped influences do not enlarge the bone sets.
            std::stable_sort(list.begin(), list.end(), [](const Influence& a, const Influence& b) {
                return a.m_fWeight > b.m_fWeight;
            });
            list.resize(maxPerVertex);
            Normalize(list);
        }
    }

    // 5. Bone sets of the triangles, none contained in another.
    std::vector<BoneSet> sets;
    for (const Triangle& triangle : triangles)
    {
        if (triangle.IsDegenerate())
        {
            continue;
        }
        BoneSet bones = TriangleBones(triangle, lists);
        if (std::any_of(sets.begin(), sets.end(),
                        [&](const BoneSet& listed) { return Contains(listed, bones); }))
        {
            continue;
        }
        // Earlier sets that the new one covers are dropped. With {1,2} and {2,3} listed, adding
        // {1,2,3} leaves just that one set.
        for (size_t k = 0; k < sets.size();)
        {
            if (Contains(bones, sets[k]))
            {
                SwapRemove(sets, k);
            }
            else
            {
                ++k;
            }
        }
        sets.push_back(std::move(bones));
    }

    // 6. Merge the pairs that overlap most while they fit.
    for (;;)
    {
        // Starting at -1 lets pairs without a common bone merge too, as long as their union fits.
        // Ties go to the first pair found.
        long bestCommon = -1;
        size_t bestI = 0;
        size_t bestJ = 0;
        for (size_t i = 0; i < sets.size(); ++i)
        {
            for (size_t j = i + 1; j < sets.size(); ++j)
            {
                const size_t common = CommonCount(sets[i], sets[j]);
                // With a limit of 4 and the sets {1,2,3}, {2,3,4} and {7}, every union with {7}
                // fits with 0 in common, but the first two share 2 and win. Their union {1,2,3,4}
                // has no room for {7}, so merging stops.
                if (sets[i].size() + sets[j].size() - common <= maxBones &&
                    static_cast<long>(common) > bestCommon)
                {
                    bestCommon = static_cast<long>(common);
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        if (bestCommon < 0)
        {
            break;
        }
        sets[bestI] = Union(sets[bestI], sets[bestJ]);
        // bestJ is greater than bestI, so the element moved into the gap is never the union
        // itself.
        SwapRemove(sets, bestJ);
        for (size_t k = 0; k < sets.size();)
        {
            if (k != bestI && Contains(sets[bestI], sets[k]))
            {
                // If the union is the last element, SwapRemove moves it to k. bestI has to follow,
                // or the next comparisons would use the wrong set or run past the end.
                const bool unionMoves = bestI == sets.size() - 1;
                SwapRemove(sets, k);
                if (unionMoves)
                {
                    bestI = k;
                }
            }
            else
            {
                ++k;
            }
        }
    }

    // 7. Each triangle goes to the first set holding its bones, used sets
    //    first.
    constexpr uint32_t NoSet = 0xFFFFFFFF;
    std::vector<uint32_t> assignment(triangles.size(), NoSet);
    std::vector<char> used(sets.size(), 0);
    for (size_t t = 0; t < triangles.size(); ++t)
    {
        if (triangles[t].IsDegenerate())
        {
            continue;
        }
        const BoneSet bones = TriangleBones(triangles[t], lists);
        // Pass 0 tries only sets that already own a triangle, pass 1 only the others. A new set is
        // opened only when no used one fits, which keeps the number of partitions down.
        for (int pass = 0; pass < 2 && assignment[t] == NoSet; ++pass)
        {
            for (size_t k = 0; k < sets.size(); ++k)
            {
                if ((used[k] != 0) == (pass == 0) && Contains(sets[k], bones))
                {
                    assignment[t] = static_cast<uint32_t>(k);
                    used[k] = 1;
                    break;
                }
            }
        }
        if (assignment[t] == NoSet)
        {
            return false;
        }
    }
    for (size_t k = 0; k < sets.size();)
    {
        if (used[k])
        {
            ++k;
            continue;
        }
        // The last set is about to move to k, so its triangles are renumbered first. The set at k
        // owns none, so no two owners get mixed up. sets and used are shortened together to keep
        // their indices matched.
        const uint32_t last = static_cast<uint32_t>(sets.size() - 1);
        for (uint32_t& owner : assignment)
        {
            if (owner == last)
            {
                owner = static_cast<uint32_t>(k);
            }
        }
        SwapRemove(sets, k);
        SwapRemove(used, k);
    }

    // 8. One record per set.
    std::vector<PartitionRecord> records(sets.size());
    std::vector<int32_t> partitionVertex(vertexCount);
    for (size_t k = 0; k < sets.size(); ++k)
    {
        PartitionRecord& record = records[k];
        const BoneSet& set = sets[k];
        // The bone list is padded to at least maxPerVertex entries. Two bones with a limit of four
        // per vertex give four entries, the last two being bone 0 as filler with no weight
        // attached.
        const uint32_t boneCount =
            std::max<uint32_t>(static_cast<uint32_t>(set.size()), maxPerVertex);
        record.m_pusBones = set;
        record.m_pusBones.resize(boneCount, 0);
        record.m_usBones = static_cast<uint16_t>(boneCount);
        // Each partition numbers its vertices afresh, so a vertex used by two partitions appears
        // in both vertex maps.
        std::fill(partitionVertex.begin(), partitionVertex.end(), -1);
        for (size_t t = 0; t < triangles.size(); ++t)
        {
            if (assignment[t] != k)
            {
                continue;
            }
            for (uint16_t vertex : triangles[t].m_aus)
            {
                // Vertices are numbered in order of first use. Triangles (5,9,2) and (9,2,7) give
                // the map 5,9,2,7 and the indices 0,1,2,1,2,3.
                if (partitionVertex[vertex] < 0)
                {
                    partitionVertex[vertex] = static_cast<int32_t>(record.m_pusVertexMap.size());
                    record.m_pusVertexMap.push_back(vertex);
                }
                record.m_pusTriList.push_back(static_cast<uint16_t>(partitionVertex[vertex]));
            }
        }
        record.m_usVertices = static_cast<uint16_t>(record.m_pusVertexMap.size());
        record.m_usTriangles = static_cast<uint16_t>(record.m_pusTriList.size() / 3);
        const auto bonePosition = [&](uint16_t bone) {
            return static_cast<uint32_t>(std::find(set.begin(), set.end(), bone) - set.begin());
        };
        // With different limits, each vertex stores a short weight list plus a palette saying
        // which bone each weight belongs to. With equal limits there is a weight slot for every
        // bone, and the slot number alone identifies the bone.
        if (maxPerVertex != maxBones)
        {
            record.m_usBonesPerVertex = static_cast<uint16_t>(maxPerVertex);
            record.m_bHasBonePalette = true;
            for (uint16_t vertex : record.m_pusVertexMap)
            {
                std::vector<std::pair<float, uint8_t>> entries;
                for (const Influence& influence : lists[vertex])
                {
                    entries.emplace_back(influence.m_fWeight,
                                         static_cast<uint8_t>(bonePosition(influence.m_usBone)));
                }
                // Step 4 left at most maxPerVertex influences, so this only pads. With bones
                // {3,8,12}, influences 3:0.3 and 12:0.7 and a limit of 4, the weights become
                // 0.7,0.3,0,0 and the palette 2,0,0,0.
                entries.resize(maxPerVertex, {0.0f, uint8_t{0}});
                // Largest weight first; the first of equal weights first.
                std::stable_sort(entries.begin(), entries.end(),
                                 [](const auto& a, const auto& b) { return a.first > b.first; });
                for (const auto& [weight, palette] : entries)
                {
                    record.m_pfWeights.push_back(weight);
                    record.m_pucBonePalette.push_back(palette);
                }
            }
        }
        else
        {
            record.m_usBonesPerVertex = static_cast<uint16_t>(boneCount);
            for (uint16_t vertex : record.m_pusVertexMap)
            {
                for (uint32_t b = 0; b < boneCount; ++b)
                {
                    float weight = 0.0f;
                    for (const Influence& influence : lists[vertex])
                    {
                        // Slots past the end of the set are padding; the size test comes first so
                        // that set[b] is not read there. For set {3,8}, four slots and a vertex
                        // fully on bone 8, the weights are 0,1,0,0.
                        if (b < set.size() && influence.m_usBone == set[b])
                        {
                            weight = influence.m_fWeight;
                        }
                    }
                    record.m_pfWeights.push_back(weight);
                }
            }
            // The forced palette is the identity, 0,1,2 and so on for every vertex, because the
            // weights already stand in bone order.
            if (forcePalette)
            {
                record.m_bHasBonePalette = true;
                for (uint16_t v = 0; v < record.m_usVertices; ++v)
                {
                    for (uint32_t b = 0; b < boneCount; ++b)
                    {
                        record.m_pucBonePalette.push_back(static_cast<uint8_t>(b));
                    }
                }
            }
        }
    }
    m_kPartitions = std::move(records);
    return true;
}

// The order of reads is the file format. Counts come first because they size the arrays that
// follow.
void NiSkinPartition::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    const bool hasFlags = stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 0, 1, 18);
    const uint32_t count = stream.ReadU32();
    m_kPartitions.clear();
    for (uint32_t p = 0; p < count && !stream.IsDamaged(); ++p)
    {
        PartitionRecord record;
        record.m_usVertices = stream.ReadU16();
        record.m_usTriangles = stream.ReadU16();
        record.m_usBones = stream.ReadU16();
        record.m_usStrips = stream.ReadU16();
        record.m_usBonesPerVertex = stream.ReadU16();
        const uint64_t weights = uint64_t{record.m_usVertices} * record.m_usBonesPerVertex;
        ReadArray(stream, record.m_pusBones, record.m_usBones);
        // Older files have no presence flags and store the array unconditionally. The short
        // circuit matters: reading a flag from such a file would shift everything after it.
        if (!hasFlags || stream.ReadBool())
        {
            ReadArray(stream, record.m_pusVertexMap, record.m_usVertices);
        }
        if (!hasFlags || stream.ReadBool())
        {
            ReadArray(stream, record.m_pfWeights, weights);
        }
        ReadArray(stream, record.m_pusStripLengths, record.m_usStrips);
        // A triangle list needs three indices per triangle. With strips the total is the sum of
        // their lengths, so strips of 5 and 4 mean 9 indices; the lengths must therefore be read
        // before this.
        uint64_t indices = 3u * uint64_t{record.m_usTriangles};
        if (record.m_usStrips > 0)
        {
            indices = 0;
            for (uint16_t length : record.m_pusStripLengths)
            {
                indices += length;
            }
        }
        if (!hasFlags || stream.ReadBool())
        {
            ReadArray(stream, record.m_pusTriList, indices);
        }
        record.m_bHasBonePalette = stream.ReadBool();
        if (record.m_bHasBonePalette)
        {
            ReadArray(stream, record.m_pucBonePalette, weights);
        }
        // Indices and palette entries are checked against the record's own counts, as they later
        // select vertices and bones. Empty arrays pass.
        const bool indicesFit = std::all_of(record.m_pusTriList.begin(), record.m_pusTriList.end(),
                                            [&](uint16_t v) { return v < record.m_usVertices; });
        const bool paletteFits =
            std::all_of(record.m_pucBonePalette.begin(), record.m_pucBonePalette.end(),
                        [&](uint8_t b) { return b < record.m_usBones; });
        if (!stream.IsDamaged() && (!indicesFit || !paletteFits))
        {
            stream.SetDamaged("a skin partition names a vertex or bone it does not have");
        }
        m_kPartitions.push_back(std::move(record));
    }
}

void NiSkinPartition::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    stream.WriteU32(GetPartitionCount());
    for (const PartitionRecord& record : m_kPartitions)
    {
        stream.WriteU16(record.m_usVertices);
        stream.WriteU16(record.m_usTriangles);
        stream.WriteU16(record.m_usBones);
        stream.WriteU16(record.m_usStrips);
        stream.WriteU16(record.m_usBonesPerVertex);
        WriteArray(stream, record.m_pusBones);
        stream.WriteBool(!record.m_pusVertexMap.empty());
        WriteArray(stream, record.m_pusVertexMap);
        stream.WriteBool(!record.m_pfWeights.empty());
        WriteArray(stream, record.m_pfWeights);
        WriteArray(stream, record.m_pusStripLengths);
        stream.WriteBool(!record.m_pusTriList.empty());
        WriteArray(stream, record.m_pusTriList);
        stream.WriteBool(record.m_bHasBonePalette);
        if (record.m_bHasBonePalette)
        {
            WriteArray(stream, record.m_pucBonePalette);
        }
    }
}

// The cast is reached only after the base comparison has succeeded. Partitions must match in order
// as well as in content.
bool NiSkinPartition::IsEqual(const NiObject* other) const
{
    return NiObject::IsEqual(other) &&
           m_kPartitions == static_cast<const NiSkinPartition*>(other)->m_kPartitions;
}
