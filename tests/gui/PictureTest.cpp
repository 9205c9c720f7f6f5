/*
 * Exercises the picture widget and its animated kin against a texture fake that counts references
 * and carries a hit mask. A picture looks its texture up by path or borrows a pointer, turns
 * fractions of the texture into a rectangle of texels, and takes that rectangle from the manager's
 * pool while a manager runs. Hit tests map a screen point through the rectangle to one texel of
 * the mask. An animation loads numbered frame files from a folder and steps through them as
 * Update() is called.
 */
#include "gui/widgets/Picture.h"
#include "GuiTestSupport.h"
#include "gui/GuiKinds.h"
#include "gui/animation/Animation.h"
#include "support/TempFolder.h"

using gui::Animation;
using gui::Picture;
using guitest::GuiTest;

namespace {

using PictureTest = GuiTest;

TEST_F(PictureTest, QuadPositionAndSizeCutTexelsFromTheTexture)
{
    // The fractions scale with the texture's size: x runs from 0.25 * 256 = 64 to 0.75 * 256 =
    // 192, and y from 0 to 64.
    textures.AddFile(u"strip.png", 256, 64);
    Picture picture;
    picture.SetTexture(u"strip.png", 0.25f, 0.0f, 0.75f, 1.0f);
    ASSERT_NE(picture.GetUVRect(), nullptr);
    EXPECT_EQ(*picture.GetUVRect(), (GuiRect{64, 0, 192, 64}));

    std::unique_ptr<Picture> copy(Picture::CreateFromRecord(picture));
    EXPECT_EQ(copy->GetTexture(), picture.GetTexture());
    EXPECT_EQ(*copy->GetUVRect(), (GuiRect{64, 0, 192, 64}));

    Picture whole;
    whole.SetTexture(textures.files[u"strip.png"].get(), 1.0f, 1.0f);
    Picture bare;
    bare.SetTexture(static_cast<GuiTexture*>(nullptr), 1.0f, 1.0f);
    // The source has no texture, yet its copy must hold a rectangle: the next line dereferences
    // GetUVRect() without a null check.
    std::unique_ptr<Picture> bareCopy(Picture::CreateFromRecord(bare));
    EXPECT_EQ(*bareCopy->GetUVRect(), GuiRect()) << "no rectangle copies as {0, 0, 0, 0}";
}

TEST_F(PictureTest, PicturesGiveBackTheTextureReferencesTheyLookedUp)
{
    guitest::MaskTexture* shared = textures.AddFile(u"frame.png", 8, 8);
    guitest::MaskTexture* other = textures.AddFile(u"other.png", 8, 8);
    auto first = std::make_unique<Picture>();
    first->SetTexture(u"frame.png", 0.0f, 0.0f, 1.0f, 1.0f);
    auto second = std::make_unique<Picture>();
    second->SetTexture(u"frame.png", 0.0f, 0.0f, 1.0f, 1.0f);
    std::unique_ptr<Picture> copy(Picture::CreateFromRecord(*first));
    // Two lookups by path and one copy make three references; the texture starts with none.
    EXPECT_EQ(shared->References(), 3);

    // A borrowed texture is the caller's: showing it takes no reference and
    // gives back the one looked up before.
    second->SetTexture(other, 1.0f, 1.0f);
    EXPECT_EQ(shared->References(), 2);
    EXPECT_EQ(other->References(), 0);

    first.reset();
    EXPECT_EQ(shared->References(), 1) << "the copy keeps the texture its source loaded";
    EXPECT_EQ(copy->GetTexture(), shared);
    // The copy held the last reference to the shared texture. Switching paths drops that count
    // from 1 to 0 and raises the other texture's from 0 to 1.
    copy->SetTexture(u"other.png", 0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_EQ(shared->References(), 0);
    EXPECT_EQ(textures.GetLoaded(), (std::list<GuiTexture*>{other}))
        << "the last reference takes the texture out of the manager";
    // Only the copy had looked this texture up. The second picture merely borrows it, so its end
    // must not lower the count again.
    copy.reset();
    second.reset();
    EXPECT_EQ(other->References(), 0);
    EXPECT_TRUE(textures.GetLoaded().empty());
}

TEST_F(PictureTest, TransparentTexelsAreNotHit)
{
    guitest::MaskTexture* texture = textures.AddFile(u"ring.png", 4, 4);
    texture->mask[0] = false; // texel (0, 0)
    auto* picture = new Picture(&Gui());
    picture->SetTexture(u"ring.png", 0.0f, 0.0f, 1.0f, 1.0f);
    // Stretched to 40 x 40 pixels, each of the 4 x 4 texels covers 10 x 10 pixels: (5, 5) falls on
    // texel (0, 0), which is masked out, and (25, 25) on texel (2, 2).
    picture->SetPixelRect(0, 0, 40, 40, true);
    EXPECT_EQ(picture->HitTest(5, 5), nullptr);
    EXPECT_EQ(picture->HitTest(25, 25), picture);
    // Without the alpha test the rectangle alone decides, so the same transparent point now hits.
    picture->SetAlphaHitTest(false);
    EXPECT_EQ(picture->HitTest(5, 5), picture);
}

TEST_F(PictureTest, TexelsBeyondTheTextureAreNeverRead)
{
    textures.AddFile(u"icon.png", 16, 16);
    auto* picture = new Picture(&Gui());
    // An offset and a scale above 1 point the rectangle past the texture.
    picture->SetTexture(u"icon.png", 0.5f, 0.5f, 1.5f, 1.5f);
    // The rectangle runs from 8 to 24 texels and 32 pixels show it, so a pixel p maps to 8 + p /
    // 2: 2 gives 9, 30 gives 23 and 32 gives 24. The texture ends at 16, so the last two must be
    // turned away before the mask is indexed.
    picture->SetPixelRect(0, 0, 32, 32, true);
    EXPECT_EQ(picture->HitTest(2, 2), picture) << "(9, 9) lies inside";
    EXPECT_EQ(picture->HitTest(30, 30), nullptr) << "(23, 23) lies outside: not opaque";
    EXPECT_EQ(picture->HitTest(32, 32), nullptr) << "the far edge maps to the rectangle's end";
}

TEST_F(PictureTest, ADyingPictureReturnsItsRectangleToThePool)
{
    textures.AddFile(u"a.png", 8, 8);
    GuiRect* first = nullptr;
    {
        Picture picture;
        picture.SetTexture(u"a.png", 0.0f, 0.0f, 1.0f, 1.0f);
        // The address outlives its picture here and is only compared afterwards, never read
        // through.
        first = const_cast<GuiRect*>(picture.GetUVRect());
    }
    Picture next;
    next.SetUVRect(1, 2, 3, 4);
    // The pool hands out the rectangle given back last, so an equal address proves that the dead
    // picture returned it.
    EXPECT_EQ(next.GetUVRect(), first);
    // At most two rectangles are in use at a time, this one and that of `next`. Were they not
    // returned, 3000 rounds would pile up in the pool and show in its block count.
    for (int i = 0; i < 3000; ++i)
    {
        Picture churn;
        churn.SetUVRect(0, 0, 1, 1);
    }
    EXPECT_EQ(Gui().GetRectPool().GetBlockCount(), 1u);
}

TEST_F(PictureTest, WithoutAManagerAPictureKeepsItsOwnRectangle)
{
    // The rectangle pool belongs to the manager, so from here on a picture has to provide the
    // storage itself, both when a texture sets the rectangle and when it is set directly.
    StopGui();
    textures.AddFile(u"a.png", 8, 8);
    Picture picture;
    picture.SetTexture(u"a.png", 0.0f, 0.0f, 1.0f, 1.0f);
    ASSERT_NE(picture.GetUVRect(), nullptr);
    EXPECT_EQ(*picture.GetUVRect(), (GuiRect{0, 0, 8, 8}));
    picture.SetUVRect(1, 2, 3, 4);
    EXPECT_EQ(*picture.GetUVRect(), (GuiRect{1, 2, 3, 4}));
}

TEST_F(PictureTest, PicturesSitInsideTheScreen)
{
    auto* picture = new Picture(&Gui());
    // The right edge lies at 780 + 50 = 830, 30 past a screen 800 wide, and the top 10 above it.
    // The offset is what brings the picture back inside: -30 and +10.
    picture->SetPixelRect(780, -10, 50, 50, false);
    int32_t dx = 0;
    int32_t dy = 0;
    picture->GetContentOffset(dx, dy);
    EXPECT_EQ(dx, -30);
    EXPECT_EQ(dy, 10);
}

// Adds a temporary folder to the GUI fixture, because animations look for their frames on disk
// before asking for textures.
class AnimationTest : public GuiTest
{
protected:
    TempFolder folder;

    // Frame files exist on disk and load through the texture fake by their path.
    void AddFrameFile(const std::string& name)
    {
        folder.Write(name, "x");
        // The fake finds textures by their exact path, so this must match what LoadFrames() puts
        // together: folder, backslash, file name. Widening char by char is enough for the ASCII
        // names used here.
        const WString path = folder.Wide() + u"\\" + WString(name.begin(), name.end());
        textures.AddFile(std::u16string(path.begin(), path.end()), 8, 8);
    }
};

TEST_F(AnimationTest, FramesLoadUntilTheFirstGap)
{
    for (const char* name : {"walk_0001.png", "walk_0002.tga", "walk_0004.png"})
    {
        AddFrameFile(name);
    }
    Animation animation;
    animation.LoadFrames(folder.Wide(), u"walk");
    // Numbers 1 and 2 load although their extensions differ; number 3 is missing, so the search
    // ends there and number 4 is not reached.
    EXPECT_EQ(animation.GetFrameCount(), 2);
    EXPECT_EQ(animation.GetTexture(), animation.GetFrames().front());
    EXPECT_TRUE(Animation::HasFrames(folder.Wide(), u"walk"));
    EXPECT_FALSE(Animation::HasFrames(folder.Wide(), u"run"));
}

TEST_F(AnimationTest, ReloadingReleasesTheEarlierFrames)
{
    AddFrameFile("walk_0001.png");
    AddFrameFile("jump_0001.png");
    Animation animation;
    animation.LoadFrames(folder.Wide(), u"walk");
    animation.LoadFrames(folder.Wide(), u"walk");
    animation.LoadFrames(folder.Wide(), u"jump");
    for (const auto& [path, texture] : textures.files)
    {
        const bool walk = path.find(u"walk") != std::u16string::npos;
        // Walk was loaded twice and then replaced by jump. A load that kept the earlier frames
        // would leave walk above 0.
        EXPECT_EQ(texture->References(), walk ? 0 : 1) << std::string(path.begin(), path.end());
    }
}

TEST_F(AnimationTest, ANonLoopingAnimationPlaysOnceAndStopsOnTheFirstFrame)
{
    for (const char* name : {"spin_0001.png", "spin_0002.png", "spin_0003.png"})
    {
        AddFrameFile(name);
    }
    Animation animation;
    animation.LoadFrames(folder.Wide(), u"spin");
    animation.looping = false;
    animation.playing = true;
    std::vector<int32_t> shown;
    for (int i = 0; i < 14; ++i)
    {
        animation.Update();
        shown.push_back(animation.GetCurrentFrame());
    }
    // The frame changes on every fourth update: the 4th shows frame 1, the 8th frame 2, and the
    // 12th returns to frame 0 and stops. The first run is three long because the list begins after
    // the first update; the last two updates show that a stopped animation stays put.
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0, 0, 0}));
    EXPECT_FALSE(animation.playing);
}

TEST_F(AnimationTest, FoundAsAPictureButNotCollectedAsOne)
{
    auto* animation = new Animation(&Gui());
    animation->SetName(u"spinner");
    // A search by name for a picture accepts an animation, while collecting pictures leaves it
    // out. Code that gathers pictures and wants animations too has to ask for both kinds.
    EXPECT_EQ(Gui().FindComponent(u"spinner", gui::KindOf(gui::WidgetKind::Picture), false, false),
              animation);
    std::vector<gui::Component*> pictures;
    Gui().CollectByKind(pictures, gui::KindOf(gui::WidgetKind::Picture));
    std::vector<gui::Component*> animations;
    Gui().CollectByKind(animations, gui::KindOf(gui::WidgetKind::Animation));
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), animation), 0);
    EXPECT_EQ(std::count(animations.begin(), animations.end(), animation), 1);
}

} // namespace
