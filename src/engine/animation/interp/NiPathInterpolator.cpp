/*
 * Moves and turns an object along a key-framed curve in three steps: the percentage keys turn time
 * into a percentage, GetLoc turns that into a segment and a parameter, and the position and follow
 * rotation are evaluated there. With CONSTANT_VELOCITY the percentage means a share of the arc
 * length, looked up in a table of partial lengths that depends on the path and is rebuilt when its
 * size no longer fits the key count. Segment hints speed up steady playback, and the last result
 * is kept for repeated updates at the same time.
 */
#include "engine/animation/interp/NiPathInterpolator.h"

#include "engine/animation/interp/NiPathFields.h"
#include "engine/animation/keys/KeyPathFrame.h"
#include "engine/animation/keys/KeyTypeOps.h"
#include "engine/animation/keys/NiKeyEvaluation.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

#include <cmath>
#include <numbers>

constexpr auto NiPathInterpolator::Fields()
{
    // Derived values are not streamed: linking a loaded object goes through SetPathData, which
    // works them out again. A deep copy assigns its path without that setter, so it has to take
    // these values from the source.
    constexpr uint8_t derived = NI_FIELD_COMPARE | NI_FIELD_COPY;
    return std::tuple_cat(
        std::tuple{NiField(&Self::m_usFlags, nullptr).Only(NI_FIELD_STREAM | NI_FIELD_COPY),
                   NiViewField(&Self::GetStoredFlags, nullptr).Only(NI_FIELD_COMPARE)},
        SettingFields(),
        std::tuple{DataField<false>(),
                   // What the path works out to, kept by copies.
                   NiVectorField(&Self::m_afPartialLength, nullptr).Only(derived),
                   NiField(&Self::m_fTotalLength, nullptr).Only(derived),
                   NiField(&Self::m_fMaxCurvature, nullptr).CopyOnly()});
}

NI_IMPLEMENT_FIELD_CLASS(NiPathInterpolator, NiKeyBasedInterpolator);

namespace {
// Five-point Gauss-Legendre quadrature on [0, 1].
constexpr float PathGaussNodes[] = {0.046910077f, 0.23076534f, 0.5f, 0.76923466f, 0.95308989f};
// The weights add up to 1, so a segment of constant speed is measured exactly.
constexpr float PathGaussWeights[] = {0.11846344f, 0.23931433f, 0.28444445f, 0.23931433f,
                                      0.11846344f};
// Largest accepted error of the arc length search, in the units of the path's positions and not as
// a share of the length.
constexpr float PathLengthTolerance = 0.0001f;
constexpr int PathMaxNewtonCorrections = 32;
constexpr uint16_t PathStoredFlagBits = 0x7F;
} // namespace

NiPathInterpolator::NiPathInterpolator(NiPosData* path, NiFloatData* percentage)
    : m_spPctData(percentage)
{
    SetPathData(path);
}

// The old table, total and hint are dropped before anything is recomputed: ComputeTotalLength
// returns a total that is not negative as it stands, so without the -1 the old path's length would
// survive. Without CONSTANT_VELOCITY the table stays empty until GetPercentLoc first needs it.
void NiPathInterpolator::SetPathData(NiPosData* path)
{
    m_spPathData = path;
    m_uiLastPathIdx = 0;
    m_afPartialLength.clear();
    m_fTotalLength = -1.0f;
    m_usFlags |= LENGTH_DIRTY;
    if (GetFlag(CONSTANT_VELOCITY))
    {
        RefreshTotalLength();
    }
    UpdateMaxCurvature();
}

void NiPathInterpolator::SetPercentageData(NiFloatData* percentage)
{
    m_spPctData = percentage;
    m_uiLastPctIdx = 0;
}

