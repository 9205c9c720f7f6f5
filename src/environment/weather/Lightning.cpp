/*
 * Grows random, branching bolts between two points and draws them through one shared triangle
 * shape. Configure has to run first: it limits the settings, fixes the largest quad count of a
 * bolt and builds a shape of that size, and until then CreateBolt and Render return without doing
 * anything. CreateBolt draws the random numbers once and stores the finished segments, so a bolt
 * keeps its form for life. Update only ages and removes bolts, while Render rewrites the vertices
 * for the current eye position. Branch segments follow the main bolt's in the same array, and each
 * refers to its parent by index.
 */
#include "environment/weather/Lightning.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/properties/NiVertexColorProperty.h"
#include "engine/main/properties/NiZBufferProperty.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/particle/NiPSysRandom.h"
#include "environment/weather/LightningSettings.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr const char* kLightningSource = "Source\\Lightning";
// Blending on, source alpha over inverse source alpha, no alpha test.
constexpr uint16_t kBoltAlphaFlags = 0x00ED;
// Each quad reaches this far past both ends of its segment, so neighbours
// overlap and the ribbon shows no gaps at its bends.
constexpr float kQuadOverlap = 2.0f;
constexpr float kShortest = 0.000001f;
const NiColorA kBoltVertexColor(1.0f, 1.0f, 1.0f, 0.95f);

// Returns a zero vector for a vector too short to normalise, so equal end points or parallel cross
// products give zero offsets instead of a division by zero.
NiPoint3 BoltUnit(const NiPoint3& vector)
{
    const float length = vector.Length();
    return length > kShortest ? vector * (1.0f / length) : NiPoint3(0.0f, 0.0f, 0.0f);
}

float BoltDraw()
{
    return NiPSysRandom::Unit();
}

float BoltSignedDraw()
{
    return NiPSysRandom::Signed();
}

NiPoint3 BoltVectorDraw()
{
    // Separate locals fix the order of the draws as x, y, z, which keeps a given random sequence
    // tied to the same bolt.
    const float x = BoltSignedDraw();
    const float y = BoltSignedDraw();
    const float z = BoltSignedDraw();
    return {x, y, z};
}

// A random direction in the plane of two unit vectors, the first weight
// drawn first.
NiPoint3 BoltAcrossDraw(const NiPoint3& first, const NiPoint3& second)
{
    const float a = BoltSignedDraw();
    const float b = BoltSignedDraw();
    return BoltUnit(first * a + second * b);
}

// The comparison is false for NaN as well, so a NaN setting also becomes 0.
float BoltNonNegative(float value)
{
    return value > 0.0f ? value : 0.0f;
}
} // namespace

Lightning::~Lightning()
{
    Clear();
}

// Drops every existing bolt before taking new settings. That matters because drawing reads the
// main bolt's length from m_kSettings.tesselation, which has to match the value the bolts were
// built with.
void Lightning::Configure(const LightningSettings& settings)
{
    Clear();
    m_fLastTime = 0.0f;
    m_kSettings = settings;
    LightningSettings& kept = m_kSettings;
    // A main bolt has at least two segments, so it always has an inner joint for Subdivide to
    // displace.
    kept.tesselation = std::max<uint16_t>(kept.tesselation, 2);
    kept.radius = BoltNonNegative(kept.radius);
    kept.duration = BoltNonNegative(kept.duration);
    kept.startFading = kept.startFading > kept.duration ? 0.0f : kept.startFading;
    kept.fuzziness = BoltNonNegative(kept.fuzziness);
    kept.swing = BoltNonNegative(kept.swing);
    kept.stretch = std::clamp(kept.stretch, 0.0f, 1.0f);
    kept.splitChance = BoltNonNegative(kept.splitChance);
    kept.alpha = std::clamp(kept.alpha, 0.0f, 1.0f);
    // Four vertices a quad must stay within 16-bit indices.
    if (kept.tesselation > kMaxQuads)
    {
        kept.tesselation = uint16_t(kMaxQuads);
        kept.maxSplits = 0;
    }
    // The cast comes before the multiplication so that two 16-bit counts are not multiplied as
    // signed int. With tesselation 10, 6000 splits and splitLength 3 the sum is 18010, above
    // 16383, so the splits are cut to (16383 - 10) / 3 = 5457 and the bolt needs at most 16381
    // quads.
    const uint64_t quads = uint64_t(kept.maxSplits) * kept.splitLength + kept.tesselation;
    if (quads > kMaxQuads)
    {
        kept.maxSplits =
            uint16_t(kept.splitLength ? (kMaxQuads - kept.tesselation) / kept.splitLength : 0);
        ERRORLOG()
            .At(kLightningSource, __LINE__)
            .Error("Lightning: # quads per bolt exceed #, branches cut to #",
                   uint64_t(settings.maxSplits) * settings.splitLength + settings.tesselation,
                   kMaxQuads, uint32_t(kept.maxSplits));
    }
    // BuildShape sizes its arrays from this count and maps the texture loaded next, so both have
    // to be set before it is called.
    m_uiMaxQuads = uint32_t(kept.maxSplits) * kept.splitLength + kept.tesselation;
    m_spBoltTexture = m_kResources.LoadTexture(u"particle", NarrowToWide(settings.boltTexture));
    BuildShape();
}

