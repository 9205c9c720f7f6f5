/*
 * Tests ApplyMorphState, which derives an object's dimension, distances, scale, cast and textures
 * from its variables, and the bounding sphere that follows from the dimension. The object of the
 * fixture starts with a zero dimension, a translation and neutral scales, and each test adds the
 * arrays or sizes that it needs. Distances come from a file found through a static init selection,
 * so the fixture sets the selection up before a test and clears it afterwards. The return value
 * tells whether the call changed something.
 */
#include "core/StringConvert.h"
#include "core/files/FileIndex.h"
#include "engine/main/math/NiMath.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPtr.h"
#include "objects/Keywords.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
class GraphicVariant : public ::testing::Test
{
protected:
    GraphicVariant()
    {
        UseInitFolder("init");
        object = NewGameObject(u"bench", u"decoration");
        object->AddVariable<NiPoint3>("dimension", NiPoint3());
        object->AddVariable<NiPoint3>("translation", NiPoint3(10.0f, 20.0f, 30.0f));
        object->AddVariable<float>("scale", 1.0f);
        object->AddVariable<float>("timescale", 1.0f);
        object->AddVariable<String>("cast", "bench");
    }
    ~GraphicVariant() override
    {
        // The static selection points at a member of this fixture, so it must be cleared before
        // that member is destroyed.
        GameObject::SetInitSelection(nullptr);
        GameObject::ResetDistanceFile();
    }

    void UseInitFolder(const char* name)
    {
        m_folders.m_roots = {NarrowToWide(std::string(TOLVENAR_TEST_DATA "/") + name)};
        m_folders.Rebuild();
        GameObject::SetInitSelection(&m_folders);
        // The distance file is remembered between calls, so it is reset whenever the folder
        // changes; otherwise a test could work with the previous folder's values.
        GameObject::ResetDistanceFile();
    }

    // A reference is returned, so tests can also change a variable through it between two calls.
    template <typename T> T& Var(HashKey key) { return object->GetVariable<T>(key); }

    GameObjectPtr object;
    FileIndex m_folders;
};
} // namespace

TEST_F(GraphicVariant, SizeGivesDimensionAndDistancesFromTheFile)
{
    // Half of each side becomes the dimension: 2, 4, 6 give 1, 2, 3, and their product is the 6
    // used for the distances.
    object->AddVariable<NiPoint3>("size", NiPoint3(2.0f, 4.0f, 6.0f));
    EXPECT_TRUE(object->ApplyMorphState());
    EXPECT_EQ(Var<NiPoint3>(DIMENSION), NiPoint3(1.0f, 2.0f, 3.0f));
    // V = 6, exponent 1 - 2/4.
    EXPECT_FLOAT_EQ(object->nearDistance, static_cast<float>(10.0 * std::sqrt(6.0)));
    EXPECT_FLOAT_EQ(object->farDistance, static_cast<float>(20.0 * std::sqrt(6.0)));
    EXPECT_FLOAT_EQ(object->hideDistance, static_cast<float>(40.0 * std::sqrt(6.0)));
    EXPECT_EQ(object->shadowCullDistance, 0.0f); // no factor in the file
    // The radius is the length of the half sides, 1 + 4 + 9 = 14 under the root. The expected
    // value uses NiTableSqrt because the comparison is exact.
    EXPECT_EQ(object->boundRadius, NiTableSqrt(14.0f));
    // The centre is the translation raised by half the height, 30 + 3 = 33.
    EXPECT_EQ(object->boundCenter, NiPoint3(10.0f, 20.0f, 33.0f));
    // Nothing changed: no change reported.
    EXPECT_FALSE(object->ApplyMorphState());
}

TEST_F(GraphicVariant, OwnDistancesWinAndShowDistanceSetsTheMode)
{
    object->AddVariable<NiPoint3>("size", NiPoint3(2.0f, 4.0f, 6.0f));
    object->AddVariable<float>("neardistance", 5.0f);
    object->AddVariable<float>("showdistance", 0.0f);
    object->ApplyMorphState();
    // The object's own near distance replaces the value from the file, which would be about 24.5
    // for this size.
    EXPECT_EQ(object->nearDistance, 5.0f);
    // A show distance of 0 selects mode 2 and the 25 set below selects mode 1, so a zero is not
    // the same as a missing variable.
    EXPECT_EQ(object->showDistanceMode, 2);
    EXPECT_EQ(object->showDistance, 0.0f);
    Var<float>(SHOWDISTANCE) = 25.0f;
    object->ApplyMorphState();
    EXPECT_EQ(object->showDistanceMode, 1);
    EXPECT_EQ(object->showDistance, 25.0f);
}