void NiPathInterpolator::UpdateMaxCurvature()
{
    if (GetPathKeyCount() == 0)
    {
        return;
    }
    const KeyTypeOps::Row& row = KeyTypeOps::GetRow(KEY_POINT3, m_spPathData->GetKeyKind());
    if (row.m_pfnMaxCurvature)
    {
        m_fMaxCurvature = row.m_pfnMaxCurvature(m_spPathData->GetKeys(), GetPathKeyCount());
    }
}

// Key size depends on the key kind, so keys are reached by stride and not by array index. There is
// no check here: the caller must know that the path exists and holds the index.
const NiAnimationKey* NiPathInterpolator::PathKey(uint32_t index) const
{
    return KeyTypeOps::KeyAt(m_spPathData->GetKeys(), index, m_spPathData->GetKeySize());
}

// The derivative is taken by the segment's parameter, not by time. Its length is the speed that
// SegmentLength integrates and GetPercentLoc divides by.
NiPoint3 NiPathInterpolator::Derivative(uint32_t first, uint32_t second, float parameter) const
{
    NiPoint3 result;
    KeyTypeOps::GetRow(KEY_POINT3, m_spPathData->GetKeyKind())
        .m_pfnFirstDerivative(parameter, PathKey(first), PathKey(second), &result);
    return result;
}

bool NiPathInterpolator::Update(float time, NiObjectNET*, NiQuatTransform& value)
{
    // A repeated time is answered from the stored position and rotation, with no key search.
    if (time == m_fLastTime)
    {
        if (!NiInterpolator::IsValid(m_kPosition))
        {
            value.MakeInvalid();
            return false;
        }
        value.m_kTranslate = m_kPosition;
        if (GetFlag(FOLLOW))
        {
            value.m_kRotate = m_kRotation;
        }
        return true;
    }
    // A curve needs two keys to have a segment.
    if (!m_spPctData || m_spPctData->GetNumKeys() == 0 || GetPathKeyCount() < 2)
    {
        return false;
    }
    const float percentage = EvaluateKeysWithHint<float>(
        time, m_spPctData->GetKeys(), m_spPctData->GetKeyKind(), m_spPctData->GetNumKeys(),
        m_uiLastPctIdx, m_spPctData->GetKeySize());
    const Location location = GetLoc(percentage);
    if (GetFlag(FOLLOW))
    {
        m_kRotation.FromRotation(ComputeFollowRotation(location));
        value.m_kRotate = m_kRotation;
    }
    m_kPosition = InterpolatePosition(location);
    value.m_kTranslate = m_kPosition;
    // Stored only after a full evaluation, so the early return for missing keys does not mark this
    // time as done.
    m_fLastTime = time;
    return true;
}

// Without constant velocity the percentage is compared with the path keys' own m_fTime and held at
// the end keys. With key times 0, 0.5 and 1, a percentage of 0.75 gives segment 1 at parameter
// 0.5.
NiPathInterpolator::Location NiPathInterpolator::GetLoc(float percentage)
{
    const uint32_t count = GetPathKeyCount();
    if (count < 2)
    {
        return {};
    }
    if (GetFlag(CONSTANT_VELOCITY))
    {
        const Location location = GetPercentLoc(percentage);
        m_uiLastPathIdx = location.m_uiFirst;
        return location;
    }
    if (percentage <= PathKey(0)->m_fTime)
    {
        return {0, 1, 0.0f};
    }
    if (percentage >= PathKey(count - 1)->m_fTime)
    {
        return {count - 2, count - 1, 1.0f};
    }
    // Steady playback finds its segment where the last search ended; a
    // hint left by a longer path starts from the beginning.
    uint32_t segment = m_uiLastPathIdx < count - 1 ? m_uiLastPathIdx : 0;
    // The first pass runs from the hint to the end; the second starts at key 0 and finds
    // percentages that lie before the hint, as when playback loops or runs backwards.
    for (int pass = 0; pass < 2; ++pass, segment = 0)
    {
        for (; segment < count - 1; ++segment)
        {
            const float begin = PathKey(segment)->m_fTime;
            const float end = PathKey(segment + 1)->m_fTime;
            if (begin == percentage || (begin < percentage && percentage < end))
            {
                m_uiLastPathIdx = segment;
                return {segment, segment + 1, (percentage - begin) / (end - begin)};
            }
        }
    }
    // Keys out of order or a percentage that is not a number.
    return {0, 1, 0.0f};
}

