#include "engine/collision/NiSquaredDistance.h"

#include <cmath>
#include <initializer_list>

namespace {

// The best of a run of candidates: the first is taken, a later one only when
// strictly closer, so on equal distances the earlier candidate wins.
template <int N> struct ClosestCandidate
{
    float m_fDistance = NiSquaredDistance::NO_DISTANCE;
    float m_afParameter[N] = {};
    bool m_bTaken = false;

    void Offer(float distance, const float (&parameter)[N])
    {
        if (m_bTaken && !(distance < m_fDistance))
        {
            return;
        }
        m_bTaken = true;
        m_fDistance = distance;
        for (int i = 0; i < N; ++i)
        {
            m_afParameter[i] = parameter[i];
        }
    }

    // Writes the parameters of the best candidate, if any was offered, to the
    // caller's outputs and returns its distance.
    template <class... Out> float Report(Out&... out) const
    {
        static_assert(sizeof...(Out) == N);
        if (m_bTaken)
        {
            int i = 0;
            ((out = m_afParameter[i++]), ...);
        }
        return m_fDistance;
    }
};

bool SegmentCrossesPlane(const NiLineSegment& segment, const NiPoint3& edge0, const NiPoint3& edge1)
{
    const NiPoint3 normal = edge0.Cross(edge1);
    return std::fabs(normal * segment.m_kDirection) >
           0.00001f * normal.Length() * segment.m_kDirection.Length();
}

// The unconstrained closest pair of a segment (origin P, direction D) and the
// plane of a face (origin B, edges E0, E1): the 3x3 normal equations solved
// by cofactors. False for a segment along the plane or a determinant below
// minimumDet.
template <class Face>
bool SolveSegmentAgainstPlane(const NiLineSegment& segment, const Face& face, float minimumDet,
                              float& r, float& s, float& t)
{
    const NiPoint3& origin = face.m_kOrigin;
    const NiPoint3& edge0 = face.m_kEdge0;
    const NiPoint3& edge1 = face.m_kEdge1;
    if (!SegmentCrossesPlane(segment, edge0, edge1))
    {
        return false;
    }
    const NiPoint3& direction = segment.m_kDirection;
    const NiPoint3 d = origin - segment.m_kOrigin;
    const float a00 = direction * direction;
    const float a01 = -(direction * edge0);
    const float a02 = -(direction * edge1);
    const float a11 = edge0 * edge0;
    const float a12 = edge0 * edge1;
    const float a22 = edge1 * edge1;
    const float b0 = -(d * direction);
    const float b1 = d * edge0;
    const float b2 = d * edge1;
    const float c00 = a11 * a22 - a12 * a12;
    const float c01 = a02 * a12 - a01 * a22;
    const float c02 = a01 * a12 - a02 * a11;
    const float c11 = a00 * a22 - a02 * a02;
    const float c12 = a01 * a02 - a00 * a12;
    const float c22 = a00 * a11 - a01 * a01;
    const float det = a00 * c00 + a01 * c01 + a02 * c02;
    if (!(std::fabs(det) >= minimumDet) || det == 0.0f)
    {
        return false;
    }
    const float inverse = -1.0f / det;
    r = (c00 * b0 + c01 * b1 + c02 * b2) * inverse;
    s = (c01 * b0 + c11 * b1 + c12 * b2) * inverse;
    t = (c02 * b0 + c12 * b1 + c22 * b2) * inverse;
    return true;
}

// The foot of a point on the plane of a face (origin, edges e0 and e1) as
// face parameters scaled by det, the Gram determinant of the edges.
struct PlaneProjection
{
    template <class Face> PlaneProjection(const NiPoint3& point, const Face& face)
    {
        const NiPoint3& e0 = face.m_kEdge0;
        const NiPoint3& e1 = face.m_kEdge1;
        const NiPoint3 d = face.m_kOrigin - point;
        const float a00 = e0 * e0;
        const float a01 = e0 * e1;
        const float a11 = e1 * e1;
        const float b0 = e0 * d;
        const float b1 = e1 * d;
        m_fDet = std::fabs(a00 * a11 - a01 * a01);
        m_fS = a01 * b1 - a11 * b0;
        m_fT = a01 * b0 - a00 * b1;
    }

