/*
 * Drives the customizer dialog as a user and the game would: a test object gets variables and is
 * selected in game, a tick of the tracking timer lets the dialog take it up, and then controls are
 * clicked, dragged or read back. Results are checked in the controls, in the object's own
 * variables and in the park's log. Tests that need a model or a renderer register a graphics host,
 * which has to outlive the dialog. The last test calls the static bone scale functions with no
 * dialog at all.
 */
#include "ObjectDialogFixture.h"
#include "editor/objects/CCustomizerDialog.h"
#include "engine/animation/controllers/NiMultiTargetTransformController.h"
#include "engine/main/math/NiColorA.h"
#include "graphics/scene/ObjectPreview.h"
#include "objects/Keywords.h"
#include "platform/gdi/GdiBrush.h"
#include "support/PreviewScene.h"

#include <algorithm>

namespace {
using Custom = CCustomizerDialog;

// The customizer's graphics for as long as they live.
class CustomizerGraphics final : public PreviewGraphics
{
public:
    // The call is static, so the host is set for the dialog class as a whole and can be in place
    // before a dialog opens.
    CustomizerGraphics() { Custom::SetGraphicsHost(this); }
    ~CustomizerGraphics() override { Custom::SetGraphicsHost(nullptr); }
    // A copy would clear the host in its destructor while the registered original still lives.
    CustomizerGraphics(const CustomizerGraphics&) = delete;
    CustomizerGraphics& operator=(const CustomizerGraphics&) = delete;
};

// A model whose multi-target controller moves the bones "tail", "head" and
// "ear", in that order, from a child of the root.
NiNodePtr CustomizerSkeleton()
{
    NiNodePtr root = new NiNode;
    NiNodePtr body = new NiNode;
    root->AttachChild(body);
    NiRefPtr<NiMultiTargetTransformController> bones = new NiMultiTargetTransformController;
    bones->AllocateInterpolators(3);
    for (const char* name : {"tail", "head", "ear"})
    {
        NiNodePtr bone = new NiNode;
        bone->SetName(name);
        body->AttachChild(bone);
        bones->AddTarget(bone);
    }
    // The controller sits on body and not on the root, so a search that looks at the root alone
    // would find no bones.
    bones->SetTarget(body);
    return root;
}

class CustomizerDialogTest : public ObjectDialogTest
{
protected:
    // The foal 1001 has a base colour, a second texture layer 1011 and no fur colour.
    GameObjectPtr Foal()
    {
        GameObjectPtr foal = AddObject(1001, u"foal", u"animal");
        // Gives slider positions of 127, 63 and 255: 0.5 * 255 = 127.5 and 0.25 * 255 = 63.75 lose
        // their fraction. The alpha of 0.3 differs from 1 so that a test can see whether it
        // survives an edit.
        foal->AddVariable<NiColorA>("colorfortexset0", NiColorA(0.5f, 0.25f, 1.0f, 0.3f));
        foal->AddVariable<NiColorA>("colorfortexset2", NiColorA(0.0f, 1.0f, 0.0f, 1.0f));
        foal->AddVariable<int64_t>("lifecount", 1000);
        foal->AddVariable<STDvector<String>>("texturelist", {"young", "old"});
        foal->AddVariable<STDvector<uint32_t>>("layeridlist", {1011, 1012});
        for (const uint32_t layer : {1011u, 1012u})
        {
            GameObjectPtr piece = AddObject(layer, u"spots", u"layers");
            piece->AddVariable<String>("texturelayer", "spots");
            // 1011 gets index 2 and 1012 gets index 3, the layer numbers shown in the attachment
            // list. Index 2 has a colour, colorfortexset2, while index 3 has none and serves as
            // the case of a missing colour.
            piece->AddVariable<uint32_t>("texturesetindex", layer - 1009);
        }
        return foal;
    }
    int Slider(int id) const
    {
        return static_cast<int>(SendMessageW(Control(id), TBM_GETPOS, 0, 0));
    }
    // A new selection and moved colour sliders are taken up on this tick; the life count slider
    // writes to the object without it.
    void Poll() { Tick(Custom::kTrackTimer); }
};

TEST_F(CustomizerDialogTest, SlidersReachTheObjectOnTheNextPollAndKeepAlpha)
{
    const GameObjectPtr foal = Foal();
    ASSERT_NE(Open(DialogSystem::kCustomizer), nullptr);
    SelectInGame(1001);
    Poll();
    EXPECT_EQ(Caption(), "Customizer - selected obj: animal/foal");
    EXPECT_EQ(Slider(1004), 127);
    EXPECT_EQ(Slider(1005), 63);
    EXPECT_EQ(Slider(1006), 255);
    // The drag passes 200 and ends at 255. The text follows at once, while the object gets the
    // colour with the next poll.
    platform::UserDrag(Control(1005), {200, 255});
    EXPECT_EQ(Text(1008), "255");
    Poll();
    // A reference to the object's variable, so the later comparison with the copy in before sees a
    // write made in between.
    const NiColorA& base = foal->GetVariable<NiColorA>(COLORFORTEXSET0);
    EXPECT_FLOAT_EQ(base.g, 1.0f);
    EXPECT_FLOAT_EQ(base.a, 0.3f);
    EXPECT_EQ(platform::ControlFill(Control(Custom::kSwatch)), RGB(127, 255, 255));

    // Fur: the object has no such colour, the sliders show white, nothing changes.
    const NiColorA before = base;
    platform::UserClick(Control(Custom::kFur));
    EXPECT_EQ(Slider(1004), 255);
    Poll();
    EXPECT_EQ(base, before);
    EXPECT_FALSE(foal->HasVariable<NiColorA>(COLORFUR));
}

TEST_F(CustomizerDialogTest, LayerTwoSelectsItsAttachmentAndLoadsItsColour)
{
    Foal();
    Open(DialogSystem::kCustomizer);
    SelectInGame(1001);
    Poll();
    EXPECT_EQ(Texts(Custom::kAttachments),
              (std::vector<std::string>{"layers\\spots (Layer 2)", "layers\\spots (Layer 3)"}));
    EXPECT_TRUE(IsWindowEnabled(Control(1128)));
    // Button 1128 stands for layer 2. The sliders then load colorfortexset2, which is pure green:
    // 0 for red and 255 for green.
    platform::UserClick(Control(1128));
    EXPECT_EQ(List(Custom::kAttachments).SelectedText(), WString(u"layers\\spots (Layer 2)"));
    EXPECT_EQ(Slider(1004), 0);
    EXPECT_EQ(Slider(1005), 255);
    // Choosing the layer 3 piece switches to "Layer 3", whose colour is missing.
    ASSERT_TRUE(Choose(Custom::kAttachments, u"layers\\spots (Layer 3)"));
    EXPECT_EQ(IsDlgButtonChecked(Window(), 1129), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(Window(), 1128), BST_UNCHECKED);
    EXPECT_TRUE(IsWindowEnabled(Control(Custom::kSelectAttachment)));
}

TEST_F(CustomizerDialogTest, TheLifeCountWritesStepsOf200AndRefillsTexturesLater)
{
    const GameObjectPtr foal = Foal();
    Open(DialogSystem::kCustomizer);
    SelectInGame(1001);
    Poll();
    // One step of the slider is 200 of the count: 1000 / 200 = 5, and the drag to 15000 below
    // writes 15000 * 200 = 3000000.
    EXPECT_EQ(Slider(Custom::kLife), 5);
    EXPECT_EQ(Text(Custom::kLifeText), "1000");
    platform::UserDrag(Control(Custom::kLife), {15000});
    EXPECT_EQ(foal->GetVariable<int64_t>(LIFECOUNT), 3000000);
    EXPECT_EQ(Text(Custom::kLifeText), "3000000");
    // Changed without telling the dialog: its list still shows the old names, sorted, until the
    // texture timer ticks.
    foal->GetVariable<STDvector<String>>(TEXTURELIST) = {"grey"};
    EXPECT_EQ(Texts(Custom::kTextures), (std::vector<std::string>{"old", "young"}));
    Tick(Custom::kTextureTimer);
    EXPECT_EQ(Texts(Custom::kTextures), std::vector<std::string>{"grey"});
    // Sliders of variables the object lacks stay disabled.
    EXPECT_FALSE(IsWindowEnabled(Control(Custom::kGloss)));
}

TEST_F(CustomizerDialogTest, WithoutSelectionTheCaptionIsPlainAndTheSlidersWhite)
{
    Foal();
    Open(DialogSystem::kCustomizer);
    SelectInGame(1001);
    Poll();
    SelectInGame(0);
    Poll();
    EXPECT_EQ(Caption(), "Customizer");
    EXPECT_EQ(Slider(1006), 255);
    EXPECT_EQ(platform::ControlFill(Control(Custom::kSwatch)), RGB(255, 255, 255));
    EXPECT_TRUE(Texts(Custom::kAttachments).empty());
}

TEST_F(CustomizerDialogTest, AnItemForTheUsersAnimalGoesToTheAvatarAndIsEquippedOnTheAnimal)
{
    // The avatar 1000 takes the item and the foal 1001 is entered as the user's animal; together
    // they lead the dialog to add the item to the one and equip it on the other.
    m_park.users.avatar = AddObject(1000, u"avatar", u"people");
    m_park.users.userActors = {1001};
    Foal();
    Open(DialogSystem::kCustomizer);
    EXPECT_EQ(Texts(Custom::kCandidates), std::vector<std::string>{"props\\chair"});
    SelectInGame(1001);
    Poll();
    ASSERT_TRUE(Choose(Custom::kCandidates, u"props\\chair", true));
    const std::vector<std::string> added = m_park.log.Starting("Inventory::AddItem 1000 ");
    ASSERT_EQ(added.size(), 1u);
    // The item's id is known only at run time, so it is cut from the log line: the text after the
    // avatar's id up to the next space, or to the end if there is none.
    const std::string item = added[0].substr(std::string("Inventory::AddItem 1000 ").size());
    const std::string itemId = item.substr(0, item.find(' '));
    EXPECT_TRUE(m_park.log.Has("Inventory::EquipItem 1000 " + itemId + " 1001 true true true"));
}

TEST_F(CustomizerDialogTest, ModelAttachmentsFitTheObjectsNameInItsAttachmentFolders)
{
    GameObjectPtr foal = Foal();
    foal->AddVariable<STDvector<String>>("additionalattachmentfolderlist", {"tack"});
    Open(DialogSystem::kCustomizer);
    SelectInGame(1001);
    Poll();
    // foal_bridle has no node to hang from, horse_saddle another object's name.
    EXPECT_EQ(Texts(Custom::kModelAttachments), std::vector<std::string>{"tack\\foal_saddle"});
}

TEST_F(CustomizerDialogTest, ACandidateForAnObjectWithoutInventoryHangsOnItDirectly)
{
    Foal()->AddVariable<STDvector<uint32_t>>("childidlist", {});
    Open(DialogSystem::kCustomizer);
    SelectInGame(1001);
    Poll();
    // The foal's two texture layers are listed already, so the new count is compared with this one
    // and not with zero.
    const size_t before = Texts(Custom::kAttachments).size();
    ASSERT_TRUE(Choose(Custom::kCandidates, u"props\\chair", true));
    EXPECT_TRUE(m_park.log.Starting("Inventory::AddItem").empty());
    const std::vector<std::string> attachments = Texts(Custom::kAttachments);
    ASSERT_EQ(attachments.size(), before + 1);
    EXPECT_EQ(
        std::count_if(attachments.begin(), attachments.end(),
                      [](const std::string& entry) { return entry.starts_with("props\\chair ("); }),
        1);
}

// The dialog with graphics of the test's own; it closes before they go.
class CustomizerGraphicsTest : public CustomizerDialogTest
{
protected:
    // This body runs before the member graphics is destroyed, so no dialog is left open when the
    // host goes; dialogs belongs to a base class and is still alive.
    ~CustomizerGraphicsTest() override { dialogs.CloseAll(); }
    // Needs an open customizer: the slot is dereferenced, and the cast relies on it holding this
    // type.
    const Custom& Dialog() const
    {
        return static_cast<const Custom&>(*dialogs.GetSlot(DialogSystem::kCustomizer));
    }