NiPathInterpolator::Location NiPathInterpolator::GetPercentLoc(float percentage)
{
    const uint32_t count = GetPathKeyCount();
    if (count < 2 || !std::isfinite(percentage))
    {
        return {0, count < 2 ? 0u : 1u, 0.0f};
    }
    if (m_afPartialLength.size() != count)
    {
        // The path was replaced after the table was made.
        m_fTotalLength = -1.0f;
        ComputeTotalLength();
    }
    if (percentage == 0.0f)
    {
        return {0, 1, 0.0f};
    }
    if (percentage < 0.0f)
    {
        percentage = std::fmod(percentage, 1.0f) + 1.0f;
    }
    if (percentage == 1.0f)
    {
        return {count - 2, count - 1, 1.0f};
    }
    if (percentage > 1.0f)
    {
        percentage = std::fmod(percentage, 1.0f);
    }
    // With a table of 0, 2, 6 and a percentage of 0.5, the wanted length is 3: segment 1, 1 unit
    // inside it, and a first guess of 1 / 4 = 0.25.
    const float wanted = percentage * m_fTotalLength;
    // Rounding can ask for a little more than the last table entry: that
    // lies in the last segment.
    uint32_t segment = 0;
    while (segment < count - 2 && wanted > m_afPartialLength[segment + 1])
    {
        ++segment;
    }
    const float inside = wanted - m_afPartialLength[segment];
    const float segmentLength = m_afPartialLength[segment + 1] - m_afPartialLength[segment];
    float parameter = segmentLength > 0.0f ? inside / segmentLength : 0.0f;
    // Newton's method on the length from the segment's start to the parameter, whose derivative is
    // the speed there. At constant speed the first guess already fits; the cap ends a search that
    // does not settle.
    for (int correction = 0;; ++correction)
    {
        const float length = SegmentLength(segment, segment + 1, parameter);
        if (std::fabs(length - inside) <= PathLengthTolerance ||
            correction == PathMaxNewtonCorrections)
        {
            break;
        }
        const float speed = Derivative(segment, segment + 1, parameter).Length();
        // A zero speed gives no step to take, and dividing by it would ruin the parameter.
        if (speed == 0.0f)
        {
            break;
        }
        parameter -= (length - inside) / speed;
    }
    return {segment, segment + 1, parameter};
}

// Integrates the speed from 0 to the parameter by scaling the nodes into that range and the sum by
// its width. A constant speed of 4 up to parameter 0.5 gives 2.
float NiPathInterpolator::SegmentLength(uint32_t first, uint32_t second, float parameter) const
{
    float sum = 0.0f;
    for (size_t k = 0; k < std::size(PathGaussNodes); ++k)
    {
        sum +=
            PathGaussWeights[k] * Derivative(first, second, parameter * PathGaussNodes[k]).Length();
    }
    return parameter * sum;
}

// Entry i of the table is the arc length from the first key to key i: segments of length 2 and 4
// give 0, 2, 6. A negative total means not yet computed.
float NiPathInterpolator::ComputeTotalLength()
{
    if (m_fTotalLength >= 0.0f)
    {
        return m_fTotalLength;
    }
    const uint32_t count = GetPathKeyCount();
    m_afPartialLength.assign(count, 0.0f);
    for (uint32_t i = 0; i + 1 < count; ++i)
    {
        m_afPartialLength[i + 1] = m_afPartialLength[i] + SegmentLength(i, i + 1, 1.0f);
    }
    m_fTotalLength = count ? m_afPartialLength[count - 1] : 0.0f;
    return m_fTotalLength;
}