TEST_F(GraphicVariant, VariantIsTheLastEqualEntryAndPicksEveryArray)
{
    object->AddVariable<String>("morphstate", "winter");
    object->AddVariable<float>("morphscale", 2.0f);
    // The entries at index 1 and 2 both equal "winter" and the later one wins, so index 2 is used
    // for the arrays that follow.
    object->AddVariable<STDvector<String>>("graphicarray", {"summer", "winter", "winter"});
    object->AddVariable<STDvector<String>>("graphiccast", {"a", "b", "c"});
    object->AddVariable<STDvector<float>>("graphicsizex", {1.0f, 2.0f, 4.0f});
    object->AddVariable<STDvector<float>>("graphicscale", {1.0f, 1.0f, 3.0f});
    object->AddVariable<STDvector<float>>("graphictimescale", {1.0f}); // shorter than the index
    object->AddVariable<STDvector<String>>("graphictexture", {"t0", "t1", "t2"});
    EXPECT_TRUE(object->ApplyMorphState());
    EXPECT_EQ(Var<String>(CAST), "c");
    // The entry of the size array goes into the dimension as it is, 4 and not its half, unlike the
    // "size" variable.
    EXPECT_EQ(Var<NiPoint3>(DIMENSION), NiPoint3(4.0f, 0.0f, 0.0f));
    // The variant's scale of 3 is multiplied by the morph scale of 2.
    EXPECT_EQ(Var<float>(SCALE), 6.0f);
    EXPECT_EQ(Var<float>(TIMESCALE), 1.0f);
    EXPECT_EQ(Var<String>(DEFAULTTEXTURE), "t2");
    // The chosen texture becomes the sole entry of the list, which is why the texture index is 0
    // and not the variant's 2.
    EXPECT_EQ(Var<STDvector<String>>(TEXTURELIST), STDvector<String>{"t2"});
    EXPECT_EQ(Var<int32_t>(TEXTUREINDEX), 0);
}

TEST_F(GraphicVariant, MissingMorphStateMatchesAnEmptyEntry)
{
    object->AddVariable<STDvector<String>>("graphicarray", {"summer", ""});
    object->AddVariable<STDvector<String>>("graphiccast", {"bench", "bare"});
    EXPECT_TRUE(object->ApplyMorphState());
    EXPECT_EQ(Var<String>(CAST), "bare");
}

TEST_F(GraphicVariant, CastEqualToTheVariantIsNoChange)
{
    // The entry at index 0 is used although there is no "graphicarray". It equals the current
    // cast, so no change is reported.
    object->AddVariable<STDvector<String>>("graphiccast", {"bench"});
    EXPECT_FALSE(object->ApplyMorphState());
    // The added size changes the dimension, which counts as a change even though the cast stays
    // the same.
    object->AddVariable<NiPoint3>("size", NiPoint3(2.0f, 2.0f, 2.0f));
    EXPECT_TRUE(object->ApplyMorphState());
}

TEST_F(GraphicVariant, TexturePagesAreDrawnAndEmptyPageCountsAreLeftAlone)
{
    object->AddVariable<STDvector<int32_t>>("graphictexpagecount", {3});
    object->ApplyMorphState();
    const String& texture = Var<String>(DEFAULTTEXTURE);
    // The texture is the cast name followed by a page digit. Three pages allow 0 to 2, so the test
    // checks a range instead of one value.
    ASSERT_EQ(texture.size(), 6u);
    EXPECT_EQ(texture.substr(0, 5), "bench");
    EXPECT_GE(texture[5], '0');
    EXPECT_LE(texture[5], '2');
    EXPECT_EQ(Var<STDvector<String>>(TEXTURELIST).size(), 1u);

    for (const int32_t pages : {0, -1})
    {
        // A new object is used for each count, so a texture set in one round cannot be found in
        // the next.
        GameObjectPtr other = NewGameObject(u"bench", u"decoration");
        other->AddVariable<String>("cast", "bench");
        other->AddVariable<STDvector<int32_t>>("graphictexpagecount", {pages});
        other->ApplyMorphState();
        EXPECT_FALSE(other->HasVariable<String>(DEFAULTTEXTURE)) << pages;
    }
}

TEST_F(GraphicVariant, UnusableScaleFactorLeavesTheDistances)
{
    UseInitFolder("zerofactor");
    object->nearDistance = 7.0f;
    object->AddVariable<NiPoint3>("size", NiPoint3(2.0f, 4.0f, 6.0f));
    // The new dimension still counts as a change, even though the distances could not be worked
    // out.
    EXPECT_TRUE(object->ApplyMorphState());
    EXPECT_EQ(object->nearDistance, 7.0f);
}

TEST_F(GraphicVariant, MissingDistanceFileIsTriedOncePerPath)
{
    UseInitFolder("records"); // holds no distance file
    CapturedLog log;
    // Two objects need the file and both calls succeed, but the console receives one message, so
    // the failed load is not repeated.
    for (float size : {2.0f, 3.0f})
    {
        GameObjectPtr other = NewGameObject(u"bench", u"decoration");
        other->AddVariable<NiPoint3>("dimension", NiPoint3());
        other->AddVariable<NiPoint3>("size", NiPoint3(size, size, size));
        other->AddVariable<float>("neardistance", 3.0f);
        EXPECT_TRUE(other->ApplyMorphState());
        EXPECT_EQ(other->nearDistance, 3.0f); // own distances still apply
    }
    EXPECT_EQ(log.console.size(), 1u);
}

TEST_F(GraphicVariant, WithoutInitSelectionTheCallStopsAfterTheDimension)
{
    GameObject::SetInitSelection(nullptr);
    object->AddVariable<NiPoint3>("size", NiPoint3(2.0f, 2.0f, 2.0f));
    object->AddVariable<STDvector<float>>("graphicscale", {5.0f});
    // The result is false even though the dimension has been set by then, so it does not prove
    // that the object is untouched. The scale array has not been applied.
    EXPECT_FALSE(object->ApplyMorphState());
    EXPECT_EQ(Var<NiPoint3>(DIMENSION), NiPoint3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Var<float>(SCALE), 1.0f);
}

TEST_F(GraphicVariant, ZeroDimensionGivesZeroRadius)
{
    // With no height the centre is not raised, so it equals the translation.
    object->UpdateBoundingSphere();
    EXPECT_EQ(object->boundRadius, 0.0f);
    EXPECT_EQ(object->boundCenter, NiPoint3(10.0f, 20.0f, 30.0f));
}