    CustomizerGraphics graphics;
};

class CustomizerBonesTest : public CustomizerGraphicsTest
{
protected:
    // The foal with its skeleton and the three bone variables, shown in the dialog.
    GameObjectPtr ShowFoalWithBones()
    {
        GameObjectPtr foal = Foal();
        foal->AddVariable<bool>("bonescalechanged", false);
        // Names and scales are parallel lists: head at index 0 has 1.5, which the slider shows as
        // 150. The bones tail and ear are in neither list and count as 1.0.
        foal->AddVariable<STDvector<String>>("bonenamelist", {"head"});
        foal->AddVariable<STDvector<float>>("bonescalelist", {1.5f});
        foal->AddVariable<STDvector<String>>("changeablebones", {"ear", "head"});
        // Registered under the object's id before the selection, so the skeleton is there when the
        // poll takes the foal up.
        graphics.registered[1001] = new PreviewTestGraphic(CustomizerSkeleton());
        Open(DialogSystem::kCustomizer);
        SelectInGame(1001);
        Poll();
        return foal;
    }
};

TEST_F(CustomizerBonesTest, TheBoneListShowsTheControllersTargetsAndTheirScales)
{
    const GameObjectPtr foal = ShowFoalWithBones();
    EXPECT_EQ(Texts(Custom::kBones), (std::vector<std::string>{"ear", "head", "tail"}));
    ASSERT_TRUE(Choose(Custom::kBones, u"head"));
    EXPECT_EQ(Slider(Custom::kBoneScale), 150);
    EXPECT_EQ(Text(Custom::kBoneScaleText), "150");

    // Choosing another bone moves the slider by program: no scale is written.
    const STDvector<String> names = foal->GetVariable<STDvector<String>>(BONENAMELIST);
    ASSERT_TRUE(Choose(Custom::kBones, u"tail"));
    // tail has no entry in the lists, so its scale is 1.0 and the slider stands at 100.
    EXPECT_EQ(Slider(Custom::kBoneScale), 100);
    EXPECT_EQ(foal->GetVariable<STDvector<String>>(BONENAMELIST), names);

    // The user's drag has the focus and scales the chosen bone.
    SetFocus(Control(Custom::kBoneScale));
    platform::UserDrag(Control(Custom::kBoneScale), {250});
    EXPECT_FLOAT_EQ(Custom::GetBoneScale(*foal, "tail"), 2.5f);
    EXPECT_EQ(Text(Custom::kBoneScaleText), "250");

    // "Reset All Scalings" brings every listed bone back to 1.0.
    platform::UserClick(Control(Custom::kBoneResetAll));
    EXPECT_TRUE(foal->GetVariable<STDvector<String>>(BONENAMELIST).empty());
    EXPECT_TRUE(foal->GetVariable<STDvector<float>>(BONESCALELIST).empty());
    EXPECT_EQ(Slider(Custom::kBoneScale), 100);
}

TEST_F(CustomizerBonesTest, TheDesignatedBonesFilterNeedsTheirList)
{
    const GameObjectPtr foal = ShowFoalWithBones();
    platform::UserClick(Control(Custom::kBoneFilter));
    EXPECT_EQ(Texts(Custom::kBones), (std::vector<std::string>{"ear", "head"}));
    platform::UserClick(Control(Custom::kBoneFilter));
    EXPECT_EQ(Texts(Custom::kBones).size(), 3u);

    // Without "changeablebones" the filtered list is empty.
    foal->RemoveVariable<STDvector<String>>(HashKeyCache::LookupOrAdd("changeablebones"));
    platform::UserClick(Control(Custom::kBoneFilter));
    EXPECT_TRUE(Texts(Custom::kBones).empty());
    // Nothing scaled, nothing to reset: the lists stay as they were.
    platform::UserClick(Control(Custom::kBoneResetAll));
    // The reset works through the bones shown, so with an empty list head keeps its scale although
    // the object still stores one for it.
    EXPECT_EQ(foal->GetVariable<STDvector<String>>(BONENAMELIST), STDvector<String>{"head"});
}

TEST_F(CustomizerBonesTest, WithoutAMultiTargetControllerTheBoneListStaysEmpty)
{
    // The object does have a graphic here, only no controller on its node, so the empty list comes
    // from the missing controller.
    graphics.registered[1001] = new PreviewTestGraphic(new NiNode);
    Foal();
    Open(DialogSystem::kCustomizer);
    SelectInGame(1001);
    Poll();
    EXPECT_TRUE(Texts(Custom::kBones).empty());
}

// The preview pop-up: a "static" window with a caption, centred, hidden until
// asked for, only hidden by its close box, and gone with the dialog.
TEST_F(CustomizerGraphicsTest, ThePreviewWindowHidesOnCloseAndGoesWithTheDialog)
{
    Open(DialogSystem::kCustomizer);
    const Custom& dialog = Dialog();
    const HWND preview = dialog.GetPreviewWindow();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(dialog.HasPreview()) << "no renderer, no preview";
    EXPECT_FALSE(IsWindowVisible(preview));
    char16_t title[32] = {};
    GetWindowTextW(preview, title, 32);
    EXPECT_EQ(std::u16string(title), u"Preview");
    RECT client;
    GetClientRect(preview, &client);
    EXPECT_EQ(client.right, 256);
    EXPECT_EQ(client.bottom, 256);
    RECT onScreen;
    GetWindowRect(preview, &onScreen);
    // The frame on both sides and the caption are added to the client size. With a frame of 3, a
    // caption of 23 and a screen of 1920 by 1080, the outer size is 262 by 285, so left is 829 + 3
    // = 832 and top is 397 + 3 + 23 = 423.
    const int outerWidth = 256 + 2 * GetSystemMetrics(SM_CYDLGFRAME);
    const int outerHeight = outerWidth + GetSystemMetrics(SM_CYCAPTION);
    EXPECT_EQ(onScreen.left,
              (GetSystemMetrics(SM_CXSCREEN) - outerWidth) / 2 + GetSystemMetrics(SM_CYDLGFRAME));
    EXPECT_EQ(onScreen.top, (GetSystemMetrics(SM_CYSCREEN) - outerHeight) / 2 +
                                GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION));