    // The face parameters of the foot, for a det that is not zero.
    void Parameters(float& s, float& t) const
    {
        s = m_fS / m_fDet;
        t = m_fT / m_fDet;
    }

    float m_fS;
    float m_fT;
    float m_fDet;
};

// One edge of a face as a segment, and where a parameter q along it lands in
// the face's (s, t): along edge0 at a fixed t, along edge1 at a fixed s, or
// along a triangle's third edge from (1, 0) to (0, 1).
struct FaceEdge
{
    enum Run
    {
        ALONG_S,
        ALONG_T,
        DIAGONAL
    };

    void Place(float q, float& s, float& t) const
    {
        s = m_eRun == ALONG_S ? q : (m_eRun == ALONG_T ? m_fFixed : 1.0f - q);
        t = m_eRun == ALONG_S ? m_fFixed : q;
    }

    NiLineSegment m_kSegment;
    Run m_eRun = ALONG_S;
    float m_fFixed = 0.0f;
};

// The edges of a face in the order the searches offer them, so that on equal
// distances the same edge wins: first the two from the origin.
struct FaceEdges
{
    template <class Face>
    explicit FaceEdges(const Face& face)
        : m_akEdge{{NiLineSegment(face.m_kOrigin, face.m_kEdge0), FaceEdge::ALONG_S, 0.0f},
                   {NiLineSegment(face.m_kOrigin, face.m_kEdge1), FaceEdge::ALONG_T, 0.0f}}
    {
    }

    void Add(const FaceEdge& edge) { m_akEdge[m_iCount++] = edge; }
    const FaceEdge* begin() const { return m_akEdge; }
    const FaceEdge* end() const { return m_akEdge + m_iCount; }

    FaceEdge m_akEdge[4];
    int m_iCount = 2;
};

FaceEdges EdgesOf(const NiTriangle3& triangle)
{
    FaceEdges edges(triangle);
    edges.Add({NiLineSegment(triangle.m_kOrigin + triangle.m_kEdge0,
                             triangle.m_kEdge1 - triangle.m_kEdge0),
               FaceEdge::DIAGONAL, 0.0f});
    return edges;
}

FaceEdges EdgesOf(const NiParallelogram3& face)
{
    FaceEdges edges(face);
    edges.Add(
        {NiLineSegment(face.m_kOrigin + face.m_kEdge1, face.m_kEdge0), FaceEdge::ALONG_S, 1.0f});
    edges.Add(
        {NiLineSegment(face.m_kOrigin + face.m_kEdge0, face.m_kEdge1), FaceEdge::ALONG_T, 1.0f});
    return edges;
}

float PointToFace(const NiPoint3& point, const NiTriangle3& triangle, float& s, float& t)
{
    return NiSquaredDistance::PointToTriangle(point, triangle, s, t);
}

float PointToFace(const NiPoint3& point, const NiParallelogram3& face, float& s, float& t)
{
    return NiSquaredDistance::PointToParallelogram(point, face, s, t);
}

// The nearest point of a face's edges.
template <class Face>
float PointToEdges(const NiPoint3& point, const Face& face, float& s, float& t)
{
    ClosestCandidate<2> best;
    for (const FaceEdge& edge : EdgesOf(face))
    {
        float q = 0.0f;
        const float distance = NiSquaredDistance::PointToSegment(point, edge.m_kSegment, q);
        float a = 0.0f;
        float b = 0.0f;
        edge.Place(q, a, b);
        best.Offer(distance, {a, b});
    }
    return best.Report(s, t);
}

// The closest pair of a segment and a face it does not cross: it has a face
// edge or a segment end in it. r on the segment; s, t on the face.
template <class Face>
float SegmentToEdgesAndEnds(const NiLineSegment& segment, const Face& face, float& r, float& s,
                            float& t)
{
    ClosestCandidate<3> best;
    float a = 0.0f;
    float b = 0.0f;
    for (const FaceEdge& edge : EdgesOf(face))
    {
        float q = 0.0f;
        const float distance = NiSquaredDistance::SegmentToSegment(segment, edge.m_kSegment, a, q);
        float u = 0.0f;
        float v = 0.0f;
        edge.Place(q, u, v);
        best.Offer(distance, {a, u, v});
    }
    float distance = PointToFace(segment.m_kOrigin, face, a, b);
    best.Offer(distance, {0.0f, a, b});
    distance = PointToFace(segment.PointAt(1.0f), face, a, b);
    best.Offer(distance, {1.0f, a, b});
    return best.Report(r, s, t);
}
} // namespace

