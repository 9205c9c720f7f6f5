#include "engine/main/object/NiDebugText.h"

#include "engine/main/math/NiColor.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiFloatRect.h"
#include "engine/main/math/NiPlaneEq.h"
#include "engine/main/math/NiRotMatrix.h"
#include "engine/main/math/NiRotQuat.h"
#include "engine/main/math/NiSphereBound.h"
#include "engine/main/math/NiViewFrustum.h"

#include <cstdarg>
#include <cstdio>

std::string NiDebugFormat(const char* format, ...)
{
    // Sized from the values, so no float or label can overrun the line.
    va_list args;
    va_start(args, format);
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0)
    {
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    return text;
}

namespace {
const char* Label(const char* label)
{
    return label ? label : "";
}
} // namespace

std::string NiDebugClassHeader(const char* className)
{
    return NiDebugFormat("--- %s ---", Label(className));
}

std::string NiEnumDebugString(const char* label, uint32_t value, const char* const* names,
                              uint32_t count)
{
    return value < count ? NiDebugFormat("%s = %s", Label(label), names[value])
                         : NiDebugFormat("%s = %u", Label(label), value);
}

std::string NiDebugString(const char* label, bool value)
{
    return NiDebugFormat(value ? "%s = true" : "%s = false", Label(label));
}

std::string NiDebugString(const char* label, uint8_t value)
{
    return NiDebugFormat("%s = %u", Label(label), static_cast<unsigned>(value));
}

std::string NiDebugString(const char* label, int16_t value)
{
    return NiDebugFormat("%s = %hd", Label(label), value);
}

std::string NiDebugString(const char* label, uint16_t value)
{
    return NiDebugFormat("%s = %hu", Label(label), value);
}

std::string NiDebugString(const char* label, int32_t value)
{
    return NiDebugFormat("%s = %d", Label(label), value);
}

std::string NiDebugString(const char* label, uint32_t value)
{
    return NiDebugFormat("%s = %u", Label(label), value);
}

std::string NiDebugString(const char* label, float value)
{
    return NiDebugFormat("%s = %g", Label(label), static_cast<double>(value));
}

std::string NiDebugString(const char* label, const void* value)
{
    return NiDebugFormat("%s = %p", Label(label), value);
}

std::string NiDebugString(const char* label, const char* value)
{
    return value ? NiDebugFormat("%s = %s", Label(label), value)
                 : NiDebugFormat("%s = NULL", Label(label));
}

std::string NiDebugString(const char* label, const NiPoint3& p)
{
    return NiDebugFormat("%s = (%g,%g,%g)", Label(label), double(p.x), double(p.y), double(p.z));
}

std::string NiDebugString(const char* label, const NiColor& c)
{
    return NiDebugFormat("%s = (%5.3f,%5.3f,%5.3f)", Label(label), double(c.r), double(c.g),
                         double(c.b));
}

std::string NiDebugString(const char* label, const NiColorA& c)
{
    return NiDebugFormat("%s = (%5.3f,%5.3f,%5.3f,%5.3f)", Label(label), double(c.r), double(c.g),
                         double(c.b), double(c.a));
}

std::string NiDebugString(const char* label, const NiRotMatrix& m)
{
    auto e = [&m](int i, int j) { return static_cast<double>(m.GetEntry(i, j)); };
    return NiDebugFormat("%s = ((%g,%g,%g),(%g,%g,%g),(%g,%g,%g))", Label(label), e(0, 0), e(0, 1),
                         e(0, 2), e(1, 0), e(1, 1), e(1, 2), e(2, 0), e(2, 1), e(2, 2));
}

std::string NiDebugString(const char* label, const NiRotQuat& q)
{
    return NiDebugFormat("%s: (w=%g,x=%g,y=%g,z=%g)", Label(label), double(q.m_fW), double(q.m_fX),
                         double(q.m_fY), double(q.m_fZ));
}

std::string NiDebugString(const char* label, const NiSphereBound& b)
{
    return NiDebugFormat("%s = (%g, %g, %g) , %g", Label(label), double(b.m_kCenter.x),
                         double(b.m_kCenter.y), double(b.m_kCenter.z), double(b.m_fRadius));
}

std::string NiDebugString(const NiPlaneEq& plane)
{
    return NiDebugFormat("(%g,%g,%g), %g", double(plane.m_kNormal.x), double(plane.m_kNormal.y),
                         double(plane.m_kNormal.z), double(plane.m_fConstant));
}

std::string NiDebugString(const char* label, const NiViewFrustum& f)
{
    return NiDebugFormat("%s = (N=%g,F=%g,L=%g,R=%g,T=%g,B=%g,O=%u)", Label(label),
                         double(f.m_fNear), double(f.m_fFar), double(f.m_fLeft), double(f.m_fRight),
                         double(f.m_fTop), double(f.m_fBottom), f.m_bOrtho ? 1u : 0u);
}

std::string NiDebugString(const char* label, const NiFloatRect& r)
{
    return NiDebugFormat("%s = (L=%g,R=%g,T=%g,B=%g)", Label(label), double(r.m_fLeft),
                         double(r.m_fRight), double(r.m_fTop), double(r.m_fBottom));
}