    // Without a preview the window still shows, empty.
    platform::UserClick(Control(Custom::kShowPreview));
    EXPECT_TRUE(IsWindowVisible(preview));
    Tick(Custom::kPreviewTimer);
    EXPECT_TRUE(platform::ControlPicture(preview).pixels.empty());
    platform::UserClose(preview);
    EXPECT_TRUE(IsWindow(preview));
    EXPECT_FALSE(IsWindowVisible(preview));
    platform::UserClick(Control(Custom::kShowPreview));
    EXPECT_TRUE(IsWindowVisible(preview));

    platform::UserClose(Window());
    EXPECT_FALSE(IsWindow(preview));
}

// On the GL renderer the selected object's graphic fills the centre of the
// window's picture; without a selection the picture is opaque grey.
class CustomizerPreviewGLTest : public CustomizerGraphicsTest
{
protected:
    // The dialog and the drawn graphics go while the renderer lives.
    ~CustomizerPreviewGLTest() override
    {
        // The body runs before gl is destroyed, and gl goes before the graphics of the base class.
        // Closing and clearing here drops what was drawn with the renderer while it still exists;
        // the base destructor then calls CloseAll once more.
        dialogs.CloseAll();
        graphics.registered.clear();
    }

    PreviewGLRenderer gl;
};

