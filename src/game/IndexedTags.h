#pragma once
// The numbered entries of a list in a loaded document ("0", "1", ... below a
// "size"): only the numbers below the size that the current tag really holds,
// ascending. A damaged or hostile "size" then costs nothing: the walk ends
// after the entries present.

#include <cstdint>
#include <vector>

class XMLDocument;

class IndexedTags
{
public:
    static std::vector<int32_t> Present(const XMLDocument& document, int64_t size);
};