float NiSquaredDistance::PointToSegment(const NiPoint3& point, const NiLineSegment& segment,
                                        float& t)
{
    const NiPoint3 d = point - segment.m_kOrigin;
    t = segment.m_kDirection * d;
    if (t <= 0.0f)
    {
        t = 0.0f;
        return d.SqrLength();
    }
    const float length = segment.m_kDirection.SqrLength();
    if (t >= length)
    {
        t = 1.0f;
        return (d - segment.m_kDirection).SqrLength();
    }
    t /= length;
    return (d - segment.m_kDirection * t).SqrLength();
}

float NiSquaredDistance::SegmentToSegment(const NiLineSegment& segment0,
                                          const NiLineSegment& segment1, float& s, float& t)
{
    const NiPoint3& d0 = segment0.m_kDirection;
    const NiPoint3& d1 = segment1.m_kDirection;
    if (d0.Cross(d1).SqrLength() > 0.000001f)
    {
        const NiPoint3 d = segment0.m_kOrigin - segment1.m_kOrigin;
        const float a00 = d0 * d0;
        const float a01 = -(d0 * d1);
        const float a11 = d1 * d1;
        const float b0 = d0 * d;
        const float b1 = -(d1 * d);
        const float det = std::fabs(a00 * a11 - a01 * a01);
        const float sn = a01 * b1 - a11 * b0;
        const float tn = a01 * b0 - a00 * b1;
        if (det > 0.0f && sn >= 0.0f && sn <= det && tn >= 0.0f && tn <= det)
        {
            s = sn / det;
            t = tn / det;
            return (segment0.PointAt(s) - segment1.PointAt(t)).SqrLength();
        }
    }
    // The closest pair lies on the boundary of the parameter square: an end
    // of one segment against the other segment.
    ClosestCandidate<2> best;
    float q = 0.0f;
    float distance = PointToSegment(segment1.m_kOrigin, segment0, q);
    best.Offer(distance, {q, 0.0f});
    distance = PointToSegment(segment1.PointAt(1.0f), segment0, q);
    best.Offer(distance, {q, 1.0f});
    distance = PointToSegment(segment0.m_kOrigin, segment1, q);
    best.Offer(distance, {0.0f, q});
    distance = PointToSegment(segment0.PointAt(1.0f), segment1, q);
    best.Offer(distance, {1.0f, q});
    return best.Report(s, t);
}

float NiSquaredDistance::PointToTriangle(const NiPoint3& point, const NiTriangle3& triangle,
                                         float& s, float& t)
{
    const PlaneProjection projection(point, triangle);
    const float det = projection.m_fDet;
    if (det > 0.0f && projection.m_fS >= 0.0f && projection.m_fT >= 0.0f &&
        projection.m_fS + projection.m_fT <= det)
    {
        projection.Parameters(s, t);
        return (triangle.PointAt(s, t) - point).SqrLength();
    }
    // Outside, or a triangle without area: the nearest of the three edges.
    return PointToEdges(point, triangle, s, t);
}

float NiSquaredDistance::PointToParallelogram(const NiPoint3& point, const NiParallelogram3& face,
                                              float& s, float& t)
{
    const PlaneProjection projection(point, face);
    const float det = projection.m_fDet;
    if (det >= 0.00001f && projection.m_fS >= 0.0f && projection.m_fS <= det &&
        projection.m_fT >= 0.0f && projection.m_fT <= det)
    {
        projection.Parameters(s, t);
        return (face.PointAt(s, t) - point).SqrLength();
    }
    // Outside, or flat: the nearest of the four edges.
    return PointToEdges(point, face, s, t);
}

