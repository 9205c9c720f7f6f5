#pragma once
// A test base whose objects live in the process-wide object manager, where
// the subordinator, the links and the multiselection look them up; every
// object goes again when the test ends.

#include "objects/GameObjectManager.h"
#include "objects/links/Multiselection.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

class ManagedObjectsTest : public ::testing::Test
{
protected:
    ~ManagedObjectsTest() override
    {
        MultiselectionClear();
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }

    // A registered object without a data record: it has only the variables a test gives it.
    static GameObjectPtr Make(const char16_t* record = u"piece", const char16_t* folder = u"test")
    {
        GameObjectPtr object = GAMEOBJECTMANAGER().RegisterObject(folder, record, 0);
        EXPECT_TRUE(object);
        return object;
    }

    // An object with the link lists of the game's schema; directions on request.
    static GameObjectPtr MakeLinkable(bool directions = false, const char16_t* record = u"piece")
    {
        GameObjectPtr object = Make(record);
        object->AddVariable<STDvector<uint32_t>>("linkedobjects", {});
        if (directions)
        {
            object->AddVariable<STDvector<bool>>("linkeddirections", {});
        }
        return object;
    }

    static void SetFlags(const GameObjectPtr& object, std::initializer_list<std::string_view> names,
                         bool value = true)
    {
        for (const std::string_view name : names)
        {
            object->AddVariable<bool>(name, value);
        }
    }
};
