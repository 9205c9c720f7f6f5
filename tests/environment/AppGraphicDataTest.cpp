/*
 * Writes small models, sequences and a texture into a cast folder, loads them through the registry
 * and checks the result: path interpolators for some sequence codes, hidden ride nodes and a white
 * ambient colour. The files are written first, then the folder is scanned and the graphic data
 * initialized, and only then are resources loaded by folder and name. The registry is emptied
 * after each test, and also between the two cases of the animation test.
 */
#include "environment/AppGraphicData.h"

#include "engine/animation/NiAnimationLibrary.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "graphicobjects/CastFolder.h"
#include "support/MovingSequence.h"

#include <gtest/gtest.h>

namespace {

// A sequence of the animation code that moves the named node from x 0 to x 2
// over one second, as a KF file's bytes.
std::string MovingSequence(int32_t code, const char* node)
{
    // The sequence is named "seq" plus its code, such as "seq404", and the KFM line that
    // WriteActor builds has to repeat that name.
    NiRefPtr<NiControllerSequence> sequence =
        MakeMovingSequence(("seq" + std::to_string(code)).c_str(), node);
    NiSceneStream stream;
    stream.AddRoot(sequence);
    std::unique_ptr<char[]> data;
    uint32_t size = 0;
    EXPECT_TRUE(stream.SaveToBuffer(data, size));
    // The size is passed along because the binary data can hold zero bytes, at which a string
    // built from the pointer alone would end.
    return std::string(data.get(), size);
}

class AppGraphicDataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        NiMainLibrary::Startup();
        NiAnimationLibrary::Startup();
    }
    void TearDown() override { m_kCast.Registry().Clear(); }

    // An actor "people/guest" whose model is Root > (base?, seat > ride > hook)
    // and whose sequences 404, 450 and 3 move the named node.
    void WriteActor(bool withBase, const char* movedNode)
    {
        NiRefPtr<NiNode> root = new NiNode;
        root->SetName("Root");
        if (withBase)
        {
            NiRefPtr<NiNode> base = new NiNode;
            base->SetName("base");
            root->AttachChild(base);
        }
        NiRefPtr<NiNode> seat = new NiNode;
        seat->SetName("seat");
        NiRefPtr<NiNode> ride = new NiNode;
        ride->SetName("ride");
        // The inner node bears the same name as its parent, so a search that went on below the
        // first match would hide this one too.
        NiRefPtr<NiNode> hook = new NiNode;
        hook->SetName("ride");
        ride->AttachChild(hook);
        seat->AttachChild(ride);
        root->AttachChild(seat);
        m_kCast.WriteModel("people/guest.nif", root);
        std::string kfm = ";Radavado KFM File Version 1.0\nMODEL#guest.nif#Root\n";
        for (const int32_t code : {404, 450, 3})
        {
            const std::string file = "s" + std::to_string(code) + ".kf";
            m_kCast.WriteFile("people/" + file, MovingSequence(code, movedNode));
            // Code 404 gives the line "ANIMATION#EVENTCODE 404#seq404#s404.kf#INDEX 0".
            kfm += "ANIMATION#EVENTCODE " + std::to_string(code) + "#seq" + std::to_string(code) +
                   "#" + file + "#INDEX 0\n";
        }
        m_kCast.WriteFile("people/guest.kfm", kfm);
        m_kCast.Scan();
        APPGRAPHICDATA().Initialize();
        // A failing ASSERT returns from this helper only; the calling test runs on, which is why
        // it checks the root for null itself.
        ASSERT_TRUE(m_kCast.Registry().LoadResource(u"people", u"guest", false));
    }

    CastFolder m_kCast;
};

} // namespace

TEST_F(AppGraphicDataTest, AnimationsGetPathsForTheCarryingCodesAndRideNodesAreHidden)
{
    struct Case
    {
        bool withBase;
        const char* movedNode;
    };
    // With a "base" node the paths follow it; without one they follow "Root".
    for (const Case& c : {Case{true, "base"}, Case{false, "Root"}})
    {
        WriteActor(c.withBase, c.movedNode);
        GraphicData& data = m_kCast.Registry();
        EXPECT_NE(data.GetPathInterpolator(u"people", u"guest", 404), nullptr) << c.movedNode;
        EXPECT_NE(data.GetPathInterpolator(u"people", u"guest", 450), nullptr) << c.movedNode;
        // Code 3 carries the actor nowhere: its sequence keeps its motion.
        EXPECT_EQ(data.GetPathInterpolator(u"people", u"guest", 3), nullptr) << c.movedNode;

        NiNode* root = data.LookupEntry(u"people", u"guest")->GetRoot();
        ASSERT_NE(root, nullptr);
        NiAVObject* ride = root->FindChildByName("ride");
        ASSERT_NE(ride, nullptr);
        EXPECT_TRUE(ride->GetAppCulled());
        // Below a hidden "ride" nothing is searched.
        NiAVObject* hook = static_cast<NiNode*>(ride)->GetAt(0);
        EXPECT_FALSE(hook->GetAppCulled());
        EXPECT_FALSE(root->GetAppCulled());
        // Both cases load the same folder and name, so the entry of the first has to go before the
        // second can be read from the rewritten files.
        data.Clear();
    }
}

TEST_F(AppGraphicDataTest, ModelsGetAWhiteAmbientMaterial)
{
    NiRefPtr<NiNode> lit = new NiNode;
    NiRefPtr<NiMaterialProperty> material = new NiMaterialProperty;
    lit->AttachProperty(material);
    m_kCast.WriteModel("objects/lit.nif", lit);
    m_kCast.WriteModel("objects/plain.nif", NiRefPtr<NiNode>(new NiNode));
    m_kCast.WriteTexture("objects/bark.tga");
    m_kCast.Scan();
    APPGRAPHICDATA().Initialize();
    GraphicData& data = m_kCast.Registry();
    // "bark" is a texture without a scene root, so its successful load is all that is checked.
    for (const char16_t* name : {u"lit", u"plain", u"bark"})
    {
        ASSERT_TRUE(data.LoadResource(u"objects", name, false));
    }

    auto* loaded = static_cast<NiMaterialProperty*>(
        data.LookupEntry(u"objects", u"lit")->GetRoot()->GetProperty(NiProperty::MATERIAL));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetAmbientColor(), NiColor(1.0f, 1.0f, 1.0f));
    // The source material is still held here and gives the starting revision; one more means the
    // loaded one was marked as changed once.
    EXPECT_EQ(loaded->GetRevisionID(), material->GetRevisionID() + 1);
    // A model that came without a material is not given one; only an existing material is
    // whitened.
    EXPECT_EQ(data.LookupEntry(u"objects", u"plain")->GetRoot()->GetProperty(NiProperty::MATERIAL),
              nullptr);
}
