/*
 * Feeds a LightSystem with lamp objects and checks the lights, cached values and return values
 * that come out. A test builds a lamp with the shared helper, adds or changes the variables that
 * matter to it, hands it to AddLight and then looks the light up by id or as the master. Ordinary
 * lamps are registered in the global object manager, and Update drops a light whose object is no
 * longer there, so the fixture empties the manager after each test. Default angles go in as
 * degrees and come out as radians in the lamp's own rotation.
 */
#include "graphics/scene/LightSystem.h"
#include "core/xml/XMLDocument.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/lights/NiAmbientLight.h"
#include "engine/main/scene/lights/NiDirectionalLight.h"
#include "engine/main/scene/lights/NiPointLight.h"
#include "engine/main/scene/lights/NiSpotLight.h"
#include "objects/GameObjectManager.h"
#include "objects/variables/HashKeyCache.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr float kPi = 3.14159265f;

class LightSystemTest : public testing::Test
{
protected:
    // The manager is global and would carry lamps into the next test. This body runs before the
    // members are destroyed, so m_kLights still exists while its objects go.
    ~LightSystemTest() override { GAMEOBJECTMANAGER().RemoveAllObjects(); }

    // A lamp of the record; registered under its id unless it is the master.
    static GameObjectPtr MakeLamp(const WString& record, uint32_t id)
    {
        // Carries no rotation, attenuation or spotangle: as built here, a lamp becomes an ambient
        // light. Tests add those variables to get another kind. The colour values all differ, so a
        // swapped channel or colour shows up.
        GameObjectPtr object = new GameObject(record, u"light");
        object->id = id;
        object->AddVariable<bool>("light", true);
        object->AddVariable<NiPoint3>("translation", NiPoint3(1.0f, 2.0f, 3.0f));
        object->AddVariable<NiPoint3>("ambient", NiPoint3(0.1f, 0.2f, 0.3f));
        object->AddVariable<NiPoint3>("diffuse", NiPoint3(0.4f, 0.5f, 0.6f));
        object->AddVariable<NiPoint3>("specular", NiPoint3(0.7f, 0.8f, 0.9f));
        object->AddVariable<float>("dimmer", 0.75f);
        object->AddVariable<float>("defaultdirection", 0.0f);
        object->AddVariable<float>("defaultpitch", 0.0f);
        // An object with id 0 stays out of the manager, so RemoveObject and RemoveAllObjects do
        // not concern it.
        if (id != 0)
        {
            GAMEOBJECTMANAGER().AddObject(object);
        }
        return object;
    }

    static HashKey Key(const char* name) { return HashKeyCache::LookupOrAdd(name); }

    CapturedLog m_kLog;
    LightSystem m_kLights;
};
} // namespace

TEST_F(LightSystemTest, TheVariablesChooseTheKindOfLight)
{
    struct Case
    {
        const char* variables;
        const NiClassRecord* kind;
    };
    // Each letter stands for one variable: r for rotation, a for attenuation, s for spotangle. A
    // spot angle decides for a spot light whatever else is there, as "ras" shows; without it,
    // attenuation alone gives a point light and rotation alone a directional one.
    const Case cases[] = {{"", &NiAmbientLight::ms_kClassRecord},
                          {"r", &NiDirectionalLight::ms_kClassRecord},
                          {"a", &NiPointLight::ms_kClassRecord},
                          {"rs", &NiSpotLight::ms_kClassRecord},
                          {"ras", &NiSpotLight::ms_kClassRecord}};
    // Incremented before use, so the five cases get ids 21 to 25. The "a" case is the third and
    // gets 23, the id looked up after the loop; reordering the table would break that lookup.
    uint32_t id = 20;
    for (const Case& c : cases)
    {
        GameObjectPtr lamp = MakeLamp(u"lamp", ++id);
        const std::string variables = c.variables;
        if (variables.find('r') != std::string::npos)
        {
            lamp->AddVariable<NiPoint3>("rotation", NiPoint3());
        }
        if (variables.find('a') != std::string::npos)
        {
            lamp->AddVariable<NiPoint3>("attenuation", NiPoint3(1.0f, 2.0f, 3.0f));
        }
        if (variables.find('s') != std::string::npos)
        {
            lamp->AddVariable<float>("spotangle", 30.0f);
        }
        ASSERT_TRUE(m_kLights.AddLight(lamp)) << c.variables;
        NiLight* light = m_kLights.GetLight(id);
        ASSERT_NE(light, nullptr) << c.variables;
        // Comparing class records asks for the exact class. A dynamic cast to NiPointLight would
        // also accept a spot light, which derives from it.
        EXPECT_EQ(light->GetClassRecord(), c.kind) << c.variables;
        EXPECT_TRUE(light->GetSwitch());
        // AddLight writes into the object's own variable: the z of 3 given by MakeLamp has become
        // 100000.
        EXPECT_FLOAT_EQ(lamp->GetVariable<NiPoint3>(Key("translation")).z, 100000.0f);
    }
    auto* point = NiDynamicCast<NiPointLight>(m_kLights.GetLight(23));
    ASSERT_NE(point, nullptr);
    // The z of the attenuation (1, 2, 3) is the quadratic term.
    EXPECT_FLOAT_EQ(point->GetQuadraticAttenuation(), 3.0f);

    GameObjectPtr dark = MakeLamp(u"lamp", 40);
    dark->GetVariable<bool>(Key("light")) = false;
    EXPECT_FALSE(m_kLights.AddLight(dark));
    EXPECT_EQ(m_kLights.GetLight(40), nullptr);
}

