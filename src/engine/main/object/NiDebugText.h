#pragma once
// Debug text lines "label = value" for engine objects and maths types.

#include <cstdint>
#include <string>
#include <vector>

class NiColor;
class NiColorA;
class NiFloatRect;
class NiPlaneEq;
class NiPoint3;
class NiRotMatrix;
class NiRotQuat;
class NiSphereBound;
class NiViewFrustum;

using NiDebugStrings = std::vector<std::string>;

std::string NiDebugFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string NiDebugClassHeader(const char* className);
// "label = NAME" for a value that names[value] spells; a value beyond the
// table prints as its number.
std::string NiEnumDebugString(const char* label, uint32_t value, const char* const* names,
                              uint32_t count);
std::string NiDebugString(const char* label, bool value);
std::string NiDebugString(const char* label, uint8_t value);
std::string NiDebugString(const char* label, int16_t value);
std::string NiDebugString(const char* label, uint16_t value);
std::string NiDebugString(const char* label, int32_t value);
std::string NiDebugString(const char* label, uint32_t value);
std::string NiDebugString(const char* label, float value);
std::string NiDebugString(const char* label, const void* value);
std::string NiDebugString(const char* label, const char* value);
std::string NiDebugString(const char* label, const NiPoint3& value);
std::string NiDebugString(const char* label, const NiColor& value);
std::string NiDebugString(const char* label, const NiColorA& value);
std::string NiDebugString(const char* label, const NiRotMatrix& value);
std::string NiDebugString(const char* label, const NiRotQuat& value);
std::string NiDebugString(const char* label, const NiSphereBound& value);
std::string NiDebugString(const NiPlaneEq& value);
std::string NiDebugString(const char* label, const NiViewFrustum& value);
std::string NiDebugString(const char* label, const NiFloatRect& value);
