#pragma once
// The trade screens' fixture: the GUI toolkit over the recording renderer,
// the item records of tests/tradescreens/data/records, a text database with
// descriptions, live game objects registered with the object manager, and the
// real economy services, all torn down after each test.

#include "gui/LayoutTestSupport.h"

#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"

#include <functional>
#include <string>

namespace tradetest {

class TradeScreenTest : public guitest::LayoutTest
{
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
    void TearDown() override
    {
        GAMEOBJECTMANAGER().RemoveAllObjects();
        LayoutTest::TearDown();
    }

    // Loads TAB-separated rows "folder, label, textual, description".
    void WriteDescribedTexts(std::string_view rows)
    {
        data.Write("texts/en.txt",
                   guitest::Utf16File(std::string("folder\tlabel\ttextual\tdescription\n") +
                                      std::string(rows)));
        ASSERT_TRUE(LANGUAGE().Load(u"en", {data.Wide("texts")}, false));
    }

    // A live object of the record, registered under the next id.
    static GameObjectPtr Live(std::u16string_view folder, std::u16string_view record)
    {
        return GAMEOBJECTMANAGER().RegisterObject(WString(folder), WString(record), 0);
    }

    template <typename T> static void Set(GameObject& object, std::string_view name, const T& value)
    {
        const HashKey key = HashKeyCache::LookupOrAdd(name);
        if (!object.HasVariable<T>(key))
        {
            object.AddVariable<T>(name, value);
        }
        object.GetVariable<T>(key) = value;
    }
};

} // namespace tradetest