TEST_F(LightSystemTest, DefaultAnglesAreWrappedIntoOneTurn)
{
    struct Case
    {
        float degrees;
        float radians;
    };
    // -90 degrees is 270 within one turn, or 1.5 pi, and 450 is 90, or 0.5 pi. An angle that is
    // not finite counts as 0.
    const Case cases[] = {{-90.0f, 1.5f * kPi},
                          {450.0f, 0.5f * kPi},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                          {std::numeric_limits<float>::infinity(), 0.0f}};
    for (const Case& c : cases)
    {
        // Id 30 comes back on every pass, which is why the manager is emptied at the end of the
        // loop.
        GameObjectPtr lamp = MakeLamp(u"lamp", 30);
        lamp->AddVariable<NiPoint3>("rotation", NiPoint3());
        lamp->GetVariable<float>(Key("defaultdirection")) = c.degrees;
        // The pitch gets the opposite sign, so both directions of wrapping run in each finite
        // case: with 450 the pitch is -450, which wraps to 270. It lands in rotation.y, the
        // direction in rotation.z.
        lamp->GetVariable<float>(Key("defaultpitch")) = -c.degrees;
        ASSERT_TRUE(m_kLights.AddLight(lamp));
        const NiPoint3 rotation = lamp->GetVariable<NiPoint3>(Key("rotation"));
        EXPECT_NEAR(rotation.z, c.radians, 1e-5f) << c.degrees;
        EXPECT_GE(rotation.y, 0.0f) << c.degrees;
        // The range is half open: a full turn has to come out as 0, not as 2 pi.
        EXPECT_LT(rotation.y, 2.0f * kPi) << c.degrees;
        GAMEOBJECTMANAGER().RemoveAllObjects();
    }
    // A huge angle ends in one step and stays inside the turn.
    GameObjectPtr lamp = MakeLamp(u"lamp", 31);
    lamp->AddVariable<NiPoint3>("rotation", NiPoint3());
    // Neighbouring floats near 1e30 lie about 7.6e22 apart, so taking 360 away leaves the value
    // unchanged and a loop doing so would never end. The exact result means nothing here, hence
    // only the range is checked.
    lamp->GetVariable<float>(Key("defaultdirection")) = 1e30f;
    ASSERT_TRUE(m_kLights.AddLight(lamp));
    const float z = lamp->GetVariable<NiPoint3>(Key("rotation")).z;
    EXPECT_GE(z, 0.0f);
    EXPECT_LT(z, 2.0f * kPi);
}

TEST_F(LightSystemTest, TheMasterLightFillsTheCache)
{
    GameObjectPtr master = MakeLamp(u"master", 0);
    master->AddVariable<NiPoint3>("rotation", NiPoint3());
    master->GetVariable<float>(Key("defaultdirection")) = 90.0f;
    ASSERT_TRUE(m_kLights.AddLight(master));
    ASSERT_NE(m_kLights.GetMasterLight(), nullptr);
    EXPECT_EQ(m_kLights.GetMasterKind(), LightSystem::MASTER_DIRECTIONAL);
    EXPECT_FLOAT_EQ(m_kLights.GetDimmer(), 0.75f);
    EXPECT_EQ(m_kLights.GetColorSet(0).specular, NiColor(0.7f, 0.8f, 0.9f));
    EXPECT_NEAR(m_kLights.GetSunDirection().Length(), 1.0f, 1e-5f);
    // A quarter turn about z puts the direction on the y axis; fabs leaves open which way it
    // points.
    EXPECT_NEAR(std::fabs(m_kLights.GetSunDirection().y), 1.0f, 1e-5f);
    EXPECT_EQ(m_kLights.GetMasterTranslation(), NiPoint3(1.0f, 2.0f, 100000.0f));

    // A second master replaces the first.
    NiRefPtr<NiLight> first = m_kLights.GetMasterLight();
    GameObjectPtr spot = MakeLamp(u"master", 0);
    // The spot angle is enough by itself; this master has no rotation.
    spot->AddVariable<float>("spotangle", 20.0f);
    ASSERT_TRUE(m_kLights.AddLight(spot));
    // Because first still holds the old light, its address cannot be reused for the new one, and
    // the comparison is sound.
    EXPECT_NE(m_kLights.GetMasterLight(), first.Get());
    EXPECT_EQ(m_kLights.GetMasterKind(), LightSystem::MASTER_SPOT);
    // A count of 1 is the reference held here, so the light system has let go of the replaced
    // light.
    EXPECT_EQ(first->GetRefCount(), 1u);
}

