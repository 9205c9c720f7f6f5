#pragma once
// The three variables of an actor's candidate list: the entries, their
// values (same length, best first once rated) and the cursor of the next
// entry to rate. Lists come from saves and peers, so the two lengths may
// differ: an index counts only below both, and a cursor past either is the end.

#include "objects/variables/HashKey.h"

struct CandidateListKeys
{
    HashKey list = 0;
    HashKey values = 0;
    HashKey cursor = 0;

    bool operator==(const CandidateListKeys&) const = default;
};
