/*
 * Checks how a graphic object takes and returns registry references, reports changes through
 * update bits and its render key, and alters its tree for textures, attachments, shader passes,
 * picking and overlays. A small subclass stands for a model object: its Build clones the
 * registry's model, collects the geometry and chooses a shader. Tests write files, scan them into
 * the registry, load a guest and compare load counts, node pointers and bits before and after a
 * change. Texture requests are applied by Update, while attachments, overrides and visibility act
 * at once. The graphics core and shader creator are shared globals that the fixture installs and
 * removes around a test.
 */
#include "graphicobjects/GraphicObject.h"

#include "CastFolder.h"
#include "FakeGraphicsCore.h"
#include "FixtureTriangle.h"
#include "engine/main/extradata/NiIntegerExtraData.h"
#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/skin/NiSkinData.h"
#include "engine/main/geometry/skin/NiSkinInstance.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiMainLibrary.h"
#include "engine/main/properties/NiAlphaProperty.h"
#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "graphicobjects/PickColorSource.h"
#include "graphicobjects/SceneGraphHelpers.h"
#include "graphicobjects/data/GraphicData.h"
#include "graphicobjects/data/ShaderVariantTable.h"
#include "platform/pathfinding/search/Path.h"
#include "platform/win32/FileSystem.h"
#include "support/NullRenderer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {
// A triangle with a base texture of the given file (none for null) and an
// alpha property that blends or tests.
NiRefPtr<NiTriShape> MakeTexturedTriangle(const char* name, const char* textureFile, bool blends)
{
    NiRefPtr<NiTriShape> shape = MakeFixtureTriangle(name);
    if (textureFile)
    {
        auto* texturing = new NiTexturingProperty;
        texturing->SetFirstArrayRef(NiSourceTexture::Create(textureFile));
        shape->AttachProperty(texturing);
    }
    auto* alpha = new NiAlphaProperty;
    // Blending and testing are set as opposites, so a triangle falls clearly into one of the two
    // groups that passes and translucency treat differently.
    alpha->SetAlphaBlending(blends);
    alpha->SetAlphaTesting(!blends);
    // Starts cleared, so that the translucency test can see the bit being raised.
    alpha->SetNoSorter(false);
    shape->AttachProperty(alpha);
    return shape;
}

NiNodePtr MakeNamedNode(const char* name)
{
    NiNodePtr node = new NiNode;
    node->SetName(name);
    return node;
}

// A garment model: a bone node below the root and the garment node (below
// the bone, or beside it) whose mesh is skinned to the bone.
NiNodePtr BuildGarment(const char* boneName, const char* garmentName, const char* meshName,
                       bool garmentUnderBone)
{
    NiNodePtr root = MakeNamedNode("Root");
    NiNodePtr bone = MakeNamedNode(boneName);
    root->AttachChild(bone);
    NiRefPtr<NiTriShape> mesh = MakeTexturedTriangle(meshName, nullptr, false);
    // The mesh is bound to the bone of its own file. Attaching has to rebind it to a node of the
    // same name in the wearer, which the hat test checks by pointer. The skin data holds one bone
    // entry to match the single bone in the list.
    mesh->SetSkinInstance(new NiSkinInstance(
        new NiSkinData(NiXform(), std::vector<NiSkinData::BoneData>(1)), root, {bone}));
    NiNodePtr garment = MakeNamedNode(garmentName);
    garment->AttachChild(mesh);
    (garmentUnderBone ? bone : root)->AttachChild(garment);
    return root;
}

// clothes/hat: "hat" below "Bip01 Head", its mesh in hide group 5.
NiNodePtr BuildHat()
{
    return BuildGarment("Bip01 Head", "hat", "hat_mesh:5", true);
}

// clothes/tail: "tail" skinned to a bone the guest lacks.
NiNodePtr BuildTail()
{
    return BuildGarment("Bip01 Tail", "tail", "tail_mesh", false);
}

// Builds its tree as a copy of the registry's model and chooses its shader
// from the texture variants, as a model object does.
class ModelGraphicObject : public GraphicObject
{
public:
    using GraphicObject::GraphicObject;

    bool Build(GraphicDataEntry* entry, const WString& parameter) override
    {
        // An entry that has a texture but no model fails here as a missing one does, before the
        // object is changed.
        if (!entry || !entry->GetRoot())
        {
            return false;
        }
        NiCloneContext context;
        // Exact names are needed because heads, hats and hide groups such as "hair:3" are found by
        // name in the copy.
        context.m_eNameCopyMode = NiCloneContext::COPY_EXACT;
        NiObjectPtr copy = entry->GetRoot()->Clone(context);
        // The order counts: the geometry is collected from the root just set, and the shader
        // choice looks at the textures of that geometry.
        SetRoot(NiDynamicCast<NiAVObject>(copy.Get()));
        CollectGeometry();
        SetShaderId(ChooseShaderFromTextures(parameter));
        return true;
    }
};

class GraphicObjectTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { NiMainLibrary::Startup(); }

    void SetUp() override
    {
        InstallGraphicsCore(&m_kCore);
        NiShaderCreator::SetInstance(m_spCreator);
        // Needs the core from the first line, so it comes last.
        BuildShaderVariantTable(m_kCore);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the registry lets go of its models and textures while the creator
        // and the core are still in place. Both globals are reset because they refer to members of
        // the fixture.
        m_kRoot.Registry().Clear();
        NiShaderCreator::SetInstance(nullptr);
        InstallGraphicsCore(nullptr);
    }

    void WriteFile(const std::string& relative, const std::string& bytes)
    {
        m_kRoot.WriteFile(relative, bytes);
    }
    void WriteTexture(const std::string& relative) { m_kRoot.WriteTexture(relative); }
    void WriteModel(const std::string& relative, NiNode* root)
    {
        m_kRoot.WriteModel(relative, root);
    }
    // people/guest: a body that tests alpha, hair of hide group 3 that
    // blends and a head node for attachments; with the textures it names.
    void WriteGuest()
    {
        NiNodePtr root = MakeNamedNode("Root");
        // The one material of the model; it sits on the root, so the material list has a single
        // entry for two triangles.
        root->AttachProperty(new NiMaterialProperty);
        root->AttachChild(MakeTexturedTriangle("body", "skin.tga", false));
        root->AttachChild(MakeTexturedTriangle("hair:3", "skin.tga", true));
        root->AttachChild(MakeNamedNode("Bip01 Head"));
        WriteModel("people/guest.nif", root);
        // The model names skin.tga alone. Red and blue are there for tests that request a texture
        // by name.
        for (const char* texture : {"people/skin.tga", "people/red.tga", "people/blue.tga"})
        {
            WriteTexture(texture);
        }
    }
    void Scan() { m_kRoot.Scan(); }
    uint32_t LoadCount(std::u16string_view cast, std::u16string_view name)
    {
        const GraphicDataEntry* entry = m_kRoot.Registry().LookupEntry(cast, name);
        // A missing entry counts as 0, so a count of 0 does not prove that the entry exists.
        return entry ? entry->GetLoadCount() : 0;
    }
    static NiTexture* BaseTextureOf(const NiAVObject* object)
    {
        // The object has to carry a texturing property with a base map; the guest's triangles do,
        // the hat's mesh does not.
        auto* texturing =
            static_cast<NiTexturingProperty*>(object->GetProperty(NiProperty::TEXTURING));
        return texturing->GetMap(0)->m_spTexture;
    }
    NiTexture* RegistryTexture(std::u16string_view cast, std::u16string_view name)
    {
        return m_kRoot.Registry().LookupEntry(cast, name)->GetTexture();
    }
    // The guest scanned and loaded, with clothes/hat beside it when asked.
    GraphicObjectPtr ScanAndLoadGuest(bool withHat = false)
    {
        WriteGuest();
        if (withHat)
        {
            WriteModel("clothes/hat.nif", BuildHat());
        }
        Scan();
        return LoadGuest();
    }
    GraphicObjectPtr LoadGuest()
    {
        GraphicObjectPtr guest = new ModelGraphicObject(u"people", u"guest");
        // Tests that expect loading to fail construct the object themselves, because this check
        // would report the failure.
        EXPECT_TRUE(guest->Load(u""));
        return guest;
    }

    // Destruction runs in reverse order, so the folder and its registry go before the creator and
    // the core.
    FakeGraphicsCore m_kCore;
    NiRefPtr<BindingShaderCreator> m_spCreator = new BindingShaderCreator;
    CastFolder m_kRoot;
};
} // namespace

TEST_F(GraphicObjectTest, MissingEntryFallsBackToWarningAndLeavesCountsAlone)
{
    WriteTexture("warning.tga");
    Scan();
    GraphicObjectPtr object = new ModelGraphicObject(u"people", u"nobody");
    EXPECT_FALSE(object->Load(u""));
    // A failed load renames the object to the warning entry, here a texture, yet takes no
    // reference: the count stays 0 and the object is not loaded.
    EXPECT_EQ(object->GetCast(), u".");
    EXPECT_EQ(object->GetName(), u"warning");
    EXPECT_EQ(object->GetResourceKind(), 4);
    EXPECT_FALSE(object->IsLoaded());
    EXPECT_EQ(LoadCount(u".", u"warning"), 0u);
}

TEST_F(GraphicObjectTest, LoadThenUnloadGivesEveryReferenceBack)
{
    GraphicObjectPtr guest = ScanAndLoadGuest();
    // The refused second load must not count either. A count of 2 would never return to 0, since
    // Unload succeeds once and gives back one reference.
    EXPECT_FALSE(guest->Load(u"")) << "a second load changes nothing";
    EXPECT_EQ(LoadCount(u"people", u"guest"), 1u);
    EXPECT_EQ(guest->GetGeometryList().size(), 2u);
    EXPECT_EQ(guest->GetMaterialList().size(), 1u);
    EXPECT_EQ(guest->GetShaderId(), 11);

    guest->SetTexture({0, u"red", u"people"}, 2);
    // The request takes its reference in Update. The object now holds two, model and texture, and
    // a single Unload has to return both.
    guest->Update(0.0f, nullptr, false);
    EXPECT_EQ(LoadCount(u"people", u"red"), 1u);
    EXPECT_TRUE(guest->Unload());
    EXPECT_FALSE(guest->Unload());
    EXPECT_EQ(LoadCount(u"people", u"guest"), 0u);
    EXPECT_EQ(LoadCount(u"people", u"red"), 0u);
    EXPECT_EQ(guest->GetRoot(), nullptr);
}

TEST_F(GraphicObjectTest, TranslucencyChangesAlphaBitsAndOpaqueRestoresThem)
{
    GraphicObjectPtr guest = ScanAndLoadGuest();
    ASSERT_EQ(guest->GetAlphaList().size(), 2u);
    ASSERT_EQ(guest->GetPassList().size(), 2u) << "the hair blends, so passes are kept";
    // The flags are noted down, but the property itself is kept by pointer: translucency edits it
    // in place, so later reads through body see the change.
    const NiAlphaProperty* body = guest->GetAlphaList()[0].property;
    const uint16_t bodyFlags = body->GetFlags();
    const uint16_t hairFlags = guest->GetAlphaList()[1].property->GetFlags();

    // The alpha bits change inside the setter, whereas the material's alpha of 0.5 is read after
    // Update.
    guest->SetOpacity(0.5f);
    EXPECT_TRUE(guest->GetState() & GraphicObject::STATE_TRANSLUCENT);
    EXPECT_TRUE(body->GetAlphaBlending());
    EXPECT_FALSE(body->GetAlphaTesting());
    EXPECT_TRUE(body->GetNoSorter()) << "geometry that did not blend skips sorting";
    guest->Update(0.0f, nullptr, false);
    EXPECT_FLOAT_EQ(guest->GetMaterialList()[0]->GetAlpha(), 0.5f);

    // Both triangles are compared whole: the body returns to testing and the hair keeps its
    // blending, so the stored flags have to be kept for each property.
    guest->SetOpacity(1.0f);
    EXPECT_FALSE(guest->GetState() & GraphicObject::STATE_TRANSLUCENT);
    EXPECT_EQ(body->GetFlags(), bodyFlags);
    EXPECT_EQ(guest->GetAlphaList()[1].property->GetFlags(), hairFlags);
}

