#pragma once
// The cubic pieces shared by float and Point3 keys: Hermite segments, TCB
// tangents and the split of a Bezier segment at an inserted key.

#include "engine/animation/keys/NiAnimationKey.h"

// The u² and u³ coefficients of the Hermite segment from value a with
// outgoing tangent d0 to value b with incoming tangent d1.
template <class Value>
void HermiteCoefficients(const Value& a, const Value& d0, const Value& b, const Value& d1,
                         Value& quadratic, Value& cubic)
{
    const Value delta = b - a;
    quadratic = delta * 3.0f - d0 * 2.0f - d1;
    cubic = d0 + d1 - delta * 2.0f;
}

inline float HermiteFloat(float u, float a, float d0, float b, float d1)
{
    float quadratic = 0.0f;
    float cubic = 0.0f;
    HermiteCoefficients(a, d0, b, d1, quadratic, cubic);
    return a + u * (d0 + u * (quadratic + u * cubic));
}

// The incoming and outgoing tangents of a TCB key from its neighbours'
// values and the time intervals to them. Neighbours at the key's own time
// give flat tangents instead of a division by zero.
template <class Value>
void TcbTangents(const Value& value, const Value& previous, const Value& next, float previousSpan,
                 float nextSpan, const NiTcbParameters& tcb, Value& incoming, Value& outgoing)
{
    const float spans = previousSpan + nextSpan;
    const float s = spans > 0.0f ? 2.0f / spans : 0.0f;
    const float t = 1.0f - tcb.m_fTension;
    const float c = tcb.m_fContinuity;
    const float b = tcb.m_fBias;
    const Value before = value - previous;
    const Value after = next - value;
    incoming = (before * (t * (1.0f - c) * (1.0f + b) * 0.5f) +
                after * (t * (1.0f + c) * (1.0f - b) * 0.5f)) *
               (previousSpan * s);
    outgoing = (before * (t * (1.0f + c) * (1.0f + b) * 0.5f) +
                after * (t * (1.0f - c) * (1.0f - b) * 0.5f)) *
               (nextSpan * s);
}

// Runs TcbTangents over every key; the ends take phantom neighbours mirrored
// through them and intervals of 1.
template <class Key> void FillTcbTangents(Key* keys, uint32_t count)
{
    if (count < 2)
    {
        return;
    }
    for (uint32_t k = 0; k < count; ++k)
    {
        const auto& value = keys[k].m_kValue;
        if (k == 0)
        {
            TcbTangents(value, value * 2.0f - keys[1].m_kValue, keys[1].m_kValue, 1.0f, 1.0f,
                        keys[k].m_kTcb, keys[k].m_kInTangent, keys[k].m_kOutTangent);
        }
        else if (k == count - 1)
        {
            TcbTangents(value, keys[k - 1].m_kValue, value * 2.0f - keys[k - 1].m_kValue, 1.0f,
                        1.0f, keys[k].m_kTcb, keys[k].m_kInTangent, keys[k].m_kOutTangent);
        }
        else
        {
            TcbTangents(value, keys[k - 1].m_kValue, keys[k + 1].m_kValue,
                        keys[k].m_fTime - keys[k - 1].m_fTime,
                        keys[k + 1].m_fTime - keys[k].m_fTime, keys[k].m_kTcb, keys[k].m_kInTangent,
                        keys[k].m_kOutTangent);
        }
    }
}

// A key inserted inside a Bezier segment keeps the curve: its tangents are
// the curve's slope there, and the neighbours' tangents shrink to the two
// shorter segments.
template <class Key> void SplitBezierTangents(Key* keys, uint32_t index, uint32_t count)
{
    if (index == 0 || index + 1 >= count)
    {
        return;
    }
    Key& previous = keys[index - 1];
    Key& inserted = keys[index];
    Key& next = keys[index + 1];
    const float span = next.m_fTime - previous.m_fTime;
    const float u = span != 0.0f ? (inserted.m_fTime - previous.m_fTime) / span : 0.0f;
    const auto d0 = previous.m_kOutTangent;
    const auto d1 = next.m_kInTangent;
    auto quadratic = d0;
    auto cubic = d0;
    HermiteCoefficients(previous.m_kValue, d0, next.m_kValue, d1, quadratic, cubic);
    const auto slope = d0 + quadratic * (2.0f * u) + cubic * (3.0f * u * u);
    inserted.m_kInTangent = slope * u;
    inserted.m_kOutTangent = slope * (1.0f - u);
    previous.m_kOutTangent = d0 * u;
    next.m_kInTangent = d1 * (1.0f - u);
}
