/*
 * Drives the glossary panel with fake services and a graphic system that draws nothing, and checks
 * what it shows, previews and cleans up. A test picks a record by name with ShowEntry or a living
 * object by id with ShowObject, then reads the result back through the panel's getters and the
 * global object manager. The preview objects, the render texture and the timer callback live
 * outside the panel, so most tests count them before and after an entry changes or the panel
 * hides. The fixture loads a small layout and text table; the last test loads the shipped ones
 * instead.
 */
#include "screens/settings/GuiGlossary.h"
#include "ScreenTestSupport.h"
#include "app/events/EventSystem.h"
#include "graphics/scene/ObjectPreview.h"
#include "gui/KeyCodes.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "objects/AnimCode.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "parkdata/AppGameObject.h"
#include "support/FakeParkServices.h"
#include "support/PreviewScene.h"
#include "support/ShippedRecords.h"

#include <algorithm>
#include <cmath>

namespace {

// The preview field's position 320 and width 256 are expected again in the picture test, so a
// change here has to be made there too.
constexpr char kGlossaryLayout[] =
    "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
    "Button|glossary|exit||10|10|40|20\n"
    "Text|glossary|itemname||60|10|200|20\n"
    "ScrollableContainer|glossary|description||10|40|300|200\n"
    "Picture|glossary|render2texturefield||320|40|256|256\n"
    "Button|glossary|left||320|300|40|20\n"
    "Button|glossary|right||370|300|40|20\n"
    "Button|glossary|zoomin||420|300|40|20\n"
    "Button|glossary|zoomout||470|300|40|20\n";

// The rows cover three ways to find a description: dolphin has its own, zebra's is empty and is
// taken from the kind row, and oak finds none and stays empty.
constexpr char kGlossaryTexts[] = "folder\tlabel\ttextual\tdescription\n"
                                  "glossary\tdolphin\tDolphin\tLives in the sea.\n"
                                  "glossary\tzebra\tZebra\t\n"
                                  "glossary\toak\tOak\t\n"
                                  "kind\tstripes\tStriped\tStriped grazers.\n";

// Each test gets a loaded but not yet shown panel. Texts and layout must be written before Loaded
// runs, because loading reads them. The panel pointer is not deleted here.
class GuiGlossaryTest : public screentest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        AppGameObject::Initialize();
        data.Write("texts/en.txt", guitest::Utf16File(kGlossaryTexts));
        ASSERT_TRUE(LANGUAGE().Load(u"en", {data.Wide("texts")}, false));
        WriteLayout("glossary", kGlossaryLayout);
        glossary = &Loaded<GuiGlossary>();
        glossary->SetPreviewHost(&host);
    }
    void TearDown() override
    {
        // The object manager is global, so objects a test leaves behind would still be there for
        // the next one. They go first, while the services set up by the base class still exist.
        GAMEOBJECTMANAGER().RemoveAllObjects();
        ScreenTest::TearDown();
    }
    static bool InWorld(uint32_t id) { return GAMEOBJECTMANAGER().FindObject(id) != nullptr; }
    uint32_t PreviewObjectId() const
    {
        // 0 stands for "no preview object", which lets a caller tell an empty preview from a
        // created one with a single check.
        return glossary->GetPreviewObjects().empty() ? 0 : glossary->GetPreviewObjects()[0]->id;
    }

    // Members are destroyed in reverse order, so the graphic system below goes before these
    // services.
    FakeParkServices fakes;
    // A graphic system without a renderer: previews are built but draw nothing.
    PreviewGraphics host;
    GuiGlossary* glossary = nullptr;
};