// Allocates for the largest possible bolt. Texture coordinates and indices are written once here
// and stay valid for every bolt, since BuildBoltGeometry only replaces positions and colours and
// sets how many quads are active.
void Lightning::BuildShape()
{
    const uint32_t vertices = 4 * m_uiMaxQuads;
    auto positions = std::make_unique<NiPoint3[]>(vertices);
    auto colors = std::make_unique<NiColorA[]>(vertices);
    auto coordinates = std::make_unique<NiTexCoordPair[]>(vertices);
    auto triangles = std::make_unique<uint16_t[]>(6 * m_uiMaxQuads);
    // The corner order must match quad[0] to quad[3] in BuildBoltGeometry: end and start on the
    // +across side, then start and end on the other. The first coordinate therefore runs across
    // the ribbon and the second along the segment.
    const NiTexCoordPair corners[4] = {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}};
    for (uint32_t q = 0; q < m_uiMaxQuads; ++q)
    {
        const uint32_t first = 4 * q;
        for (uint32_t v = 0; v < 4; ++v)
        {
            coordinates[first + v] = corners[v];
            colors[first + v] = kBoltVertexColor;
        }
        // Two triangles share the diagonal from corner 0 to corner 2. For q = 1 the indices are 4,
        // 5, 6 and 4, 6, 7.
        const uint16_t order[6] = {uint16_t(first), uint16_t(first + 1), uint16_t(first + 2),
                                   uint16_t(first), uint16_t(first + 2), uint16_t(first + 3)};
        std::copy(std::begin(order), std::end(order), triangles.get() + 6 * q);
    }
    // The narrowing casts hold because of kMaxQuads: 4 * 16383 = 65532 vertices and 2 * 16383 =
    // 32766 triangles both fit 16 bits.
    auto* data = new NiTriShapeDynamicData(uint16_t(vertices), std::move(positions), nullptr,
                                           std::move(colors), std::move(coordinates), 1, 0,
                                           uint16_t(2 * m_uiMaxQuads), std::move(triangles),
                                           uint16_t(vertices), uint16_t(2 * m_uiMaxQuads));
    data->SetConsistency(NiGeometryData::VOLATILE);
    m_spShape = new NiTriShape(data);

    auto* texturing = new NiTexturingProperty;
    texturing->SetMap(NiTexturingProperty::BASE_INDEX,
                      std::make_unique<NiTexturingProperty::Map>(
                          m_spBoltTexture, 0, NiTexturingProperty::CLAMP_S_CLAMP_T,
                          NiTexturingProperty::FILTER_BILERP));
    m_spShape->AttachProperty(texturing);
    auto* vertexColors = new NiVertexColorProperty;
    // The vertex colours act as the emissive colour, so the opacity computed for each segment end
    // reaches the screen without depending on scene lights.
    vertexColors->SetSourceMode(NiVertexColorProperty::SOURCE_EMISSIVE);
    vertexColors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
    m_spShape->AttachProperty(vertexColors);
    auto* alpha = new NiAlphaProperty;
    alpha->SetFlags(kBoltAlphaFlags);
    alpha->SetTestRef(0);
    m_spShape->AttachProperty(alpha);
    auto* depth = new NiZBufferProperty;
    depth->SetZBufferTest(true);
    // Bolts are hidden by nearer geometry but write no depth, so the overlapping transparent quads
    // do not cut each other out.
    depth->SetZBufferWrite(false);
    depth->SetTestFunction(NiAlphaProperty::TEST_LESSEQUAL);
    m_spShape->AttachProperty(depth);
    m_spShape->Update(0.0f);
    m_spShape->RefreshPropertyStates();
    m_spShape->RefreshEffectLists();
}

