#pragma once
// Gathering the drawable leaves of an engine subtree.

#include <vector>

class NiAVObject;
class NiGeometry;

// Appends every geometry of the subtree (the root included) that the
// application has not culled, walking nodes depth first in child order.
void CollectGeometryLeaves(NiAVObject* root, std::vector<NiGeometry*>& leaves);
