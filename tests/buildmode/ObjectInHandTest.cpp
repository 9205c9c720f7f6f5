// What taking an object into hand does to it: how high it hangs, and how a fresh object in
// hand and its placed copies are dressed.

#include "BuildModeFixture.h"

#include "objects/Keywords.h"

namespace {

class ObjectInHandTest : public BuildModeFixture
{
protected:
    ObjectInHandTest()
    {
        Record(u"goat", [](GameObject& o) { o.AddVariable<bool>("animal", true); });
        m_fakes.water.depth = 40.0f;
    }
    static float Height(const GameObjectPtr& object)
    {
        return object->GetVariable<NiPoint3>(TRANSLATION).z;
    }
};

TEST_F(ObjectInHandTest, AnAnimalHangsAboveTheWaterWhileInHand)
{
    // Only the animal folder's items are lifted, by the water depth + 100, under the
    // height offset; a fresh item and one taken from the inventory alike.
    struct Case
    {
        const char16_t* record;
        const char16_t* folder;
        bool fromInventory;
        float height;
    };
    const Case cases[] = {
        {u"goat", u"animal", false, 40.0f + 100.0f + 5.0f},
        {u"goat", u"animal", true, 40.0f + 100.0f + 5.0f},
        {u"crate", u"fixture", false, 5.0f},
        {u"crate", u"fixture", true, 5.0f},
    };
    for (const Case& c : cases)
    {
        const std::u16string_view folder(c.folder);
        const std::string name =
            std::string(folder.begin(), folder.end()) + (c.fromInventory ? " item" : "");
        BuildSystemImpl& build = BUILDSYSTEM();
        build.Reset();
        build.SetHeightOffset(5.0f);
        picks.ground = NiPoint3(400.0f, 400.0f, 0.0f);
        if (c.fromInventory)
        {
            const GameObjectPtr item = AppGameObject::CreateObject(
                c.record, c.folder, NiPoint3(800.0f, 800.0f, 0.0f), 0.0f, true, 0, 0, 0);
            ASSERT_TRUE(item) << name;
            ASSERT_TRUE(build.TakeIntoHand(item->id)) << name;
        }
        else
        {
            build.SetBuildFolder(c.folder);
            ASSERT_TRUE(build.StartPlacing(c.record, 0)) << name;
        }
        const GameObjectPtr inHand = Find(build.GetObjectInHand());
        ASSERT_TRUE(inHand) << name;
        EXPECT_FLOAT_EQ(Height(inHand), c.height) << name;
    }
}

} // namespace