namespace {
// The face of a box where coordinate k has the value v: its origin and the
// two other edges in increasing index order.
NiParallelogram3 BoxFace(const NiParallelepiped3& box, int k, float v)
{
    const NiPoint3* edges[3] = {&box.m_kEdge0, &box.m_kEdge1, &box.m_kEdge2};
    return NiParallelogram3(box.m_kOrigin + *edges[k] * v, *edges[(k == 0) ? 1 : 0],
                            *edges[(k == 2) ? 1 : 2]);
}

// Writes the three box coordinates from a face's two parameters.
void FaceToBox(int k, float v, float a, float b, float (&coordinates)[3])
{
    coordinates[k] = v;
    coordinates[k == 0 ? 1 : 0] = a;
    coordinates[k == 2 ? 1 : 2] = b;
}

// Coordinates of a point in the box frame, scaled by the box's volume, from
// triple products (better conditioned than the Gram matrix of the edges):
// each lies in [0, volume] inside the box.
struct BoxFrame
{
    explicit BoxFrame(const NiParallelepiped3& box)
        : m_kCross12(box.m_kEdge1.Cross(box.m_kEdge2)),
          m_kCross20(box.m_kEdge2.Cross(box.m_kEdge0)), m_kCross01(box.m_kEdge0.Cross(box.m_kEdge1))
    {
        const float volume = box.m_kEdge0 * m_kCross12;
        m_fSign = volume < 0.0f ? -1.0f : 1.0f;
        m_fVolume = std::fabs(volume);
    }
    void Coordinates(const NiParallelepiped3& box, const NiPoint3& point, float (&out)[3]) const
    {
        const NiPoint3 d = point - box.m_kOrigin;
        out[0] = m_fSign * (d * m_kCross12);
        out[1] = m_fSign * (d * m_kCross20);
        out[2] = m_fSign * (d * m_kCross01);
    }
    bool Inside(const float (&coordinates)[3]) const
    {
        for (float c : coordinates)
        {
            if (!(c >= 0.0f && c <= m_fVolume))
            {
                return false;
            }
        }
        return true;
    }
    NiPoint3 m_kCross12;
    NiPoint3 m_kCross20;
    NiPoint3 m_kCross01;
    float m_fSign = 1.0f;
    float m_fVolume = 0.0f;
};
} // namespace

float NiSquaredDistance::PointToParallelepiped(const NiPoint3& point, const NiParallelepiped3& box,
                                               float& r, float& s, float& t)
{
    const BoxFrame frame(box);
    float coordinates[3];
    frame.Coordinates(box, point, coordinates);
    // A box too thin to classify the point reliably is measured against all
    // of its faces; its nearest point lies on one of them.
    const bool flat = frame.m_fVolume * frame.m_fVolume < 0.00001f;
    if (!flat && frame.Inside(coordinates))
    {
        r = coordinates[0] / frame.m_fVolume;
        s = coordinates[1] / frame.m_fVolume;
        t = coordinates[2] / frame.m_fVolume;
        return 0.0f;
    }
    // Every face that faces the point, in increasing coordinate order.
    ClosestCandidate<3> best;
    for (int k = 0; k < 3; ++k)
    {
        const float c = coordinates[k];
        for (float v : {0.0f, 1.0f})
        {
            const bool faces = v == 0.0f ? c < 0.0f : c > frame.m_fVolume;
            if (!flat && !faces)
            {
                continue;
            }
            float a = 0.0f;
            float b = 0.0f;
            const float distance = PointToParallelogram(point, BoxFace(box, k, v), a, b);
            if (distance < NO_DISTANCE)
            {
                float parameters[3];
                FaceToBox(k, v, a, b, parameters);
                best.Offer(distance, parameters);
            }
        }
    }
    return best.Report(r, s, t);
}