TEST_F(LightSystemTest, UnderWaterTheSunShowsTheWaterColourButTheCacheKeepsTheObjects)
{
    GameObjectPtr master = MakeLamp(u"master", 0);
    ASSERT_TRUE(m_kLights.AddLight(master));
    GameObjectPtr lamp = MakeLamp(u"lamp", 9);
    ASSERT_TRUE(m_kLights.AddLight(lamp));
    const NiColor water(0.0f, 0.3f, 0.4f);
    // Only ambient and diffuse of the water set are filled. The sun's specular is checked further
    // down against the object's own value.
    m_kLights.GetColorSet(LightSystem::kUnderwaterColors).ambient = water;
    m_kLights.GetColorSet(LightSystem::kUnderwaterColors).diffuse = water;
    m_kLights.SetActiveColorSet(LightSystem::kUnderwaterColors);
    m_kLights.ApplyLightSettings(master);
    m_kLights.ApplyLightSettings(lamp);

    // The pointer is read again after the second ApplyLightSettings, so applying settings has to
    // change the light in place.
    NiLight* sun = m_kLights.GetMasterLight();
    EXPECT_EQ(sun->GetAmbientColor(), water);
    EXPECT_EQ(sun->GetDiffuseColor(), water);
    EXPECT_EQ(sun->GetSpecularColor(), NiColor(0.7f, 0.8f, 0.9f));
    EXPECT_EQ(m_kLights.GetColorSet(0).ambient, NiColor(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(m_kLights.GetColorSet(0).diffuse, NiColor(0.4f, 0.5f, 0.6f));
    // Only the sun goes under water.
    EXPECT_EQ(m_kLights.GetLight(9)->GetAmbientColor(), NiColor(0.1f, 0.2f, 0.3f));

    m_kLights.SetActiveColorSet(LightSystem::kObjectColors);
    m_kLights.ApplyLightSettings(master);
    EXPECT_EQ(sun->GetAmbientColor(), NiColor(0.1f, 0.2f, 0.3f));
}

TEST_F(LightSystemTest, UpdateDropsLightsOfVanishedObjectsAndNodesReachEveryLight)
{
    ASSERT_TRUE(m_kLights.AddLight(MakeLamp(u"master", 0)));
    ASSERT_TRUE(m_kLights.AddLight(MakeLamp(u"lamp", 11)));
    ASSERT_TRUE(m_kLights.AddLight(MakeLamp(u"lamp", 12)));
    NiNodePtr node = new NiNode;
    EXPECT_TRUE(m_kLights.AttachAffectedNode(node));
    EXPECT_FALSE(m_kLights.AttachAffectedNode(nullptr));
    // The node must have reached the master as well as the lamps found by id.
    for (NiLight* light :
         {m_kLights.GetMasterLight(), m_kLights.GetLight(11), m_kLights.GetLight(12)})
    {
        EXPECT_EQ(light->GetAffectedNodeList().GetSize(), 1u);
    }
    EXPECT_TRUE(m_kLights.DetachAffectedNode(node));
    EXPECT_EQ(m_kLights.GetLight(11)->GetAffectedNodeList().GetSize(), 0u);

    // Removing the object leaves its light alone until the next Update. Lamp 12 is still
    // registered and keeps its light.
    GAMEOBJECTMANAGER().RemoveObject(11);
    EXPECT_NE(m_kLights.GetLight(11), nullptr);
    m_kLights.Update();
    EXPECT_EQ(m_kLights.GetLight(11), nullptr);
    EXPECT_NE(m_kLights.GetLight(12), nullptr);
}

TEST_F(LightSystemTest, ASaveWithoutLightsResetsTheShadowFactor)
{
    TempFolder folder;
    folder.Write("with.xml", "<save>\n <lights>\n  <shadowfactor.f>0.25</shadowfactor.f>\n"
                             " </lights>\n</save>\n");
    folder.Write("without.xml", "<save>\n <other.f>1</other.f>\n</save>\n");
    XMLDocument document;
    ASSERT_TRUE(document.Open(folder.Wide("with.xml"), XMLDocument::kRead));
    ASSERT_TRUE(document.OpenTag("save"));
    EXPECT_TRUE(m_kLights.Load(document));
    EXPECT_FLOAT_EQ(m_kLights.GetShadowFactor(), 0.25f);

    // The same light system still holds 0.25 from the first document, so the 0 below is a real
    // reset and not the starting value. A save without lights still loads with true.
    ASSERT_TRUE(document.Open(folder.Wide("without.xml"), XMLDocument::kRead));
    ASSERT_TRUE(document.OpenTag("save"));
    EXPECT_TRUE(m_kLights.Load(document));
    EXPECT_FLOAT_EQ(m_kLights.GetShadowFactor(), 0.0f);
}