TEST_F(GuiGlossaryTest, AnEntryShowsItsNameAndItsOwnOrItsKindsDescription)
{
    const struct
    {
        const char16_t* record;
        const char16_t* name;
        const char16_t* description;
    } cases[] = {
        {u"dolphin", u"Dolphin", u"Lives in the sea."},
        {u"zebra", u"Zebra", u"Striped grazers."},
        {u"oak", u"Oak", u""},
        // Not in its folder: the name falls back to the record name, the preview stays empty.
        {u"unicorn", u"unicorn", u""},
    };
    // All cases run on one panel without hiding it in between, so each also checks that nothing of
    // the previous entry remains, such as zebra's description when oak follows.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.record));
        glossary->ShowEntry(c.record, u"glossary");
        EXPECT_EQ(glossary->GetEntryName(), c.record);
        EXPECT_EQ(glossary->GetItemName(), c.name);
        EXPECT_EQ(glossary->GetDescription(), c.description);
        EXPECT_NE(glossary->GetPreview(), nullptr);
    }
}

TEST_F(GuiGlossaryTest, OnlyAnimalsAndPlantsAreShown)
{
    glossary->Show();
    glossary->ShowEntry(u"dolphin", u"glossary");
    ASSERT_TRUE(glossary->IsCallbackRegistered());
    // The panel is still shown when the bench is asked for, so the missing callback comes from the
    // rejected record and not from hiding. The dolphin's name and preview must go as well, or the
    // panel would describe an object it no longer shows.
    glossary->ShowEntry(u"bench", u"glossary");
    EXPECT_FALSE(glossary->IsCallbackRegistered());
    EXPECT_EQ(glossary->GetPreview(), nullptr);
    EXPECT_TRUE(glossary->GetEntryName().empty());
    EXPECT_TRUE(glossary->GetItemName().empty());

    const GameObjectPtr bench = AppGameObject::CreateObject(
        u"bench", u"glossary", NiPoint3(0, 0, 0), AppGameObject::kDefaultRotation, false, 0, 0, 0);
    ASSERT_TRUE(bench);
    // The oak gives the panel a preview first. Without it the null preview after ShowObject would
    // prove nothing, because the bench entry above had already cleared it.
    glossary->ShowEntry(u"oak", u"glossary");
    glossary->ShowObject(bench->id);
    EXPECT_EQ(glossary->GetPreview(), nullptr);
    // Rejecting a living object must leave it in the world, since the panel did not create it.
    EXPECT_TRUE(InWorld(bench->id));
}

TEST_F(GuiGlossaryTest, PreviewObjectsPlayTheirPoseAndLeaveTheWorldWithTheirEntry)
{
    const struct
    {
        const char16_t* record;
        AnimCode animation;
    } cases[] = {
        {u"dolphin", ANIM_SWIM},
        {u"zebra", ANIM_WALK},
        {u"horse", ANIM_STAND},
    };
    // 0 means that no entry has been shown yet, so the first pass skips the check for a leftover
    // object.
    uint32_t previous = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.record));
        glossary->ShowEntry(c.record, u"glossary");
        ASSERT_EQ(glossary->GetPreviewObjects().size(), 1u);
        GameObject& object = *glossary->GetPreviewObjects()[0];
        // The pose is read from the object's own variable, so the test needs no renderer to see
        // which animation was chosen.
        EXPECT_EQ(object.GetVariable<AnimCode>(ANIMATION), c.animation);
        EXPECT_TRUE(InWorld(object.id));
        if (previous != 0)
        {
            EXPECT_FALSE(InWorld(previous)) << "the previous entry's object stays in the world";
        }
        // The id is kept rather than the object: the next ShowEntry removes the object from the
        // world, and only the id can then be looked up.
        previous = object.id;
    }
}