// Builds the whole bolt at once: the main bolt fills segments 0 to tesselation - 1, then branches
// are appended behind it. Nothing is created when the bolt would be invisible or no shape exists.
void Lightning::CreateBolt(const NiPoint3& from, const NiPoint3& to)
{
    const LightningSettings& settings = m_kSettings;
    const uint32_t tesselation = settings.tesselation;
    const uint32_t splitLength = settings.splitLength;
    if (settings.duration <= 0.0f || settings.alpha <= 0.0f || settings.radius <= 0.0f ||
        !m_spShape)
    {
        return;
    }
    auto bolt = std::make_unique<LightningBolt>();
    bolt->life = settings.duration;
    bolt->fuzziness = settings.fuzziness;
    bolt->swing = settings.swing;
    bolt->alpha = settings.alpha;
    bolt->radius = settings.radius;
    // Fading is measured in remaining life. A duration of 2 with startFading 0.25 gives (1 - 0.25)
    // * 2 = 1.5, so the bolt dims once 1.5 or less is left.
    bolt->fadeStart = (1.0f - settings.startFading) * settings.duration;
    bolt->segments = std::make_unique<BoltSegment[]>(m_uiMaxQuads);
    bolt->segmentCount = tesselation;
    BoltSegment* segments = bolt->segments.get();
    // Subdivide takes its span from these two outer points and never changes them, so they must be
    // set before the call.
    segments[0].start = from;
    segments[tesselation - 1].end = to;
    const NiPoint3 span = to - from;
    // sideA and sideB are both perpendicular to the line between the end points, and they give
    // Subdivide a fixed plane to bulge in.
    bolt->sideB = BoltUnit(span.Cross(BoltVectorDraw()));
    bolt->sideA = BoltUnit(span.Cross(bolt->sideB));
    Subdivide(*bolt, 0, tesselation, settings.stretch);

    // Taper both ends of the main bolt and grow branches while the budget lasts.
    uint32_t budget = m_uiMaxQuads - tesselation;
    uint32_t splits = settings.maxSplits;
    // segmentCount is read again on each pass, so segments appended by AddBranch are visited too
    // and can grow branches of their own. The splits and budget counters end that growth.
    for (uint32_t i = 0; i < bolt->segmentCount; ++i)
    {
        // With tesselation 10, segments 8 and 9 get 2/3 and 1/3, and segments 0 and 1 get 1/3 and
        // 2/3. The far end is tested first, so a bolt of two segments gets 2/3 and 1/3. The width
        // is set before AddBranch, which copies it into the branch.
        if (i + 2 >= tesselation && i < tesselation)
        {
            segments[i].width = float(tesselation - i) / 3.0f;
        }
        else if (i < 2)
        {
            segments[i].width = float(i + 1) / 3.0f;
        }
        // The random draw comes last, so no number is consumed once splits or budget have run out.
        if (splits == 0 || budget == 0 || settings.splitChance < BoltDraw())
        {
            continue;
        }
        --splits;
        AddBranch(i, *bolt, std::min(splitLength, budget), settings.stretch);
        // A branch near the far end of the main bolt keeps fewer segments than AddBranch wrote.
        // With tesselation 10 and splitLength 3, a branch from segment 9 keeps min(2, 3) = 2, and
        // the next branch overwrites the third. The budget is still charged for the full length.
        uint32_t kept = 2;
        if (i < tesselation)
        {
            kept = std::min(tesselation - i + 1, splitLength);
        }
        else if (segments[i].parent >= 0 && uint32_t(segments[i].parent) < tesselation)
        {
            kept = std::min(tesselation - uint32_t(segments[i].parent) + 1, splitLength);
        }
        bolt->segmentCount += std::min(kept, budget);
        budget -= std::min(splitLength, budget);
    }
    m_kBolts.push_back(std::move(bolt));
}

