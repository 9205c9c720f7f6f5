#include "ai/controllers/NeedCodeSet.h"

#include <gtest/gtest.h>

#include <vector>

// The codes come out in ascending order and each once, whatever the order they went in; erasing
// a code not held changes nothing.
TEST(NeedCodeSet, HoldsEachCodeOnceInAscendingOrder)
{
    NeedCodeSet codes;
    for (const NeedCode code : {NEED_REST, NEED_EAT, NEED_REST, NEED_RUN, NEED_EAT})
    {
        codes.Insert(code);
    }
    EXPECT_EQ(std::vector<NeedCode>(codes.begin(), codes.end()),
              (std::vector<NeedCode>{NEED_RUN, NEED_REST, NEED_EAT}));
    EXPECT_TRUE(codes.Contains(NEED_EAT));
    EXPECT_FALSE(codes.Contains(NEED_DRINK));

    codes.Erase(NEED_DRINK);
    codes.Erase(NEED_EAT);
    EXPECT_EQ(codes, (NeedCodeSet{NEED_REST, NEED_RUN}));
    EXPECT_FALSE(codes.Contains(NEED_EAT));

    codes.Clear();
    EXPECT_TRUE(codes.Empty());
}
