#pragma once
// Shared pieces of the economy tests: the fixture records, bare objects with
// variables set by hand, and a save-game round trip through a file.

#include "core/xml/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKeyCache.h"
#include "park/online/LocationSection.h"
#include "support/FixtureRecords.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

// An object of a record that does not exist: only the variables the test gives it.
inline GameObjectPtr MakeEconomyObject(uint32_t id = 0)
{
    GameObjectPtr object(NewGameObject(u"bare", u"none"));
    object->id = id;
    return object;
}

template <typename T> void SetVariable(GameObject& object, std::string_view name, const T& value)
{
    const HashKey key = HashKeyCache::LookupOrAdd(name);
    if (!object.HasVariable<T>(key))
    {
        object.AddVariable<T>(name, value);
    }
    object.GetVariable<T>(key) = value;
}

// Writes a save document with write, then reads it back into a fresh document for read.
inline void RoundTrip(const std::function<void(XMLDocument&)>& write,
                      const std::function<void(XMLDocument&)>& read)
{
    TempFolder folder;
    const WString path = folder.Wide("park.sav");
    {
        XMLDocument out;
        ASSERT_TRUE(out.Open(path, XMLDocument::kCreate));
        write(out);
        ASSERT_TRUE(out.Close());
    }
    XMLDocument in;
    ASSERT_TRUE(in.Open(path, XMLDocument::kRead));
    read(in);
}

inline void RoundTrip(LocationSection& saved, LocationSection& loaded, bool expectLoad = true)
{
    RoundTrip(
        [&saved](XMLDocument& out) { EXPECT_TRUE(saved.Save(out)); },
        [&loaded, expectLoad](XMLDocument& in) { EXPECT_EQ(loaded.Load(in, 0), expectLoad); });
}