void NiPathInterpolator::RefreshTotalLength()
{
    if (GetFlag(LENGTH_DIRTY))
    {
        m_fTotalLength = ComputeTotalLength();
        m_usFlags &= ~LENGTH_DIRTY;
    }
}

NiPoint3 NiPathInterpolator::InterpolatePosition(const Location& location) const
{
    NiPoint3 result;
    KeyTypeOps::GetRow(KEY_POINT3, m_spPathData->GetKeyKind())
        .m_pfnInterpolate(location.m_fParameter, PathKey(location.m_uiFirst),
                          PathKey(location.m_uiSecond), &result);
    return result;
}

// Builds the rotation in a fixed order: a frame around the tangent, then flip, then choice of
// axis, then bank.
NiRotMatrix NiPathInterpolator::ComputeFollowRotation(const Location& location) const
{
    NiRotMatrix matrix;
    matrix.MakeIdentity();
    const uint32_t count = GetPathKeyCount();
    if (count < 2)
    {
        return matrix;
    }
    const KeyKind kind = m_spPathData->GetKeyKind();
    auto frameAt = [this, kind](float u, uint32_t first, uint32_t second) {
        return ComputePathFrame(u, PathKey(first), PathKey(second), kind);
    };
    const uint32_t i0 = location.m_uiFirst;
    const uint32_t i1 = location.m_uiSecond;
    const float t = location.m_fParameter;
    KeyPathFrame frame = frameAt(t, i0, i1);
    const NiPoint3 tangent = frame.m_kTangent;
    float curvature = frame.m_fCurvature;
    if (GetFlag(CURVE_FRAME))
    {
        NiPoint3 normal = frame.m_kNormal;
        NiPoint3 binormal = frame.m_kBinormal;
        const float s = m_fSmoothing;
        const bool closed = !GetFlag(OPEN_CURVE);
        // Near a segment end the frame blends towards the neighbouring
        // segment's, so the follower does not snap at the key.
        auto blend = [&](const KeyPathFrame& own, const KeyPathFrame& other, float ownWeight) {
            normal = own.m_kNormal * ownWeight + other.m_kNormal * (1.0f - ownWeight);
            normal.Unitize();
            curvature = own.m_fCurvature * ownWeight + other.m_fCurvature * (1.0f - ownWeight);
            binormal = tangent.Cross(normal);
        };
        if (s != 0.0f && t >= 1.0f - s)
        {
            const uint32_t next = (closed && i1 == count - 1) ? 0 : i1;
            if (next < count - 1)
            {
                // The weight falls from 1 at t = 1 - s to 0.5 at the key; with s = 0.1, t = 0.95
                // gives 0.75. The next segment starts at 0.5 from the same two sample frames, so
                // normal and curvature meet at the key.
                blend(frameAt(1.0f - s, i0, i1), frameAt(s, next, next + 1),
                      (1.0f - t + s) / (2.0f * s));
            }
        }
        else if (s != 0.0f && t <= s)
        {
            // On a closed curve the last key stands for the first, so the first segment blends
            // with the last one. On an open curve previous stays 0 and nothing is blended.
            const uint32_t previous = (closed && i0 == 0) ? count - 1 : i0;
            if (previous >= 1)
            {
                blend(frameAt(s, i0, i1), frameAt(1.0f - s, previous - 1, previous),
                      1.0f - (s - t) / (2.0f * s));
            }
        }
        matrix.SetColumns(tangent, -normal, -binormal);
    }
    else
    {
        // The side is level, at right angles to Z, so the follower does not roll. A tangent along
        // X gives the identity.
        NiPoint3 side = NiPoint3(0.0f, 0.0f, 1.0f).Cross(tangent);
        side.Unitize();
        matrix.SetColumns(tangent, side, tangent.Cross(side));
    }
    NiPoint3 columns[3] = {matrix.GetColumn(0), matrix.GetColumn(1), matrix.GetColumn(2)};
    // Negating two columns is a half turn about the third, which keeps the matrix a rotation;
    // negating one would mirror the object.
    if (GetFlag(FLIP))
    {
        columns[0] = -columns[0];
        columns[1] = -columns[1];
    }
    // A quarter turn hands the tangent to the object's Y axis, or below to its Z axis. Other
    // values leave it on X.
    if (m_usFollowAxis == 1)
    {
        const NiPoint3 old0 = columns[0];
        columns[0] = -columns[1];
        columns[1] = old0;
    }
    else if (m_usFollowAxis == 2)
    {
        const NiPoint3 old0 = columns[0];
        columns[0] = -columns[2];
        columns[2] = old0;
    }
    matrix.SetColumns(columns[0], columns[1], columns[2]);
    if (GetFlag(BANK))
    {
        float angle = float(m_iBankDir) * m_fMaxBankAngle;
        // The bank grows with curvature and reaches the full angle at the path's maximum, as
        // atan(1) * 4 / pi is 1. Half the maximum curvature gives about 0.59 of the angle.
        if (curvature < m_fMaxCurvature)
        {
            angle =
                std::atan(curvature / m_fMaxCurvature) * (4.0f / std::numbers::pi_v<float>)*angle;
        }
        NiRotMatrix bank;
        bank.SetRotationAxisAngle(angle, tangent.x, tangent.y, tangent.z);
        // Multiplying from the left turns the finished frame about the tangent in the parent's
        // space, so the direction of travel is unchanged.
        matrix = bank * matrix;
    }
    return matrix;
}