float NiSquaredDistance::SegmentToTriangle(const NiLineSegment& segment,
                                           const NiTriangle3& triangle, float& r, float& s,
                                           float& t)
{
    if (SolveSegmentAgainstPlane(segment, triangle, 0.0f, r, s, t) && s >= 0.0f && t >= 0.0f &&
        s + t <= 1.0f && r >= 0.0f && r <= 1.0f)
    {
        return 0.0f;
    }
    return SegmentToEdgesAndEnds(segment, triangle, r, s, t);
}

float NiSquaredDistance::SegmentToParallelogram(const NiLineSegment& segment,
                                                const NiParallelogram3& face, float& r, float& s,
                                                float& t)
{
    if (SolveSegmentAgainstPlane(segment, face, 0.00001f, r, s, t) && r >= 0.0f && r <= 1.0f &&
        s >= 0.0f && s <= 1.0f && t >= 0.0f && t <= 1.0f)
    {
        return (segment.PointAt(r) - face.PointAt(s, t)).SqrLength();
    }
    return SegmentToEdgesAndEnds(segment, face, r, s, t);
}

float NiSquaredDistance::TriangleToParallelogram(const NiTriangle3& triangle,
                                                 const NiParallelogram3& face, float& s0, float& t0,
                                                 float& s1, float& t1)
{
    // The closest pair has an edge of one face in it.
    ClosestCandidate<4> best;
    float q = 0.0f;
    float a = 0.0f;
    float b = 0.0f;
    float s = 0.0f;
    float t = 0.0f;
    for (const FaceEdge& edge : EdgesOf(triangle))
    {
        const float distance = SegmentToParallelogram(edge.m_kSegment, face, q, a, b);
        edge.Place(q, s, t);
        best.Offer(distance, {s, t, a, b});
    }
    for (const FaceEdge& edge : EdgesOf(face))
    {
        const float distance = SegmentToTriangle(edge.m_kSegment, triangle, q, a, b);
        edge.Place(q, s, t);
        best.Offer(distance, {a, b, s, t});
    }
    return best.Report(s0, t0, s1, t1);
}

float NiSquaredDistance::SegmentToParallelepiped(const NiLineSegment& segment,
                                                 const NiParallelepiped3& box, float& q, float& r,
                                                 float& s, float& t)
{
    const NiPoint3 far = box.PointAt(1.0f, 1.0f, 1.0f);
    const NiParallelogram3 faces[6] = {
        NiParallelogram3(box.m_kOrigin, box.m_kEdge0, box.m_kEdge1),
        NiParallelogram3(box.m_kOrigin, box.m_kEdge0, box.m_kEdge2),
        NiParallelogram3(box.m_kOrigin, box.m_kEdge1, box.m_kEdge2),
        NiParallelogram3(far, -box.m_kEdge0, -box.m_kEdge1),
        NiParallelogram3(far, -box.m_kEdge0, -box.m_kEdge2),
        NiParallelogram3(far, -box.m_kEdge1, -box.m_kEdge2),
    };
    ClosestCandidate<4> best;
    for (int face = 0; face < 6; ++face)
    {
        float segmentParameter = 0.0f;
        float a = 0.0f;
        float b = 0.0f;
        const float distance = SegmentToParallelogram(segment, faces[face], segmentParameter, a, b);
        if (!(distance < NO_DISTANCE))
        {
            continue;
        }
        // Faces 0-2 run from the origin, faces 3-5 back from the far corner.
        const int fixed = 2 - (face % 3);
        const float v = face < 3 ? 0.0f : 1.0f;
        float coordinates[3];
        FaceToBox(fixed, v, face < 3 ? a : 1.0f - a, face < 3 ? b : 1.0f - b, coordinates);
        best.Offer(distance, {segmentParameter, coordinates[0], coordinates[1], coordinates[2]});
        if (best.m_fDistance == 0.0f)
        {
            break;
        }
    }
    const float distance = best.Report(q, r, s, t);
    if (!best.m_bTaken || distance == 0.0f)
    {
        return distance;
    }
    // A segment wholly inside the box touches no face.
    const BoxFrame frame(box);
    float coordinates[3];
    frame.Coordinates(box, segment.PointAt(q), coordinates);
    return frame.Inside(coordinates) ? 0.0f : distance;
}