TEST_F(GuiGlossaryTest, ClosingRemovesTheCreatedObjectButNeverTheLiveOne)
{
    const GameObjectPtr live = AppGameObject::CreateObject(
        u"zebra", u"glossary", NiPoint3(5, 5, 0), AppGameObject::kDefaultRotation, false, 0, 0, 0);
    ASSERT_TRUE(live);
    glossary->Show();
    glossary->ShowObject(live->id);
    EXPECT_EQ(glossary->GetItemName(), u"Zebra");
    EXPECT_EQ(glossary->GetDescription(), u"Striped grazers.");
    // The list holds objects the panel created. An empty list while a living object is shown is
    // what keeps that object from being removed with the preview.
    EXPECT_TRUE(glossary->GetPreviewObjects().empty());

    glossary->ShowEntry(u"dolphin", u"glossary");
    const uint32_t created = PreviewObjectId();
    ASSERT_NE(created, 0u);
    // Moving from the living object to an entry is the first moment at which the panel could
    // remove it by mistake; hiding below is the second.
    EXPECT_TRUE(InWorld(live->id));

    // Escape on the exit button closes the panel.
    auto* exit = static_cast<gui::Button*>(
        glossary->FindComponent(u"exit", gui::KindOf(gui::WidgetKind::Button), false, false));
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(exit->IsAcceptedKey(gui::kKeyEscape));
    EXPECT_TRUE(exit->IsAcceptedKey(gui::kKeyReturn));
    // The key checks above ask only whether the button accepts Escape and Return. Closing itself
    // is done by a direct call.
    glossary->Hide();
    EXPECT_FALSE(InWorld(created));
    EXPECT_TRUE(InWorld(live->id));
    EXPECT_EQ(glossary->GetPreview(), nullptr);
    EXPECT_FALSE(glossary->IsCallbackRegistered());
}

// The preview is drawn into a render texture that a picture over the preview
// field shows; each entry takes a new texture in place of the last.
TEST_F(GuiGlossaryTest, ThePreviewShowsInAPictureOverThePreviewField)
{
    // Counts how often the current preview picture occurs among the panel's children. The expected
    // 1 means it is attached, and attached once, after a second entry too.
    const auto pictures = [this] {
        const gui::Component* picture = glossary->GetPreviewPicture();
        return std::count(glossary->GetChildren().begin(), glossary->GetChildren().end(), picture);
    };
    // The manager's own textures (its fill picture) are not the preview's.
    const size_t before = textures.GetCreated().size();
    for (const char16_t* record : {u"dolphin", u"zebra"})
    {
        glossary->ShowEntry(record, u"glossary");
        const gui::Picture* picture = glossary->GetPreviewPicture();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(pictures(), 1);
        EXPECT_TRUE(picture->IsVisible());
        EXPECT_EQ(picture->GetPixelX(), 320);
        EXPECT_EQ(picture->GetPixelWidth(), 256);
        // The count must be before + 1 for both records. If the dolphin's texture were kept, the
        // zebra's pass would find before + 2.
        ASSERT_EQ(textures.GetCreated().size(), before + 1) << "the previous one was released";
        // The newest texture must be the one on the picture, or the panel would go on showing a
        // released one.
        EXPECT_EQ(picture->GetTexture(), textures.GetCreated().back());
    }
    glossary->Hide();
    EXPECT_EQ(glossary->GetPreviewPicture(), nullptr);
    EXPECT_EQ(textures.GetCreated().size(), before);
}

