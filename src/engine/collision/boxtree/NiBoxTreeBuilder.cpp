/*
 * Turns an indexed triangle list into a binary tree of oriented boxes fitted in model space. Build
 * caches the area and centroid of each triangle, then BuildNode fits a box to a range of triangle
 * indices, has Partition split that range about the box centre, and descends into both parts. Two
 * index arrays swap roles at each level, so a split is written to one while the other is read.
 * Leaves keep pointers into the world vertex array, which must therefore stay in place as long as
 * they use it.
 */
#include "engine/collision/boxtree/NiBoxTreeBuilder.h"

#include "engine/collision/boxtree/NiBoxTreeLeaf.h"
#include "engine/collision/boxtree/NiBoxTreeRoot.h"
#include "engine/main/math/NiXform.h"

#include <algorithm>
#include <numeric>

namespace {
// Extents and centre of a box along given axes holding the points, the
// extremes measured from `origin` and starting at 0.
template <class Each>
void FitAlongAxes(NiOrientedBox& box, const NiPoint3& origin, Each forEachPoint)
{
    // Starting at 0 loses nothing because both callers pass a weighted mean of the points, which
    // lies between the extremes on each axis.
    float low[3] = {0.0f, 0.0f, 0.0f};
    float high[3] = {0.0f, 0.0f, 0.0f};
    forEachPoint([&](const NiPoint3& p) {
        const NiPoint3 d = p - origin;
        for (int i = 0; i < 3; ++i)
        {
            const float projection = d * box.m_akAxis[i];
            low[i] = std::min(low[i], projection);
            high[i] = std::max(high[i], projection);
        }
    });
    box.m_kCenter = origin;
    for (int i = 0; i < 3; ++i)
    {
        // Projections from -1 to 3 give a half-extent of 2 and move the centre by 1 along the
        // axis.
        box.m_afExtent[i] = (high[i] - low[i]) * 0.5f;
        box.m_kCenter += box.m_akAxis[i] * ((low[i] + high[i]) * 0.5f);
    }
}

void AddOuter(float (&m)[3][3], const NiPoint3& p, float weight)
{
    const float v[3] = {p.x, p.y, p.z};
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
        {
            m[r][c] += weight * v[r] * v[c];
        }
    }
}
} // namespace

NiBoxTreeBuilder::NiBoxTreeBuilder(NiBoxTreeRoot& root, uint16_t triangleCount,
                                   const uint16_t* triangles, const NiPoint3* modelVertices,
                                   const NiPoint3* worldVertices)
    : m_kRoot(root), m_uiCount(triangleCount), m_pusTriangles(triangles), m_pkModel(modelVertices),
      m_pkWorld(worldVertices)
{
}

const NiPoint3& NiBoxTreeBuilder::Corner(uint32_t triangle, int k) const
{
    return m_pkModel[m_pusTriangles[3 * triangle + k]];
}

std::unique_ptr<NiBoxTreeNode> NiBoxTreeBuilder::Build(int binSize)
{
    // A lone triangle becomes the top node as a leaf, so the area and centroid caches are not
    // needed.
    if (m_uiCount < 2)
    {
        return MakeLeaf(0);
    }
    m_kArea.resize(m_uiCount);
    m_kCentroid.resize(m_uiCount);
    for (uint32_t k = 0; k < m_uiCount; ++k)
    {
        const NiPoint3& p0 = Corner(k, 0);
        const NiPoint3& p1 = Corner(k, 1);
        const NiPoint3& p2 = Corner(k, 2);
        m_kArea[k] = (p1 - p0).Cross(p2 - p0).Length() * 0.5f;
        m_kCentroid[k] = (p0 + p1 + p2) * 0.33333334f;
    }
    std::vector<uint32_t> list(m_uiCount);
    std::vector<uint32_t> scratch(m_uiCount);
    std::iota(list.begin(), list.end(), 0u);
    auto top = std::make_unique<NiBoxTreeNode>();
    // Ranges include their end index. With a binSize of 1 a pair of triangles is still split,
    // since 1 < 1 fails; with 4, a range of four stops as a childless node.
    BuildNode(top.get(), list.data(), scratch.data(), 0, static_cast<int>(m_uiCount) - 1,
              std::max(binSize, 1));
    return top;
}

std::unique_ptr<NiBoxTreeLeaf> NiBoxTreeBuilder::MakeLeaf(uint32_t triangle) const
{
    auto leaf = std::make_unique<NiBoxTreeLeaf>();
    const NiPoint3& p0 = Corner(triangle, 0);
    const NiPoint3& p1 = Corner(triangle, 1);
    const NiPoint3& p2 = Corner(triangle, 2);
    NiOrientedBox& box = leaf->m_kVolume.m_kModel;
    NiPoint3 axis0 = p1 - p0;
    axis0.Unitize();
    const NiPoint3 w = p2 - p0;
    // Removing the part of the second edge along axis0 leaves a perpendicular in the triangle's
    // plane, so axis2 is the normal and the box has almost no thickness along it.
    NiPoint3 axis1 = w - axis0 * (w * axis0);
    axis1.Unitize();
    box.m_akAxis[0] = axis0;
    box.m_akAxis[1] = axis1;
    box.m_akAxis[2] = axis0.Cross(axis1);
    FitAlongAxes(box, (p0 + p1 + p2) * 0.33333334f, [&](auto visit) {
        visit(p0);
        visit(p1);
        visit(p2);
    });
    leaf->m_kVolume.UpdateWorld(NiXform());
    leaf->m_kVolume.m_pkOwner = &m_kRoot;
    for (int k = 0; k < 3; ++k)
    {
        leaf->m_apkVertex[k] = &m_pkWorld[m_pusTriangles[3 * triangle + k]];
    }
    return leaf;
}