// Displaces the joints between index and index + count - 1 by splitting the range near its middle.
// It recurses into the first half and loops on the second, so the recursion depth grows only with
// the logarithm of count.
void Lightning::Subdivide(LightningBolt& bolt, uint32_t index, uint32_t count, float stretch)
{
    BoltSegment* segments = bolt.segments.get();
    while (count > 1)
    {
        const uint32_t half = count / 2;
        const uint32_t middle = index + half;
        // The split point lies in proportion to the segment counts. Ten segments split at 5 with
        // share 0.5, and a remaining five split at 2 with share 0.4.
        const float share = float(half) / float(count);
        const NiPoint3 start = segments[index].start;
        const NiPoint3 span = segments[index + count - 1].end - start;
        const float length = span.Length();

        const NiPoint3 p1 = BoltUnit(span.Cross(BoltVectorDraw()));
        const NiPoint3 p2 = BoltUnit(span.Cross(p1));
        const NiPoint3 across = BoltAcrossDraw(p1, p2);
        const float wobble = BoltSignedDraw();
        const NiPoint3 sideways = BoltAcrossDraw(bolt.sideB, bolt.sideA);
        const float reach = 0.25f + 0.75f * BoltDraw();

        // The kink scales with swing and the bulge with stretch, both relative to the current
        // span. When both settings are 0, the point stays on the straight line.
        const float kink =
            (wobble + std::sin(float(middle) / float(m_kSettings.tesselation) * bolt.fuzziness)) *
            (length * share * bolt.swing * 0.5f);
        const float bulge = reach * length * stretch * share;
        const NiPoint3 point = start + span * share + sideways * bulge + across * kink;
        // Both neighbours get the same point, which keeps the chain of segments connected.
        segments[middle].start = point;
        segments[middle - 1].end = point;
        segments[middle].parent = -1;
        segments[middle - 1].parent = -1;

        // The reduced stretch applies to both halves, so bulges shrink faster than the spans while
        // kinks shrink only with the span.
        stretch *= share;
        Subdivide(bolt, index, half, stretch);
        index = middle;
        count -= half;
    }
}

// Appends a chain of count segments at segmentCount and leaves advancing that counter to
// CreateBolt. The branch begins at the start of segment from, not at its end.
void Lightning::AddBranch(uint32_t from, LightningBolt& bolt, uint32_t count, float stretch)
{
    BoltSegment* segments = bolt.segments.get();
    const uint32_t first = bolt.segmentCount;
    segments[first].parent = int32_t(from);
    segments[first].start = segments[from].start;
    NiPoint3 direction = segments[from].end - segments[from].start;
    const float length = direction.Length();
    const float width = segments[from].width;
    direction += BoltVectorDraw() * (stretch * length);
    direction = BoltUnit(direction);
    const NiPoint3 main = BoltUnit(segments[m_kSettings.tesselation - 1].end - segments[0].start);
    for (uint32_t j = 0; j < count; ++j)
    {
        BoltSegment& segment = segments[first + j];
        if (j > 0)
        {
            // A parent always has a lower index than its child. BuildBoltGeometry relies on this
            // when it reads the parent's colour.
            segment.parent = int32_t(first + j - 1);
            segment.start = segments[first + j - 1].end;
        }
        const NiPoint3 random = BoltUnit(BoltVectorDraw());
        // The weight sets how far the branch follows its own heading instead of the main bolt's
        // direction. With stretch 0 and a draw of 0.5 it is 0.2, so 80 percent comes from the main
        // direction.
        const float weight = 0.4f * BoltDraw() + 0.6f * stretch;
        const NiPoint3 heading = (random * bolt.swing + direction * (1.0f - bolt.swing)) * weight +
                                 main * (1.0f - weight);
        const float step = (0.65f + 0.5f * BoltDraw()) * length;
        // The branch thins out from its parent's width: three segments from a width of 1 get 1,
        // 2/3 and 1/3.
        segment.width = width * (1.0f - float(j) / float(count));
        segment.end = segment.start + heading * step;
    }
}

