#include "ai/controllers/NeedKeyHandles.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKeyCache.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
HashKey Key(const char* name)
{
    return HashKeyCache::LookupOrAdd(name);
}
} // namespace

// A code's handle reads the variable its family names for the code now, also after the family
// was built again with another key for it.
TEST(NeedKeyHandles, AHandleReadsTheKeyItsCodeNamesNow)
{
    std::vector<HashKey> family(NEED_CODE_COUNT);
    family[NEED_EAT] = Key("satfirstname");
    NeedKeyHandles handles(family);
    GameObjectPtr object = NewGameObject(u"eater", u"nowhere");
    object->AddVariable<float>("satfirstname", 0.25f);
    object->AddVariable<float>("satsecondname", 0.75f);

    const float* first = object->FindVariableQuiet(handles.For(NEED_EAT));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, 0.25f);
    EXPECT_EQ(object->FindVariableQuiet(handles.For(NEED_DRINK)), nullptr);

    family[NEED_EAT] = Key("satsecondname");
    const float* second = object->FindVariableQuiet(handles.For(NEED_EAT));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(*second, 0.75f);
}