// Only a layer in the fourth texture slot whose record is a dirt texture is hidden.
TEST_F(GuiGlossaryTest, ADirtLayerInTheFourthSlotBecomesInvisible)
{
    const struct
    {
        const char* name;
        const char16_t* layerRecord;
        const char* slot;
        float alpha;
    } cases[] = {
        {"dirt in slot 3", u"zebra_dirt", "texturelayer3", 0.0f},
        {"other texture in slot 3", u"zebra_stripes", "texturelayer3", 1.0f},
        {"dirt in another slot", u"zebra_dirt", "texturelayer2", 1.0f},
    };
    // In the last case the texture set index is still 3 and the record is still a dirt texture,
    // yet the colour stays opaque. The slot name therefore has to match too, not just the index.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const GameObjectPtr animal = GAMEOBJECTMANAGER().RegisterObject(u"glossary", u"zebra", 0);
        const GameObjectPtr layer =
            GAMEOBJECTMANAGER().RegisterObject(u"glossary", c.layerRecord, 0);
        ASSERT_TRUE(animal && layer);
        // These variables are the links HideDirtLayer has to work with: the animal lists its layer
        // by id, and the layer names the texture set and the parent slot it covers.
        animal->AddVariable<STDvector<String>>("slotlist", {c.slot});
        animal->AddVariable<NiColorA>("colorfortexset3", NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
        animal->AddVariable<STDvector<uint32_t>>("limbidlist", {});
        animal->AddVariable<STDvector<uint32_t>>("childidlist", {});
        animal->AddVariable<STDvector<uint32_t>>("layeridlist", {layer->id});
        layer->AddVariable<uint32_t>("texturesetindex", 3);
        layer->AddVariable<STDvector<String>>("parentslotlist", {c.slot});
        GuiGlossary::HideDirtLayer(*animal);
        // The result shows on the animal, not on the layer: hiding sets the alpha of the animal's
        // colour for set 3 from 1 to 0.
        EXPECT_EQ(animal->GetVariable<NiColorA>(COLORFORTEXSET3).a, c.alpha);
    }
}

TEST_F(GuiGlossaryTest, ZoomAndRotationStepTheNewPreview)
{
    glossary->ZoomOut(); // without a preview: nothing happens
    glossary->ShowEntry(u"dolphin", u"glossary");
    ObjectPreview* preview = glossary->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FLOAT_EQ(preview->GetAngle(), 30.0f) << "the style's object direction";
    EXPECT_FLOAT_EQ(preview->GetZoom(), 2.0f);
    for (int i = 0; i < 10; ++i)
    {
        glossary->ZoomOut();
    }
    // Each step out multiplies the zoom by 0.9, so ten steps turn 2.0 into 2.0 * 0.9^10, about
    // 0.697. A step in divides by 0.9 and undoes exactly one of them.
    EXPECT_NEAR(preview->GetZoom(), 2.0f * std::pow(0.9f, 10.0f), 1e-4f);
    EXPECT_NEAR(preview->GetZoom(), 0.697f, 1e-3f);
    glossary->ZoomIn();
    EXPECT_NEAR(preview->GetZoom(), 0.697f / 0.9f, 1e-3f);
    for (int i = 0; i < 60; ++i)
    {
        glossary->ZoomOut();
    }
    // Sixty more steps would bring the factor to about 0.0014, so this value shows the lower limit
    // of 0.1 and not the result of the multiplication.
    EXPECT_FLOAT_EQ(preview->GetZoom(), 0.1f);
    glossary->RotateLeft();
    glossary->RotateLeft();
    glossary->RotateRight();
    // Two steps left and one right leave one step left, which takes the angle from 30 to 35
    // degrees.
    EXPECT_FLOAT_EQ(preview->GetAngle(), 35.0f);

    // Zoom and angle belong to the preview and not to the panel, so a new entry begins at the
    // start values again.
    glossary->ShowEntry(u"zebra", u"glossary");
    EXPECT_FLOAT_EQ(glossary->GetPreview()->GetZoom(), 2.0f);
    EXPECT_FLOAT_EQ(glossary->GetPreview()->GetAngle(), 30.0f);
}

TEST_F(GuiGlossaryTest, TheTimerCallbackIsRegisteredOnceWhileShown)
{
    // A callback entry can still be in the list while marked as removed. Counting by name alone
    // would include it, so marked entries are left out.
    const auto liveUpdates = [] {
        const auto& entries = EVENTSYSTEM().GetCallbacks(evtTimer);
        return std::count_if(entries.begin(), entries.end(), [](const EventCallbackEntry& entry) {
            return !entry.removed && entry.name == GuiGlossary::kUpdateName;
        });
    };
    glossary->Show();
    // A second Show while the panel is open must not add a second callback, or the preview would
    // be updated twice for each timer event.
    glossary->Show();
    EXPECT_EQ(liveUpdates(), 1);
    glossary->Hide();
    EXPECT_EQ(liveUpdates(), 0);
    glossary->Show();
    EXPECT_EQ(liveUpdates(), 1);
    glossary->Hide();
}

