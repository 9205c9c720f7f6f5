#pragma once
// The text of typed XML values: how each value and each vector is written
// between its tags and read back.
//
// - Integers, "c" and "uc" included, in decimal; floating point in the general
//   notation with six significant digits when those read back as the same
//   value, else with the fewest digits that do (a float or double is never
//   rounded by a save); bool as 1 or 0. Reading skips leading white space and
//   ignores text after the number; text that is no number of the type reads
//   as 0 (false). Texts of any number of digits read alike.
// - Narrow strings as the bytes themselves, except that bytes which would end
//   the value or break the element (white space and other control bytes, "<",
//   ">", DEL and "%" itself) are written as "%" and two lower-case hex digits.
//   Reading takes the first word and turns those escapes back into bytes; so
//   files that only ever escaped spaces as "%20" read as before.
// - Wide strings as four hex digits per UTF-16 code unit, low byte first.
// - Vectors as the elements' little-endian bytes, two lower-case hex digits
//   each, without separators; bool elements as 01 or 00. Vectors of strings
//   have no text form.

#include "core/Strings.h"
#include "core/xml/XMLTypes.h"

#include <string_view>
#include <vector>

namespace xmltext {
// For the fifteen value types of XMLTypes.h.
template <typename T> void AppendScalar(String& out, const T& value);
template <typename T> void ParseScalar(std::string_view text, T& value);

// For the value types but the two string types.
template <typename T> void AppendElement(String& out, const T& value);
template <typename T> void ParseVector(std::string_view text, std::vector<T>& values);

template <typename T>
constexpr bool kHasVectorText = GetTypeCode<T>() != kXMLNoType && !std::is_same_v<T, String> &&
                                !std::is_same_v<T, WString>;

// The first word of a text: leading white space skipped, ended by white space.
std::string_view FirstWord(std::string_view text);
} // namespace xmltext