// Takes an absolute time and subtracts the difference from the previous call. A bolt at exactly 0
// stays in the list, but Render skips it.
void Lightning::Update(float time)
{
    const float step = time - m_fLastTime;
    m_fLastTime = time;
    for (const auto& bolt : m_kBolts)
    {
        bolt->life -= step;
    }
    std::erase_if(m_kBolts, [](const auto& bolt) { return bolt->life < 0.0f; });
}

void Lightning::Render(NiCamera& camera)
{
    if (!m_spShape)
    {
        return;
    }
    for (const auto& bolt : m_kBolts)
    {
        if (bolt->life > 0.0f)
        {
            BuildBoltGeometry(*bolt, camera.GetWorldLocation());
            m_spShape->Cull(camera);
        }
    }
}

void Lightning::BuildBoltGeometry(const LightningBolt& bolt, const NiPoint3& eye)
{
    float alpha = bolt.alpha;
    // Opacity falls linearly to zero: with fadeStart 1.5 and 0.75 of life left, half of it
    // remains. The second test avoids dividing by zero and leaves bolts with no fade period at
    // full opacity.
    if (bolt.fadeStart >= bolt.life && bolt.fadeStart > 0.0f)
    {
        alpha = bolt.life * bolt.alpha / bolt.fadeStart;
    }
    auto* data = static_cast<NiTriShapeDynamicData*>(m_spShape->GetModelData());
    data->SetActiveVertexCount(uint16_t(4 * bolt.segmentCount));
    data->SetActiveTriangleCount(uint16_t(2 * bolt.segmentCount));
    NiPoint3* vertices = data->GetVertices();
    NiColorA* colors = data->GetColors();
    const BoltSegment* segments = bolt.segments.get();
    for (uint32_t i = 0; i < bolt.segmentCount; ++i)
    {
        const NiPoint3& start = segments[i].start;
        const NiPoint3& end = segments[i].end;
        const NiPoint3 view = BoltUnit((start + end) * 0.5f - eye);
        const NiPoint3 along = BoltUnit(end - start);
        // The offset is perpendicular to both the segment and the view, which turns the quad
        // towards the eye. The ribbon is twice the radius wide, and a segment pointing straight at
        // the eye collapses to a line.
        const NiPoint3 across = BoltUnit(along.Cross(view)) * bolt.radius;
        const NiPoint3 overlap = along * kQuadOverlap;
        NiPoint3* quad = vertices + 4 * i;
        quad[0] = end + across + overlap;
        quad[1] = start + across - overlap;
        quad[2] = start - across - overlap;
        quad[3] = end - across + overlap;

        NiColorA* tint = colors + 4 * i;
        const float endAlpha = alpha * segments[i].width;
        float startAlpha = 0.1f;
        if (i > 0 && segments[i].parent == -1)
        {
            // On the main bolt this equals the end opacity of the previous segment, so the
            // brightness has no step at the joint.
            startAlpha = alpha * segments[i - 1].width;
        }
        else if (i > 0)
        {
            // Vertex 1 of the parent's quad holds its start opacity. It was already written in
            // this pass because parents come first, so the segments must be processed in ascending
            // order.
            startAlpha = alpha * colors[4 * uint32_t(segments[i].parent) + 1].a;
        }
        tint[0] = NiColorA(1.0f, 1.0f, 1.0f, endAlpha);
        tint[1] = NiColorA(1.0f, 1.0f, 1.0f, startAlpha);
        tint[2] = NiColorA(1.0f, 1.0f, 1.0f, startAlpha);
        tint[3] = NiColorA(1.0f, 1.0f, 1.0f, endAlpha);
    }
    const NiPoint3& from = segments[0].start;
    const NiPoint3& to = segments[m_kSettings.tesselation - 1].end;
    data->SetBound(NiSphereBound((from + to) * 0.5f, (to - from).Length() * 0.5f));
    m_spShape->Update(0.0f);
    m_spShape->RefreshPropertyStates();
    data->MarkAsChanged(NiGeometryData::DIRTY_MASK);
}

// Also leaves the object idle: without a shape, CreateBolt and Render return early until Configure
// runs again. The shape and texture references are dropped before the resource hold releases its
// resources.
void Lightning::Clear()
{
    m_kBolts.clear();
    m_spShape = nullptr;
    m_spBoltTexture = nullptr;
    m_kResources.ReleaseAll();
}