TEST_F(GraphicObjectTest, RenderKeyHashFollowsTheKeyOnly)
{
    GraphicObjectPtr guest = ScanAndLoadGuest();
    // A second object of the same model: the key depends on what is drawn and not on which object
    // draws it.
    GraphicObjectPtr twin = LoadGuest();
    EXPECT_EQ(guest->GetRenderKey(), twin->GetRenderKey());
    EXPECT_EQ(guest->GetRenderKeyHash(), twin->GetRenderKeyHash());
    EXPECT_EQ(guest->GetRenderKey().GetBytes()[0], 254) << "automatic slot state -1";
    EXPECT_EQ(guest->GetRenderKey().GetWord(48), 11u);

    const uint32_t before = guest->GetRenderKeyHash();
    // White is the initial tint, so this call leaves the key and its hash alone.
    guest->SetTintColor(1, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_EQ(guest->GetRenderKeyHash(), before) << "the same colour again";
    guest->SetTintColor(1, NiColorA(1.0f, 0.5f, 0.0f, 1.0f));
    // The bytes run alpha, blue, green, red from the top: alpha 1 is FF, blue 0 is 00, green 0.5
    // is 127.5 cut down to 7F, red 1 is FF.
    EXPECT_EQ(guest->GetRenderKey().GetWord(32), 0xFF007FFFu);
    EXPECT_NE(guest->GetRenderKeyHash(), before);
    guest->SetTintColor(1, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    // Going back to white restores the old hash, so it is a function of the key's current bytes
    // and not of the changes made on the way.
    EXPECT_EQ(guest->GetRenderKeyHash(), before);

    guest->SetDecay(0.5f);
    EXPECT_EQ(guest->GetRenderKey().GetBytes()[54], 7);
    EXPECT_TRUE(guest->GetUpdateBits() & GraphicObject::UPDATE_DECAY);
    EXPECT_NE(guest->GetRenderKeyHash(), before);
}

TEST(GraphicObjectRenderKey, HashRunsOverLittleEndianWordsMultiplyingFirst)
{
    GraphicObjectRenderKey key;
    // Independent reference: FNV-1 over the 28 words of the initial key.
    const uint8_t initial[8] = {254, 254, 254, 254, 255, 0, 0, 0};
    uint32_t expected = 0x811C9DC5u;
    // 28 words of 16 bits cover 56 bytes. Bytes 8 to 27 hold five 32-bit indices of -1, which read
    // as ten words of 0xFFFF; the words after them are 0 but still count, since each one
    // multiplies the hash.
    for (uint32_t word = 0; word < 28; ++word)
    {
        const uint32_t offset = 2 * word;
        uint32_t value = 0;
        if (offset < 8)
        {
            value = initial[offset] | initial[offset + 1] << 8;
        }
        else if (offset < 28)
        {
            value = 0xFFFF; // the five -1 indices
        }
        // Multiplying before the exclusive or is FNV-1; the other order is FNV-1a and gives
        // different hashes.
        expected = (expected * 0x01000193u) ^ value;
    }
    EXPECT_EQ(key.ComputeHash(), expected);
    // Wrapping to a byte would store 300 - 256 = 44, which could be mistaken for a real state.
    key.SetSlotState(2, 300);
    EXPECT_EQ(key.GetBytes()[2], 254) << "clamped, not wrapped";
}

TEST_F(GraphicObjectTest, PlacementSettersMarkOnlyRealChanges)
{
    WriteGuest();
    Scan();
    // Never loaded: the setters have to record placement and raise bits without a tree.
    GraphicObjectPtr guest = new ModelGraphicObject(u"people", u"guest");
    struct Case
    {
        const char* name;
        void (*set)(GraphicObject&, const NiPoint3&);
        uint32_t bits;
    };
    // The expected bits are compared for equality, so a setter that raises more than listed fails
    // too. The flag of SetTranslation makes the difference between 0x801 and 0x1.
    const Case cases[] = {
        {"translation", [](GraphicObject& o, const NiPoint3& p) { o.SetTranslation(p, false); },
         0x801},
        {"translation kept", [](GraphicObject& o, const NiPoint3& p) { o.SetTranslation(p, true); },
         0x1},
        {"rotation", [](GraphicObject& o, const NiPoint3& p) { o.SetRotation(p); }, 0x1},
        {"pivot", [](GraphicObject& o, const NiPoint3& p) { o.SetPivotRotation(p); }, 0x1},
        {"dimension", [](GraphicObject& o, const NiPoint3& p) { o.SetDimension(p); }, 0x2},
        {"front", [](GraphicObject& o, const NiPoint3& p) { o.SetFrontTranslation(p); }, 0x801},
        {"back", [](GraphicObject& o, const NiPoint3& p) { o.SetBackTranslation(p); }, 0x801},
    };
    // Grows by 1 for each case because the first two write the same field: with equal points the
    // second would count as unchanged and raise nothing.
    float value = 1.0f;
    for (const Case& c : cases)
    {
        const NiPoint3 point(value, 2.0f, 3.0f);
        value += 1.0f;
        guest->ClearUpdateBits(~0u);
        c.set(*guest, point);
        EXPECT_EQ(guest->GetUpdateBits(), c.bits) << c.name;
        guest->ClearUpdateBits(~0u);
        // The same point once more; an unchanged value must not cost any work in the next Update.
        c.set(*guest, point);
        EXPECT_EQ(guest->GetUpdateBits(), 0u) << c.name << " unchanged";
    }
}

TEST_F(GraphicObjectTest, SlotZeroRequestThenAutomaticGivesTheOwnTextureBack)
{
    GraphicObjectPtr guest = ScanAndLoadGuest();
    NiAVObject* body = guest->GetGeometryList()[0];
    // Held by a counted reference, so the pointer stays valid for the comparison while another
    // texture occupies the slot.
    NiRefPtr<NiTexture> own = BaseTextureOf(body);

    guest->SetTexture({0, u"red", u"people"}, 2);
    EXPECT_TRUE(guest->GetUpdateBits() & GraphicObject::UPDATE_SLOT0);
    EXPECT_EQ(guest->GetRenderKey().GetBytes()[0], 2);
    // Also applies the requested texture, so a negative time does not turn Update into a no-op.
    guest->Update(-1.0f, nullptr, false);
    EXPECT_EQ(guest->GetTime(), 0.0f) << "a negative time keeps the stored one";
    EXPECT_EQ(BaseTextureOf(body), RegistryTexture(u"people", u"red"));
    EXPECT_EQ(LoadCount(u"people", u"red"), 1u);

    // State -1 means automatic: the names are not needed, the model's own texture returns and the
    // reference to red is given back.
    guest->SetTexture({0, u"", u""}, -1);
    guest->Update(0.0f, nullptr, false);
    EXPECT_EQ(BaseTextureOf(body), own);
    EXPECT_EQ(LoadCount(u"people", u"red"), 0u);

    // Any other negative state leaves the slot alone.
    guest->SetTexture({0, u"blue", u"people"}, -5);
    guest->Update(0.0f, nullptr, false);
    EXPECT_EQ(BaseTextureOf(body), own);
}

TEST_F(GraphicObjectTest, ShaderFollowsTheTextureVariantsBesideTheBaseTexture)
{
    struct Case
    {
        const char* cast;
        std::vector<const char*> variants;
        int32_t shader;
    };
    // The variants are found by suffix beside stone.tga. With _n alone the shader is 22, with _h
    // as well 25, and _dyn on top of both makes 30; _dyn without the others gives 27. Each case
    // has a folder of its own, so a variant written for one cannot change the shader of another.
    const Case cases[] = {{"plain", {}, 11},
                          {"bumpy", {"stone_n", "stone_h"}, 25},
                          {"shiny", {"stone_n", "stone_h", "stone_dyn"}, 30},
                          {"glossy", {"stone_n"}, 22},
                          {"moving", {"stone_dyn"}, 27}};
    for (const Case& c : cases)
    {
        NiNodePtr root = MakeNamedNode("Root");
        root->AttachChild(MakeTexturedTriangle("box", "stone.tga", false));
        WriteModel(std::string(c.cast) + "/box.nif", root);
        WriteTexture(std::string(c.cast) + "/stone.tga");
        for (const char* variant : c.variants)
        {
            WriteTexture(std::string(c.cast) + "/" + variant + ".tga");
        }
    }
    // A model without geometry has no base texture to look beside, and the choice ends at 11.
    NiNodePtr empty = MakeNamedNode("Root");
    WriteModel("empty/box.nif", empty);
    Scan();
    for (const Case& c : cases)
    {
        GraphicObjectPtr box = new ModelGraphicObject(ToWideString(c.cast), u"box");
        // Has to be set before Load, because the shader is chosen during Build.
        box->SetStateBits(GraphicObject::STATE_NORMAL_MAPS, true);
        ASSERT_TRUE(box->Load(u"")) << c.cast;
        EXPECT_EQ(box->GetShaderId(), c.shader) << c.cast;
        // For this case the maps are checked as well: the _n texture belongs in shader map 0 and
        // the _h texture in map 1.
        if (c.shader == 25)
        {
            auto* texturing = static_cast<NiTexturingProperty*>(
                box->GetGeometryList()[0]->GetProperty(NiProperty::TEXTURING));
            EXPECT_EQ(texturing->GetShaderMap(0)->m_spTexture,
                      RegistryTexture(u"bumpy", u"stone_n"));
            EXPECT_EQ(texturing->GetShaderMap(1)->m_spTexture,
                      RegistryTexture(u"bumpy", u"stone_h"));
        }
    }
    GraphicObjectPtr bare = new ModelGraphicObject(u"empty", u"box");
    ASSERT_TRUE(bare->Load(u""));
    EXPECT_EQ(bare->GetShaderId(), 11);
}

TEST_F(GraphicObjectTest, CausticsReachEveryGeometryAndChangeWithTheFrame)
{
    NiNodePtr root = MakeNamedNode("Root");
    root->AttachChild(MakeTexturedTriangle("body", "stone.tga", false));
    root->AttachChild(MakeTexturedTriangle("tail", "stone.tga", false));
    WriteModel("fish/body.nif", root);
    WriteTexture("fish/stone.tga");
    Scan();
    GraphicObjectPtr fish = new ModelGraphicObject(u"fish", u"body");
    ASSERT_TRUE(fish->Load(u""));
    ASSERT_EQ(fish->GetGeometryList().size(), 2u);
    const auto caustics = [&](size_t geometry) -> NiTexture* {
        auto* texturing = static_cast<NiTexturingProperty*>(
            fish->GetGeometryList()[geometry]->GetProperty(NiProperty::TEXTURING));
        // The list of shader maps may still be too short before caustics are set, so the count is
        // checked before the map is read.
        return texturing->GetShaderMapCount() > SHADERMAP_CAUSTICS
                   ? texturing->GetShaderMap(SHADERMAP_CAUSTICS)->m_spTexture.Get()
                   : nullptr;
    };
    NiRefPtr<NiTexture> first = NiSourceTexture::Create("caust00.png");
    NiRefPtr<NiTexture> second = NiSourceTexture::Create("caust01.png");
    // The first frame comes round again at the end: a setter that only reacted to textures it had
    // not seen before would leave the second one in place.
    for (NiTexture* frame : {first.Get(), second.Get(), first.Get()})
    {
        fish->SetCausticsTexture(frame);
        EXPECT_EQ(caustics(0), frame);
        EXPECT_EQ(caustics(1), frame);
    }
}

TEST_F(GraphicObjectTest, TextureUsedByAnotherObjectTakesNoSecondReference)
{
    WriteGuest();
    Scan();
    GraphicObjectPtr first = LoadGuest();
    GraphicObjectPtr second = LoadGuest();
    first->SetTexture({0, u"red", u"people"}, 1);
    first->Update(0.0f, nullptr, false);
    second->SetTexture({0, u"red", u"people"}, 1);
    second->Update(0.0f, nullptr, false);
    // The second object shows red without holding it. Its list of loaded textures is empty, so its
    // Unload has nothing to return and the count stays at the first object's 1.
    EXPECT_EQ(LoadCount(u"people", u"red"), 1u);
    EXPECT_TRUE(second->GetLoadedTextures().empty());
    second->Unload();
    EXPECT_EQ(LoadCount(u"people", u"red"), 1u);
}

TEST_F(GraphicObjectTest, OverridesRefuseASecondKeyAndLeaveTheEmptyTextureWhenRemoved)
{
    GraphicObjectPtr guest = ScanAndLoadGuest();
    NiAVObject* key = guest->GetGeometryList()[0];
    NiAVObject* other = guest->GetGeometryList()[1];
    // The node serves as the key of the override and 7 ends up as the id of shader map 2. The
    // render key stores the registry id of the texture, so objects with different overrides get
    // different keys.
    ASSERT_TRUE(guest->SetTextureOverride(key, u"people", 7, 2, key, u"red"));
    // Refused for the key alone, even with another texture; red keeps its single reference.
    EXPECT_FALSE(guest->SetTextureOverride(key, u"people", 7, 2, key, u"blue"));
    auto* texturing = static_cast<NiTexturingProperty*>(key->GetProperty(NiProperty::TEXTURING));
    EXPECT_EQ(texturing->GetShaderMap(2)->m_uiID, 7u);
    EXPECT_EQ(static_cast<int32_t>(guest->GetRenderKey().GetWord(8)),
              static_cast<int32_t>(m_kRoot.Registry().LookupEntry(u"people", u"red")->GetID()));
    EXPECT_EQ(LoadCount(u"people", u"red"), 1u);
    // Given the keys still in use, the call returns an override whose key is not among them, or
    // null when none is left over.
    EXPECT_EQ(guest->FindStaleTextureOverride({other}), key);
    EXPECT_EQ(guest->FindStaleTextureOverride({key}), nullptr);

    ASSERT_TRUE(guest->RemoveTextureOverride(key, key));
    // Removal puts the registry's default texture into the map and leaves the map itself in place.
    // The render key goes back to -1 and red is released.
    EXPECT_EQ(texturing->GetShaderMap(2)->m_spTexture, m_kRoot.Registry().GetDefaultTexture(1));
    EXPECT_EQ(LoadCount(u"people", u"red"), 0u);
    EXPECT_EQ(guest->GetRenderKey().GetWord(8), 0xFFFFFFFFu);
    EXPECT_FALSE(guest->RemoveTextureOverride(key, key));
}

namespace {
uint32_t CountChildren(const NiNode* node)
{
    uint32_t count = 0;
    // Detaching can leave empty slots in the child array, so its size is not the number of
    // children and only filled slots are counted.
    for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
    {
        count += node->GetAt(i) ? 1 : 0;
    }
    return count;
}
} // namespace

TEST_F(GraphicObjectTest, HideGroupStaysHiddenUntilEveryHiderIsDetached)
{
    GraphicObjectPtr guest = ScanAndLoadGuest(true);
    NiAVObject* hair = guest->GetRoot()->FindChildByName("hair:3");
    ASSERT_NE(hair, nullptr);

    // Id 0 is refused, since FindStaleAttachment uses 0 to say that nothing is stale.
    EXPECT_FALSE(guest->AttachGraphic(u"", u"hat", 0, u"clothes", "hat", {3}));
    // Group 99 does not exist on the guest; an unknown group is passed over and does not spoil the
    // attachment.
    ASSERT_TRUE(guest->AttachGraphic(u"", u"hat", 10, u"clothes", "hat", {3, 99}));
    EXPECT_TRUE(hair->GetAppCulled());
    ASSERT_TRUE(guest->AttachGraphic(u"", u"hat", 11, u"clothes", "hat", {3}));
    // Each attachment holds its own reference to the hat's model, even when the model is the same.
    EXPECT_EQ(LoadCount(u"clothes", u"hat"), 2u);

    NiAVObject* head = guest->GetRoot()->FindChildByName("Bip01 Head");
    const AttachmentRecord* record = guest->FindAttachment(10);
    ASSERT_NE(record, nullptr);
    // The hat hangs below "Bip01 Head" in its own file, so it is grafted below the wearer's node
    // of that name.
    EXPECT_EQ(record->parentNode.Get(), head);
    EXPECT_NE(record->graftedNode->GetExtraData("ID"), nullptr);
    const auto* skinned =
        static_cast<NiGeometry*>(record->graftedNode->FindChildByName("hat_mesh:5"));
    EXPECT_EQ(skinned->GetSkinInstance()->GetBones()[0], head) << "bound to the wearer's bone";

    // The list holds the ids to keep. 11 is missing from the first list and is reported; with both
    // present the answer is 0.
    EXPECT_EQ(guest->FindStaleAttachment({10}), 11u);
    EXPECT_EQ(guest->FindStaleAttachment({10, 11}), 0u);

    // Group 3 has two hiders by now. The first detach lowers the counter from 2 to 1 and the hair
    // stays culled; the second brings it to 0 and shows the hair.
    ASSERT_TRUE(guest->DetachGraphic(10));
    EXPECT_TRUE(hair->GetAppCulled()) << "the second hat still hides it";
    ASSERT_TRUE(guest->DetachGraphic(11));
    EXPECT_FALSE(hair->GetAppCulled());
    EXPECT_FALSE(guest->DetachGraphic(11));
    EXPECT_EQ(LoadCount(u"clothes", u"hat"), 0u);
    EXPECT_EQ(CountChildren(static_cast<NiNode*>(head)), 0u);
}

TEST_F(GraphicObjectTest, ReattachingUnderAUsedKeyReplacesTheEarlierGraft)
{
    GraphicObjectPtr guest = ScanAndLoadGuest(true);
    ASSERT_TRUE(guest->AttachGraphic(u"", u"hat", 10, u"clothes", "hat", {3}));
    // The earlier graft under key 10 has to be undone first, including its share in hide group 3.
    // Without that the counter would be 2 and the single detach below would leave the hair hidden.
    ASSERT_TRUE(guest->AttachGraphic(u"", u"hat", 10, u"clothes", "hat", {3}));
    const auto* head = static_cast<NiNode*>(guest->GetRoot()->FindChildByName("Bip01 Head"));
    EXPECT_EQ(CountChildren(head), 1u);
    EXPECT_EQ(LoadCount(u"clothes", u"hat"), 1u);
    EXPECT_EQ(guest->GetHideGroups().at(3).counter, 1);
    ASSERT_TRUE(guest->DetachGraphic(10));
    EXPECT_FALSE(guest->GetRoot()->FindChildByName("hair:3")->GetAppCulled());
}

TEST_F(GraphicObjectTest, DetachingAnAttachmentDropsTheHideGroupsOfItsOwnGeometry)
{
    GraphicObjectPtr guest = ScanAndLoadGuest(true);
    // The hat's mesh belongs to group 5 itself, so the group comes with the attachment. Both hats
    // bring the same group and both ask to hide it.
    ASSERT_TRUE(guest->AttachGraphic(u"", u"hat", 10, u"clothes", "hat", {5}));
    ASSERT_TRUE(guest->AttachGraphic(u"", u"hat", 11, u"clothes", "hat", {5}));
    // The group refers to one of the two meshes. The test does not assume which: it looks up the
    // owner and detaches that one first, as this is the case where the group would point at
    // removed geometry.
    const NiGeometry* grouped = guest->GetHideGroups().at(5).geometry;
    const uint32_t owner =
        guest->FindAttachment(10)->graftedNode->FindChildByName("hat_mesh:5") == grouped ? 10 : 11;
    ASSERT_TRUE(guest->DetachGraphic(owner));
    const uint32_t other = owner == 10 ? 11 : 10;
    const NiAVObject* remaining =
        guest->FindAttachment(other)->graftedNode->FindChildByName("hat_mesh:5");
    ASSERT_TRUE(guest->GetHideGroups().contains(5));
    // The group moves over to the mesh of the remaining hat, and its counter falls from 2 to 1
    // with the hider that left.
    EXPECT_EQ(guest->GetHideGroups().at(5).geometry, remaining);
    EXPECT_EQ(guest->GetHideGroups().at(5).counter, 1);
    ASSERT_TRUE(guest->DetachGraphic(other));
    // No geometry of group 5 is left, so the group itself has to go.
    EXPECT_FALSE(guest->GetHideGroups().contains(5));
}

namespace {
// Counts the geometry data whose buffers are released.
class PurgeCountingRenderer : public NullRenderer
{
public:
    // Counts per data block, so a block visited twice shows as 2 and one left out is missing from
    // the map.
    void PurgeGeometryData(NiGeometryData* data) override { ++purged[data]; }
    std::map<NiGeometryData*, int> purged;
};
} // namespace

TEST_F(GraphicObjectTest, ReleasingRendererDataVisitsEachAttachmentOnce)
{
    GraphicObjectPtr guest = ScanAndLoadGuest(true);
    ASSERT_TRUE(guest->AttachGraphic(u"", u"hat", 10, u"clothes", "hat", {}));
    PurgeCountingRenderer renderer;
    EXPECT_TRUE(guest->ReleaseRendererData());
    const AttachmentRecord* hat = guest->FindAttachment(10);
    const auto* mesh = static_cast<NiGeometry*>(hat->graftedNode->FindChildByName("hat_mesh:5"));
    // Body, hair and hat mesh make three. The hat hangs in the guest's tree and is also listed as
    // an attachment, so walking both would release it twice.
    EXPECT_EQ(renderer.purged.size(), 3u);
    EXPECT_EQ(renderer.purged[mesh->GetModelData()], 1);
    EXPECT_EQ(hat->graftedNode->GetParent(), hat->parentNode.Get()) << "grafted back";
    // The renderer is a local of this test, so the current renderer is reset before it goes out of
    // scope.
    NiRenderer::ResetCurrentRenderer();
}

TEST_F(GraphicObjectTest, FailedGraftLeavesTheWearerAsItWas)
{
    WriteGuest();
    WriteModel("clothes/tail.nif", BuildTail());
    Scan();
    GraphicObjectPtr guest = LoadGuest();
    auto* root = static_cast<NiNode*>(guest->GetRoot());
    const uint32_t slots = root->GetArrayCount();
    // Three ways to fail: the mesh needs the bone "Bip01 Tail", which the guest lacks; the model
    // has no node "nothing"; the registry has no entry "none".
    EXPECT_FALSE(guest->AttachGraphic(u"", u"tail", 10, u"clothes", "tail", {}));
    EXPECT_FALSE(guest->AttachGraphic(u"", u"tail", 10, u"clothes", "nothing", {}));
    EXPECT_FALSE(guest->AttachGraphic(u"", u"none", 10, u"clothes", "tail", {}));
    // The size of the child array is compared too: a graft that was added and taken out again
    // could leave an empty slot behind that a search by name would not show.
    EXPECT_EQ(root->GetArrayCount(), slots);
    EXPECT_EQ(root->FindChildByName("tail"), nullptr);
    EXPECT_EQ(guest->GetAttachmentCount(), 0u);
    EXPECT_EQ(LoadCount(u"clothes", u"tail"), 0u);
}

TEST_F(GraphicObjectTest, PassesSwitchToTheirVariantsAndBack)
{
    GraphicObjectPtr guest = ScanAndLoadGuest();
    NiGeometry* body = guest->GetGeometryList()[0];
    ASSERT_EQ(body->GetShader(), m_kCore.GetShader(11));
    // Pass and expected shader for an object whose own shader is 11. Pass 0 comes last and has to
    // lead back to it.
    const std::pair<uint32_t, int32_t> passes[] = {{4, 8}, {5, 134}, {2, 13}, {0, 11}};
    for (auto [pass, shader] : passes)
    {
        guest->SelectShaderVariant(pass, false);
        EXPECT_EQ(guest->GetAppliedShaderId(), shader) << pass;
        EXPECT_EQ(body->GetShader(), m_kCore.GetShader(shader)) << pass;
    }
    // A missing variant keeps the shaders.
    m_kCore.m_kShaders.erase(8);
    guest->SelectShaderVariant(4, false);
    EXPECT_EQ(guest->GetAppliedShaderId(), 11);
    // Once the body is registered as shadow geometry, restoring gives it shader 32 and not the
    // object's 11.
    guest->SetShadowGeometry(0, body);
    EXPECT_TRUE(guest->RestoreShaders());
    EXPECT_EQ(body->GetShader(), m_kCore.GetShader(32));
}

TEST_F(GraphicObjectTest, PassVisibilityModesSplitBlendingGeometryAndKeepAttachmentHiding)
{
    GraphicObjectPtr guest = ScanAndLoadGuest(true);
    NiGeometry* body = guest->GetGeometryList()[0];
    NiGeometry* hair = guest->GetGeometryList()[1];
    // Mode 1 shows what does not blend, mode 2 what blends, mode 3 nothing, and mode 0 shows both
    // again.
    guest->SetPassVisibility(1);
    EXPECT_FALSE(body->GetAppCulled());
    EXPECT_TRUE(hair->GetAppCulled());
    guest->SetPassVisibility(2);
    EXPECT_TRUE(body->GetAppCulled());
    EXPECT_FALSE(hair->GetAppCulled());
    guest->SetPassVisibility(3);
    EXPECT_TRUE(body->GetAppCulled() && hair->GetAppCulled());

    // The hair is now hidden for two reasons in turn. Mode 2 shows blending geometry and mode 0
    // everything, so the return to 0 has to look at the hide group again before it shows the hair.
    guest->SetPassVisibility(0);
    ASSERT_TRUE(guest->AttachGraphic(u"", u"hat", 10, u"clothes", "hat", {3}));
    guest->SetPassVisibility(2);
    guest->SetPassVisibility(0);
    EXPECT_FALSE(body->GetAppCulled());
    EXPECT_TRUE(hair->GetAppCulled()) << "still hidden by the hat";
}

namespace {
class CountingPicker : public PickColorSource
{
public:
    NiColorA NextPickColor(NiAVObject* node) override
    {
        nodes.push_back(node);
        // The colour encodes the order of the calls: the second node gets blue 2 / 255, so a
        // constant can be traced back to the node it was made for.
        return NiColorA(0.0f, 0.0f, static_cast<float>(nodes.size()) / 255.0f, 1.0f);
    }
    std::vector<NiAVObject*> nodes;
};
} // namespace

TEST_F(GraphicObjectTest, PickingAsksForOwnColoursOnlyWhereAnIdIsCarried)
{
    NiNodePtr root = MakeNamedNode("Root");
    NiRefPtr<NiTriShape> plain = MakeTexturedTriangle("plain", nullptr, false);
    NiRefPtr<NiTriShape> tagged = MakeTexturedTriangle("tagged", nullptr, false);
    tagged->AddExtraData("ID", new NiIntegerExtraData(5));
    // Here the id sits on the node and not on the geometry. The picker is asked for the child,
    // because a colour is needed where something is drawn.
    NiNodePtr worn = MakeNamedNode("worn");
    worn->AddExtraData("ID", new NiIntegerExtraData(6));
    NiRefPtr<NiTriShape> child = MakeTexturedTriangle("child", nullptr, false);
    worn->AttachChild(child);
    NiRefPtr<NiTriShape> hidden = MakeTexturedTriangle("hidden", nullptr, false);
    hidden->AddExtraData("ID", new NiIntegerExtraData(7));
    // Carries an id but is culled, so it is neither drawn nor given a colour.
    hidden->SetAppCulled(true);
    for (NiAVObject* object : std::initializer_list<NiAVObject*>{plain, tagged, worn, hidden})
    {
        root->AttachChild(object);
    }
    NullRenderer renderer;
    CountingPicker picker;
    const NiColorA whole(0.5f, 0.0f, 0.0f, 1.0f);
    DrawPickTree(&renderer, root, &picker, whole);
    EXPECT_EQ(picker.nodes, (std::vector<NiAVObject*>{tagged, child}));
    // One constant for each triangle drawn: plain gets the colour of the whole object, tagged the
    // first own colour and child the second.
    ASSERT_EQ(m_kCore.m_kConstants.size(), 3u);
    EXPECT_EQ(m_kCore.m_kConstants[0].name, "PickColor");
    EXPECT_EQ(m_kCore.m_kConstants[0].values, (std::vector<float>{0.5f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(m_kCore.m_kConstants[2].values[2], 2.0f / 255.0f);

    m_kCore.m_kConstants.clear();
    // Without a picker the same tree sets no colour at all, not even the one for the whole object.
    DrawPickTree(&renderer, root, nullptr, whole);
    EXPECT_TRUE(m_kCore.m_kConstants.empty());
}

TEST_F(GraphicObjectTest, PathOverlayDrawsAtMostSixtyFourSegments)
{
    GraphicObjectPtr guest = ScanAndLoadGuest();
    guest->SetPathOverlay(true);
    NiLines* lines = NiDynamicCast<NiLines>(guest->GetPathOverlay()->GetAt(0));
    ASSERT_NE(lines, nullptr);
    // 128 vertices are 64 segments with two ends each; the buffer keeps this size for paths of any
    // length.
    ASSERT_EQ(lines->GetVertexCount(), 128u);
    // (points, segments drawn)
    for (auto [count, drawn] : {std::pair{70, 62}, std::pair{65, 64}, std::pair{3, 2}})
    {
        std::vector<cPosition> positions;
        for (int32_t i = 0; i < count; ++i)
        {
            // x is ten times the index of the waypoint, so a vertex tells which waypoint it came
            // from.
            positions.push_back({i * 10, (i % 2) * 10, 0});
        }
        auto* path = new pathfinding::Path(positions);
        guest->SetPathSource(path);
        guest->UpdatePathOverlay();
        const NiPoint3* vertices = lines->GetModelData()->GetVertices();
        const NiColorA* colours = lines->GetModelData()->GetColors();
        // Segment i uses vertices 2i and 2i + 1. For three waypoints two segments are drawn, the
        // last is 1, and its end is vertex 3 at x 20.
        const uint32_t last = static_cast<uint32_t>(drawn - 1);
        EXPECT_EQ(vertices[2 * last + 1].x, static_cast<float>(drawn * 10)) << count;
        // The unused vertices collapse onto the end of the path, so they form segments of no
        // length and nothing of a longer path drawn before stays visible.
        EXPECT_EQ(vertices[127].x, vertices[2 * last + 1].x) << count << ": the rest repeats";
        // Vertex 2 begins segment 1 and vertex 0 begins segment 0; green tells red from white.
        EXPECT_EQ(colours[2].g, 0.0f) << "odd segments are red";
        EXPECT_EQ(colours[0].g, 1.0f) << "even segments are white";
        EXPECT_TRUE(guest->ShowsPath()) << count;
        // The test owns the path and releases it after the checks; the next round sets a new
        // source before it updates the overlay.
        path->destroy();
    }
    // A path of one waypoint clears the overlay; switching it off forgets the source.
    auto* standing = new pathfinding::Path(std::vector<cPosition>(1, cPosition{0, 0, 0}));
    guest->SetPathSource(standing);
    guest->UpdatePathOverlay();
    EXPECT_FALSE(guest->ShowsPath());
    standing->destroy();
    guest->SetPathOverlay(false);
    EXPECT_FALSE(guest->ShowsPath());
    guest->SetPathSource(nullptr);
}

TEST_F(GraphicObjectTest, OverlaysFollowTheirStateBits)
{
    GraphicObjectPtr guest = ScanAndLoadGuest();
    guest->SetWireframe(true);
    EXPECT_NE(guest->GetRoot()->GetProperty(NiProperty::WIREFRAME), nullptr);
    // Switching off has to remove the property from the root again, since geometry below would
    // otherwise keep drawing as lines.
    guest->SetWireframe(false);
    EXPECT_EQ(guest->GetRoot()->GetProperty(NiProperty::WIREFRAME), nullptr);

    guest->SetAxesOverlay(true);
    ASSERT_NE(guest->GetAxesOverlay(), nullptr);
    EXPECT_EQ(static_cast<NiGeometry*>(guest->GetAxesOverlay()->GetAt(0))->GetVertexCount(), 28u);
    guest->SetAxesOverlay(false);
    EXPECT_EQ(guest->GetAxesOverlay(), nullptr);

    const std::vector<NiPoint3> square = {NiPoint3(0, 0, 0), NiPoint3(1, 0, 0), NiPoint3(1, 1, 0),
                                          NiPoint3(0, 1, 0)};
    guest->SetAreaOverlay(&square);
    ASSERT_TRUE(guest->GetState() & GraphicObject::STATE_AREA_OVERLAY);
    const auto* fan = static_cast<NiTriShape*>(guest->GetAreaOverlay()->GetAt(0));
    const uint16_t* list = fan->GetData()->GetTriList();
    // Vertex 0 belongs to every triangle and the four corners of the square are vertices 1 to 4,
    // so four triangles make 12 indices. The last one, 0, 1, 4, joins the fourth corner to the
    // first and closes the area.
    EXPECT_EQ((std::vector<uint16_t>(list, list + 12)),
              (std::vector<uint16_t>{0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 1, 4}));
    // A null list of points switches the overlay off; there is no separate flag for it.
    guest->SetAreaOverlay(nullptr);
    EXPECT_FALSE(guest->GetState() & GraphicObject::STATE_AREA_OVERLAY);
}
