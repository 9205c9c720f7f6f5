/*
 * Checks the small helpers for path splitting, type names, value text and object lookup by
 * comparing their results with literal expectations. The path, name and text tests keep no state
 * between them. The lookup test works on the shared object manager, so it registers its own object
 * and takes it out again at the end.
 */
#include "objects/GameObjectManager.h"
#include "parkdata/ObjectLookup.h"
#include "parkdata/PathNames.h"
#include "parkdata/ValueText.h"

#include <gtest/gtest.h>

#include <string>

TEST(PathNames, ExtractFileNameAndPathSplitAtTheLastBackslashOnly)
{
    struct Case
    {
        std::u16string path;
        std::u16string name;
        std::u16string folder;
    };
    // The separator itself lands in neither part. A leading backslash, as in "\root", gives the
    // same empty folder as a path with no backslash, and a forward slash doesn't split.
    const Case cases[] = {{u"a\\b\\c.ini", u"c.ini", u"a\\b"},
                          {u"a\\b\\", u"", u"a\\b"},
                          {u"c.ini", u"c.ini", u""},
                          {u"a/b", u"a/b", u""},
                          {u"\\root", u"root", u""}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(ExtractFileName(c.path), WString(c.name));
        EXPECT_EQ(ExtractFilePath(c.path), WString(c.folder));
    }
}

TEST(PathNames, ConvertSlashesToBackslashesTurnsEverySlash)
{
    // Slashes are replaced one for one: the doubled slash stays doubled and the existing backslash
    // is kept.
    WString path = u"data/fence//wood\\a.ini";
    ConvertSlashesToBackslashes(path);
    EXPECT_EQ(path, WString(u"data\\fence\\\\wood\\a.ini"));
}

TEST(ValueText, DataTypeNamesOfTheValueTypes)
{
    EXPECT_EQ(GetDataTypeName<int32_t>(), "long");
    EXPECT_EQ(GetDataTypeName<int16_t>(), "short");
    EXPECT_EQ(GetDataTypeName<int8_t>(), "char");
    EXPECT_EQ(GetDataTypeName<uint32_t>(), "ulong");
    EXPECT_EQ(GetDataTypeName<uint16_t>(), "ushort");
    EXPECT_EQ(GetDataTypeName<uint8_t>(), "uchar");
    EXPECT_EQ(GetDataTypeName<float>(), "float");
    EXPECT_EQ(GetDataTypeName<double>(), "double");
    EXPECT_EQ(GetDataTypeName<String>(), "string");
    EXPECT_EQ(GetDataTypeName<WString>(), "wstring");
    EXPECT_EQ(GetDataTypeName<bool>(), "bool");
    EXPECT_EQ(GetDataTypeName<NiPoint3>(), "vec3float");
    EXPECT_EQ(GetDataTypeName<NiColor>(), "color3");
    EXPECT_EQ(GetDataTypeName<NiColorA>(), "color4");
    EXPECT_EQ(GetDataTypeName<STDvector<int32_t>>(), "long_vector");
    EXPECT_EQ(GetDataTypeName<STDvector<uint8_t>>(), "uchar_vector");
    EXPECT_EQ(GetDataTypeName<STDvector<WString>>(), "wstring_vector");
    EXPECT_EQ(GetDataTypeName<STDvector<bool>>(), "bool_vector");
    // Types no data file declares never match a declared name.
    for (const String& name : {GetDataTypeName<int64_t>(), GetDataTypeName<cPosition>(),
                               GetDataTypeName<STDvector<int64_t>>()})
    {
        EXPECT_NE(name, "long");
        EXPECT_EQ(name.find("_vector"), String::npos);
    }
}

TEST(ValueText, PointIsWrittenAsThreeNumbersWithoutSpaces)
{
    EXPECT_EQ(ToString(NiPoint3(1.5f, 2.0f, -3.25f)), "1.5,2,-3.25");
    // Six significant digits are kept, so 1234567 becomes 1.23457e+06 and reads back as 1234570.
    EXPECT_EQ(ToString(NiPoint3(0.1f, 1234567.0f, 0.0f)), "0.1,1.23457e+06,0");
}

TEST(ObjectLookup, FindObjectPointerLeavesTheCountAndMissesUntouched)
{
    GameObjectPtr object(NewGameObject(u"bare", u"none"));
    object->id = 0xFFFFD900;
    ASSERT_TRUE(GAMEOBJECTMANAGER().AddObject(object));
    // Taken after registration, so only a reference added by the lookup could change it.
    const int32_t count = object->GetRefCount();

    GameObject* found = nullptr;
    EXPECT_TRUE(FindObjectPointer(0xFFFFD900, found));
    EXPECT_EQ(found, object.Get());
    EXPECT_EQ(object->GetRefCount(), count);

    // Starts non-null so that a miss that cleared the output would show.
    GameObject* untouched = object.Get();
    EXPECT_FALSE(FindObjectPointer(0xFFFFD901, untouched));
    EXPECT_EQ(untouched, object.Get());
    GAMEOBJECTMANAGER().RemoveObject(0xFFFFD900);
}
