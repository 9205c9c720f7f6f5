/*
 * Turns a ground path into track points by working in a plane of horizontal arc length and height.
 * The tangent functions give vectors of the kind BuildRailProfile takes in its settings, where
 * they set the slope at both ends of a Catmull-Rom curve. BuildRailProfile cuts the path into
 * steps, reads a wanted height from the curve for each, samples the path there and merges steps
 * that run nearly straight. Where the ground stands too far above the curve, the curve starts
 * afresh from that sample. The last pass lifts points to the ground.
 */
#include "buildmode/rails/RailProfile.h"

#include "core/ErrorImpl.h"
#include "objects/MathConstants.h"

#include <algorithm>
#include <cmath>

namespace {

// Lengths up to this count as zero, which keeps them out of the divisions below.
constexpr float kProfileTiny = 1.0e-6f;
// A sample whose ground lies more than this above the wanted height re-anchors the curve.
constexpr float kProfileFitAllowance = 5.0f;
constexpr float kProfileMinReach = 1000.0f;
constexpr char kProfileSource[] = "RailBuildController";

float PlanarDistance(const NiPoint3& a, const NiPoint3& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// The unit vector times length when the vector is shorter than length, else the unit vector
// itself; the zero vector for a vector of no length.
RailProfileVector SetLength(const RailProfileVector& v, float length)
{
    const float size = std::sqrt(v.s * v.s + v.h * v.h);
    if (size <= kProfileTiny)
    {
        return {};
    }
    const float scale = size < length ? length / size : 1.0f / size;
    return {v.s * scale, v.h * scale};
}

RailProfileVector Add(const RailProfileVector& a, const RailProfileVector& b)
{
    return {a.s + b.s, a.h + b.h};
}

// Coincident points have no direction and give the zero vector, whose product with any reference
// is 0.
NiPoint3 UnitOrZero(const NiPoint3& v)
{
    const float length = v.Length();
    return length > kProfileTiny ? v * (1.0f / length) : NiPoint3(0.0f, 0.0f, 0.0f);
}

// Each path segment's length plus the remainder carried from the one before gives steps of
// minStep; a length below minStep is one step, and the last remainder is the final step.
std::vector<float> StepLengths(const std::vector<NiPoint3>& path, float minStep)
{
    std::vector<float> steps;
    float carried = 0.0f;
    for (size_t i = 0; i + 1 < path.size(); ++i)
    {
        // With minStep 100 and segments of 250 and 30, the first gives 100 and 100 and carries 50;
        // the second then has 80 and becomes one step. The steps still add up to the path's 280.
        float length = PlanarDistance(path[i], path[i + 1]) + carried;
        carried = 0.0f;
        if (length < minStep)
        {
            steps.push_back(length);
            continue;
        }
        while (length >= minStep)
        {
            steps.push_back(minStep);
            length -= minStep;
        }
        carried = length;
    }
    if (carried > 0.0f)
    {
        steps.push_back(carried);
    }
    return steps;
}

RailProfileVector UnitOrZero2D(const RailProfileVector& v)
{
    const float size = std::sqrt(v.s * v.s + v.h * v.h);
    return size > kProfileTiny ? RailProfileVector{v.s / size, v.h / size} : RailProfileVector{};
}

RailProfileVector Blend(const RailProfileVector& a, const RailProfileVector& b, float t)
{
    return {(1.0f - t) * a.s + t * b.s, (1.0f - t) * a.h + t * b.h};
}

} // namespace

// The s part is never positive, as the vector runs back from the joint. A near end at height 100
// and a far end at 150, 400 apart, give {-400, 50}: the old segment descends to the joint, and the
// curve goes on descending from there.
RailProfileVector RailStartTangent(const NiPoint3& firstPoint, const NiPoint3& back,
                                   const NiPoint3& front)
{
    const bool frontIsFar = PlanarDistance(firstPoint, front) > PlanarDistance(firstPoint, back);
    const NiPoint3& far = frontIsFar ? front : back;
    const NiPoint3& near = frontIsFar ? back : front;
    return {-PlanarDistance(near, far), far.z - near.z};
}

RailProfileVector RailJoinedEndTangent(const NiPoint3& lastPoint, const NiPoint3& back,
                                       const NiPoint3& front, float& endHeight)
{
    const bool frontIsNear = PlanarDistance(lastPoint, front) < PlanarDistance(lastPoint, back);
    const NiPoint3& near = frontIsNear ? front : back;
    const NiPoint3& far = frontIsNear ? back : front;
    // The caller's end height is overwritten, so that the track meets the segment exactly at its
    // nearer end.
    endHeight = near.z;
    return {PlanarDistance(near, far), far.z - near.z};
}

std::optional<RailProfileVector> RailFreeEndTangent(const RailFreeEnd& end,
                                                    const RailGroundHeight& ground)
{
    const RailProfileVector level{1.0f, 0.0f};
    const RailProfileVector whole =
        UnitOrZero2D({end.previousLength, end.endHeight - end.startHeight});
    // Keeps the divisions below valid when boundary is 0.
    const float band = end.boundary > kProfileTiny ? end.boundary : kProfileTiny;
    // Applies only to a climbing track. With maxHeight 500, boundary 100 and an end at 450, t is
    // 0.5, halfway between level and the overall slope; at 500 or above the tangent is level.
    if (end.endHeight + end.boundary > end.maxHeight && end.endHeight > end.startHeight)
    {
        const float t = std::clamp((end.maxHeight - end.endHeight) / band, 0.0f, 1.0f);
        return Blend(level, whole, t);
    }
    const float g = ground(end.last.x, end.last.y);
    // Applies only to a descending track. An end 25 above the ground with boundary 100 gives t
    // 0.25, so the ground slope counts for three quarters; at ground level it counts alone.
    if (g + end.boundary > end.endHeight && end.startHeight > end.endHeight)
    {
        const float t = std::clamp((end.endHeight - g) / band, 0.0f, 1.0f);
        const NiPoint3 d = end.last - end.beforeLast;
        // The ground slope is probed one point spacing beyond the end, in the direction of the
        // last two points.
        const float rise = ground(end.last.x + d.x, end.last.y + d.y) - g;
        return Blend(UnitOrZero2D({d.Length(), rise}), whole, t);
    }
    // Without a tangent, BuildRailProfile works out the end direction itself.
    return std::nullopt;
}

// The curve passes through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slope there. The
// slope at p1 is half of p2 - p0, which is how the tangents take effect.
RailProfileVector CatmullRom2D(const RailProfileVector& p0, const RailProfileVector& p1,
                               const RailProfileVector& p2, const RailProfileVector& p3, float t)
{
    const auto axis = [t](float a, float b, float c, float d) {
        return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t * t +
                       (3.0f * b - a - 3.0f * c + d) * t * t * t);
    };
    return {axis(p0.s, p1.s, p2.s, p3.s), axis(p0.h, p1.h, p2.h, p3.h)};
}