uint32_t NiPathInterpolator::GetKeyContent(uint16_t channel) const
{
    constexpr KeyValueType Contents[] = {KEY_POINT3, KEY_FLOAT};
    return channel <= PERCENTAGE_CHANNEL ? Contents[channel] : NoContent;
}

const NiKeyChannel* NiPathInterpolator::GetChannel(uint16_t channel) const
{
    if (channel == PATH_CHANNEL && m_spPathData)
    {
        return &m_spPathData->GetChannel(0);
    }
    if (channel == PERCENTAGE_CHANNEL && m_spPctData)
    {
        return &m_spPctData->GetChannel(0);
    }
    return nullptr;
}

// The range comes from the percentage keys alone, because the path keys' m_fTime holds percentages
// and not times.
void NiPathInterpolator::GetActiveTimeRange(float& begin, float& end) const
{
    if (!m_spPctData || m_spPctData->GetNumKeys() == 0)
    {
        begin = 0.0f;
        end = 0.0f;
        return;
    }
    const uint8_t size = m_spPctData->GetKeySize();
    begin = KeyTypeOps::KeyAt(m_spPctData->GetKeys(), 0, size)->m_fTime;
    end = KeyTypeOps::KeyAt(m_spPctData->GetKeys(), m_spPctData->GetNumKeys() - 1, size)->m_fTime;
}

void NiPathInterpolator::GuaranteeTimeRange(float start, float end)
{
    if (m_spPctData)
    {
        m_spPctData->InsertRangeEnds(start, end);
    }
}

NiRefPtr<NiInterpolator> NiPathInterpolator::GetSequenceInterpolator(float start, float end)
{
    return GetSequenceCopyWithData(start, end, m_spPctData.Get(),
                                   &NiPathInterpolator::SetPercentageData);
}

uint16_t NiPathInterpolator::GetStoredFlags() const
{
    return m_usFlags & PathStoredFlagBits;
}

// The flags are copied by hand because SettingFields does not list them.
void NiPathInterpolator::CopySettingsTo(NiPathInterpolator& copy) const
{
    copy.m_usFlags = m_usFlags;
    NiFields::CopyValues(*this, copy, SettingFields());
}