TEST_F(GuiGlossaryTest, ALayerWithoutItsWidgetsStillGivesAWorkingPanel)
{
    WriteLayout("glossary", "Type|Parent|Name|Texture|PixelPosX|PixelPosY|PixelSizeX|PixelSizeY\n"
                            "Button|glossary|exit||10|10|40|20\n");
    // The fixture has already loaded a complete panel. Clearing both logs ties the reports found
    // below to the bare layout.
    log.debugs.clear();
    log.console.clear();
    GuiGlossary& bare = Loaded<GuiGlossary>();
    bare.SetPreviewHost(&host);
    // Looks for one log line holding both the problem text and the widget's name, in either log,
    // so a name that turns up in another message does not count.
    const auto reported = [this](const char* name) {
        for (const auto* entries : {&log.debugs, &log.console})
        {
            for (const std::string& entry : *entries)
            {
                if (entry.find("Gui problem") != std::string::npos &&
                    entry.find(name) != std::string::npos)
                {
                    return true;
                }
            }
        }
        return false;
    };
    for (const char* missing : {"itemname", "description", "render2texturefield", "zoomout"})
    {
        EXPECT_TRUE(reported(missing)) << missing;
    }
    // Name and description come from the panel's own state, so they are right even though there is
    // no widget to display them.
    bare.ShowEntry(u"dolphin", u"glossary");
    EXPECT_EQ(bare.GetItemName(), u"Dolphin");
    EXPECT_EQ(bare.GetDescription(), u"Lives in the sea.");
    bare.Hide();
    EXPECT_TRUE(bare.GetItemName().empty());
}

TEST_F(GuiGlossaryTest, NothingHappensBeforeTheLayerIsLoaded)
{
    // Make, unlike Loaded, leaves the layer unloaded. Each call below must then return without
    // registering a callback, creating a preview or storing the entry name.
    GuiGlossary& unloaded = Make<GuiGlossary>();
    unloaded.SetPreviewHost(&host);
    unloaded.Show();
    unloaded.ShowEntry(u"dolphin", u"glossary");
    unloaded.ZoomIn();
    EXPECT_FALSE(unloaded.IsCallbackRegistered());
    EXPECT_EQ(unloaded.GetPreview(), nullptr);
    EXPECT_TRUE(unloaded.GetEntryName().empty());
}

// The game's own layout, texts and style record give the panel every widget it
// uses and turn the preview as the style says.
TEST_F(GuiGlossaryTest, TheShippedLayerHoldsEveryWidgetAndStyle)
{
    ShippedRecords records;
    ASSERT_TRUE(records.IsLoaded());
    // The file index has to point at the shipped menu folder and be rebuilt before the panel
    // loads; until then it would find the small layout the fixture wrote.
    application.index.m_roots = {ShippedWidePath("init/menu")};
    application.index.Rebuild();
    ASSERT_TRUE(LANGUAGE().Load(u"en", {ShippedWidePath("text")}, false));
    log.debugs.clear();
    log.console.clear();
    GuiGlossary& shipped = Loaded<GuiGlossary>();
    shipped.SetPreviewHost(&host);
    for (const auto* entries : {&log.debugs, &log.console})
    {
        for (const std::string& entry : *entries)
        {
            EXPECT_EQ(entry.find("Gui problem"), std::string::npos) << entry;
        }
    }
    // The record name need not exist for this check: an unknown entry still gets an empty preview,
    // and that is turned to the angle from the style.
    shipped.ShowEntry(u"unknownanimal", u"animal");
    ASSERT_NE(shipped.GetPreview(), nullptr);
    EXPECT_FLOAT_EQ(shipped.GetPreview()->GetAngle(), 30.0f);
}

} // namespace