TEST_F(CustomizerPreviewGLTest, ThePreviewShowsTheSelectionOverGrey)
{
    ASSERT_NE(gl.Get(), nullptr) << NiDX9Renderer::GetLastError();
    graphics.renderer = gl.Get();
    graphics.registered[1001] = new PreviewTestGraphic(
        MakePreviewBox(NiPoint3(-20.0f, -20.0f, -20.0f), NiPoint3(20.0f, 20.0f, 20.0f),
                       NiColor(1.0f, 0.0f, 0.0f)));
    Foal();
    Open(DialogSystem::kCustomizer);
    const Custom& dialog = Dialog();
    ASSERT_TRUE(dialog.HasPreview());
    const HWND preview = dialog.GetPreviewWindow();
    SelectInGame(1001);
    Poll();
    Tick(Custom::kPreviewTimer);
    EXPECT_TRUE(platform::ControlPicture(preview).pixels.empty()) << "drawn only while shown";

    platform::UserClick(Control(Custom::kShowPreview));
    // Compares the four 8-bit channels one by one and allows a difference of 3, since rendered
    // colours may be rounded: 0x36 passes for 0x33, 0x37 does not. Signed ints keep the difference
    // from wrapping.
    const auto near = [](uint32_t actual, uint32_t expected) {
        for (int shift = 0; shift < 32; shift += 8)
        {
            const int a = int((actual >> shift) & 0xFF);
            const int e = int((expected >> shift) & 0xFF);
            if (a - e > 3 || e - a > 3)
            {
                return false;
            }
        }
        return true;
    };
    Tick(Custom::kPreviewTimer);
    platform::WindowPicture picture = platform::ControlPicture(preview);
    ASSERT_EQ(picture.width, 256);
    ASSERT_EQ(picture.height, 256);
    // Pixels lie in rows, so the index is y * 256 + x, and a value reads as alpha, red, green,
    // blue: opaque red in the middle.
    EXPECT_PRED2(near, picture.pixels[128 * 256 + 128], 0xFFFF0000u);
    EXPECT_PRED2(near, picture.pixels[0], 0xFF333333u);
    EXPECT_PRED2(near, picture.pixels[255 * 256 + 255], 0xFF333333u);
    EXPECT_PRED2(near, picture.pixels[64 * 256 + 64], 0xFF333333u);

    // A target made anew at half the size: the copy follows it, and the smaller
    // picture tiles the window, its centre at a quarter of the window.
    ASSERT_TRUE(dialog.GetPreview()->Initialize(128, 128));
    Tick(Custom::kPreviewTimer);
    picture = platform::ControlPicture(preview);
    EXPECT_PRED2(near, picture.pixels[64 * 256 + 64], 0xFFFF0000u);

    SelectInGame(0);
    Poll();
    Tick(Custom::kPreviewTimer);
    picture = platform::ControlPicture(preview);
    // all_of is true for an empty range, so the size is asserted first.
    ASSERT_EQ(picture.pixels.size(), 256u * 256u);
    EXPECT_TRUE(std::all_of(picture.pixels.begin(), picture.pixels.end(),
                            [&near](uint32_t pixel) { return near(pixel, 0xFF333333u); }));
}