void NiBoxTreeBuilder::ComputeNodeBox(NiBoxTreeNode& node, const uint32_t* list, int start,
                                      int end) const
{
    float total = 0.0f;
    for (int i = start; i <= end; ++i)
    {
        total += m_kArea[list[i]];
    }
    // Triangles without area all weigh the same.
    const bool byArea = total > 0.0f;
    const float sum = byArea ? total : static_cast<float>(end - start + 1);
    NiPoint3 mean = NiPoint3::ZERO;
    float moments[3][3] = {};
    for (int i = start; i <= end; ++i)
    {
        // Each triangle counts as four points, its corners and its centroid, which explains the
        // division by 4 * sum below. The average of those four is the centroid itself, so the mean
        // needs only the centroids.
        const uint32_t k = list[i];
        const float weight = byArea ? m_kArea[k] : 1.0f;
        mean += m_kCentroid[k] * weight;
        AddOuter(moments, Corner(k, 0), weight);
        AddOuter(moments, Corner(k, 1), weight);
        AddOuter(moments, Corner(k, 2), weight);
        AddOuter(moments, m_kCentroid[k], weight);
    }
    mean *= 1.0f / sum;
    float covariance[3][3];
    const float m[3] = {mean.x, mean.y, mean.z};
    for (int r = 0; r < 3; ++r)
    {
        for (int c = 0; c < 3; ++c)
        {
            covariance[r][c] = moments[r][c] / (4.0f * sum) - m[r] * m[c];
        }
    }
    NiOrientedBox& box = node.m_kVolume.m_kModel;
    // The axes must be written before the fit, which projects the corners onto them.
    NiOrientedBox::PrincipalAxes(covariance, box.m_akAxis);
    FitAlongAxes(box, mean, [&](auto visit) {
        for (int i = start; i <= end; ++i)
        {
            for (int k = 0; k < 3; ++k)
            {
                visit(Corner(list[i], k));
            }
        }
    });
    node.m_kVolume.UpdateWorld(NiXform());
    node.m_kVolume.m_pkOwner = &m_kRoot;
    node.m_iStamp = 0;
}

void NiBoxTreeBuilder::BuildNode(NiBoxTreeNode* node, uint32_t* list, uint32_t* scratch, int start,
                                 int end, int binSize) const
{
    for (;;)
    {
        ComputeNodeBox(*node, list, start, end);
        if (end - start < binSize)
        {
            return;
        }
        const int last = Partition(*node, list, scratch, start, end);
        if (last > start)
        {
            auto left = std::make_unique<NiBoxTreeNode>();
            // The children read the order Partition left in scratch and use list as their work
            // space. The recursion touches only start to last in either array, so the right part
            // is still intact afterwards.
            BuildNode(left.get(), scratch, list, start, last, binSize);
            node->m_spLeft = std::move(left);
        }
        else
        {
            node->m_spLeft = MakeLeaf(scratch[start]);
        }
        if (last + 1 == end)
        {
            node->m_spRight = MakeLeaf(scratch[end]);
            return;
        }
        node->m_spRight = std::make_unique<NiBoxTreeNode>();
        node = node->m_spRight.get();
        std::swap(list, scratch);
        start = last + 1;
    }
}

// Writes a reordering of the range to scratch and returns the last index of the left part. The
// result is at least start and below end, so neither part is empty and BuildNode always advances.
int NiBoxTreeBuilder::Partition(const NiBoxTreeNode& node, const uint32_t* list, uint32_t* scratch,
                                int start, int end) const
{
    const int middle = (start + end) / 2;
    const NiOrientedBox& box = node.m_kVolume.m_kModel;
    for (const NiPoint3& axis : box.m_akAxis)
    {
        int low = start;
        int high = end;
        for (int i = start; i <= end; ++i)
        {
            const float side = (m_kCentroid[list[i]] - box.m_kCenter) * axis;
            // Centroids exactly on the plane are divided by position, so coinciding ones still
            // split: for 0 to 3, indices 0 and 1 go left, 2 and 3 right.
            if (side > 0.0f || (side == 0.0f && i <= middle))
            {
                scratch[low++] = list[i];
            }
            else
            {
                scratch[high--] = list[i];
            }
        }
        // Left entries fill from the front and right ones from the back. Three of five going left,
        // from start 0, leave low at 3 and return 2.
        if (low > start && high < end)
        {
            return low - 1;
        }
    }
    // One large triangle can shift the box centre until all centroids fall on one side of each
    // axis. The range is then halved in its present order.
    std::copy(list + start, list + end + 1, scratch + start);
    return middle;
}