NiPoint3 SampleRailPathAtLength(const std::vector<NiPoint3>& path, float s, float h, bool& fits)
{
    fits = true;
    if (path.empty())
    {
        return NiPoint3(0.0f, 0.0f, h);
    }
    // The last point is the answer for an s beyond the path's end.
    NiPoint3 p = path.back();
    if (s <= 0.0f)
    {
        p = path.front();
        p.z = std::max(p.z, h);
        return p;
    }
    float reached = 0.0f;
    for (size_t i = 0; i + 1 < path.size(); ++i)
    {
        const float length = PlanarDistance(path[i], path[i + 1]);
        if (reached + length >= s)
        {
            // With segments of 100 and 200, s = 150 falls in the second one at f = (150 - 100) /
            // 200 = 0.25.
            const float f = length > kProfileTiny ? (s - reached) / length : 0.0f;
            p = path[i] + (path[i + 1] - path[i]) * f;
            break;
        }
        reached += length;
    }
    p.z = std::max(p.z, h);
    // For h = 50, a path height of 54 is kept and fits, while 56 is kept but does not fit.
    fits = p.z <= h + kProfileFitAllowance;
    return p;
}

void BuildRailProfile(std::vector<NiPoint3>& points, const RailProfileSettings& settings,
                      const RailGroundHeight& ground)
{
    if (points.size() < 2)
    {
        return;
    }
    // Steps of no length would never get along the path.
    if (!(settings.minStepLength > 0.0f))
    {
        // The points are left unchanged here.
        ERRORLOG()
            .At(kProfileSource, __LINE__)
            .Error("MINSTEPLENGTH # is not above 0", settings.minStepLength);
        return;
    }
    // Neither end may start below the path's own height there.
    const float h0 = std::max(points.front().z, settings.startHeight);
    const float h1 = std::max(points.back().z, settings.endHeight);
    float total = 0.0f;
    for (size_t i = 0; i + 1 < points.size(); ++i)
    {
        total += PlanarDistance(points[i], points[i + 1]);
    }
    const float reach = std::max(kProfileMinReach, total);
    const RailProfileVector p0{0.0f, h0};
    const RailProfileVector p1{total, h1};
    RailProfileVector start = settings.startTangent;
    // The start control point must lie before the track and the end one beyond it. Turning both
    // parts round keeps the slope.
    if (start.s > 0.0f)
    {
        start = {-start.s, -start.h};
    }
    RailProfileVector previous = Add(p0, SetLength(start, reach));
    RailProfileVector next;
    if (settings.endTangent)
    {
        RailProfileVector end = *settings.endTangent;
        if (end.s < 0.0f)
        {
            end = {-end.s, -end.h};
        }
        next = Add(p1, SetLength(end, reach));
    }
    else
    {
        // A free end is extended along the line from the start control point to the end.
        next = Add(p1, SetLength({p1.s - previous.s, p1.h - previous.h}, reach));
    }

    // The copy is needed because points is cleared and refilled while the path is still being
    // sampled.
    const std::vector<NiPoint3> path = points;
    const std::vector<float> steps = StepLengths(path, settings.minStepLength);
    points.clear();
    const float cosMax = std::cos(Pi * settings.maxAngle / 180.0f);
    RailProfileVector anchor = p0;
    float span = total;
    float s = 0.0f;
    float run = 0.0f;
    NiPoint3 reference(0.0f, 0.0f, 0.0f);
    const size_t m = steps.size();
    for (size_t k = 1; k <= m; ++k)
    {
        const float step = steps[k - 1];
        // A span of no length (a path that does not move in the plane) stays at the anchor.
        const float t = span > kProfileTiny ? (s - anchor.s) / span : 0.0f;
        const float wanted = CatmullRom2D(previous, anchor, p1, next, t).h;
        bool fits = true;
        const NiPoint3 p = SampleRailPathAtLength(path, s, wanted, fits);
        if (!fits && !points.empty())
        {
            const NiPoint3& last = points.back();
            // The curve restarts at the raised sample, and its control point is set back along the
            // line from the last kept point, so it leaves with the slope of that rise.
            anchor = {s, p.z};
            const RailProfileVector d = SetLength({PlanarDistance(last, p), p.z - last.z}, reach);
            previous = {anchor.s - d.s, anchor.h - d.h};
            if (k < m)
            {
                // Spans the samples still to come: at k = 4 of 10 with steps of 100 it is 600, so
                // t reaches 1 at the last sample when the steps are equal. The check on k avoids a
                // span of 0.
                span = float(m - k) * step;
            }
        }
        // The first two samples are kept because they give the first reference direction, and the
        // last because it becomes the track's end.
        if (points.size() < 2 || k == m)
        {
            points.push_back(p);
            if (points.size() == 2)
            {
                reference = UnitOrZero(points[1] - points[0]);
            }
            run = 0.0f;
        }
        else
        {
            const NiPoint3 direction = UnitOrZero(p - points.back());
            // The reference stays fixed while steps merge, so a slow bend adds up until it reaches
            // maxAngle and starts a new segment. A long straight run is split by maxRun.
            if (std::fabs(direction * reference) <= cosMax || run > settings.maxRun)
            {
                points.push_back(p);
                reference = direction;
                run = 0.0f;
            }
            else
            {
                // Moving the last point forward lengthens the current segment instead of adding
                // one.
                points.back() = p;
                run += step;
            }
        }
        s += step;
    }
    if (points.empty())
    {
        points = path;
        return;
    }
    // Samples are taken at the start of each step, so the last one falls a step short of the
    // path's end and is moved there.
    points.back() = NiPoint3(path.back().x, path.back().y, h1);
    for (NiPoint3& point : points)
    {
        // Runs after the end is set, so even the end height gives way to higher ground.
        point.z = std::max(point.z, ground(point.x, point.y));
    }
}
