#include "ai/collision/cPartitionedSquare.h"

int32_t cPartitionedSquare::faceVertex(int32_t face, int32_t corner) const
{
    if (corner < 0 || corner > 2)
    {
        return -1;
    }
    // Faces come in pairs per partition; b is the partition's first vertex, skipping the
    // extra vertex at the end of each column.
    const int32_t half = face / 2;
    const int32_t b = half + half / partitions;
    const int32_t odd[3] = {b, b + 1, b + partitions + 2};
    const int32_t even[3] = {b, b + partitions + 2, b + partitions + 1};
    return face % 2 == 1 ? odd[corner] : even[corner];
}