TEST(CustomizerBoneScaleTest, ScalesAreSparseAndNeedAllThreeVariables)
{
    // This object lacks the three variables: setting a scale has no effect, and reading one falls
    // back to 1.0.
    GameObjectPtr bare(NewGameObject(u"bare", u"none"));
    CCustomizerDialog::SetBoneScale(*bare, "head", 2.0f);
    EXPECT_FLOAT_EQ(CCustomizerDialog::GetBoneScale(*bare, "head"), 1.0f);

    GameObjectPtr object(NewGameObject(u"bare", u"none"));
    object->AddVariable<bool>("bonescalechanged", false);
    object->AddVariable<STDvector<String>>("bonenamelist", {});
    object->AddVariable<STDvector<float>>("bonescalelist", {});
    const auto& names = object->GetVariable<STDvector<String>>(BONENAMELIST);
    const auto& scales = object->GetVariable<STDvector<float>>(BONESCALELIST);
    // 1.0 is the default and is not stored, yet the changed flag is set.
    CCustomizerDialog::SetBoneScale(*object, "tail", 1.0f);
    EXPECT_TRUE(names.empty());
    EXPECT_TRUE(object->GetVariable<bool>(BONESCALECHANGED));
    CCustomizerDialog::SetBoneScale(*object, "head", 1.5f);
    CCustomizerDialog::SetBoneScale(*object, "tail", 0.5f);
    // head is in the list already, so its scale is overwritten at index 0 and the order head, tail
    // stays.
    CCustomizerDialog::SetBoneScale(*object, "head", 2.0f);
    EXPECT_EQ(names, (STDvector<String>{"head", "tail"}));
    EXPECT_EQ(scales, (STDvector<float>{2.0f, 0.5f}));
    EXPECT_FLOAT_EQ(CCustomizerDialog::GetBoneScale(*object, "tail"), 0.5f);
    // Going back to 1.0 removes the name together with the scale at the same index, which keeps
    // the lists in step: {head, tail} with {2.0, 0.5} becomes {tail} with {0.5}.
    CCustomizerDialog::SetBoneScale(*object, "head", 1.0f);
    EXPECT_EQ(names, STDvector<String>{"tail"});
    EXPECT_EQ(scales, STDvector<float>{0.5f});
    EXPECT_FLOAT_EQ(CCustomizerDialog::GetBoneScale(*object, "head"), 1.0f);
}
} // namespace
