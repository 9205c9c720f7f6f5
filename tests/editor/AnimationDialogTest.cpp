#include "ObjectDialogFixture.h"
#include "ai/codes/AnimCodes.h"
#include "editor/objects/CAnimationDialog.h"
#include "objects/Keywords.h"

namespace {
using Anim = CAnimationDialog;

class AnimationDialogTest : public ObjectDialogTest
{
protected:
    AnimationDialogTest() { AnimCodes::Build(); }

    // An object that is no actor: a request only sets its animation.
    GameObjectPtr Animated(uint32_t id, int32_t animation)
    {
        GameObjectPtr object = AddObject(id, u"foal", u"animal");
        object->AddVariable<AnimCode>("animation", static_cast<AnimCode>(animation));
        return object;
    }
    static int32_t AnimationOf(const GameObjectPtr& object)
    {
        return object->GetVariable<AnimCode>(ANIMATION);
    }
    void Apply(const std::u16string& code)
    {
        platform::UserType(Control(Anim::kCode), code);
        platform::UserClick(Control(Anim::kApply));
    }
};

TEST_F(AnimationDialogTest, TheTargetTextsNameTheSelectionOrWhatIsMissing)
{
    Animated(1001, 110);
    Animated(1002, 900);
    AddObject(1003, u"rock", u"props");
    struct Case
    {
        uint32_t selected;
        const char* name;
        const char* current;
    };
    const Case cases[] = {
        {0, "INVALID TARGET", "NONE"},
        {4242, "COULD NOT GET OBJECTDATA", "NONE"},
        {1003, "rock (ID: 1003)", "OBJECT HAS NO ANIMATION"},
        {1001, "foal (ID: 1001)", "stand (110)"},
        // A code beyond the table has no name.
        {1002, "foal (ID: 1002)", "NO NAME (900)"},
    };
    ASSERT_NE(Open(DialogSystem::kAnimation), nullptr);
    for (const Case& c : cases)
    {
        SelectInGame(c.selected);
        platform::UserClick(Control(Anim::kUpdate));
        EXPECT_EQ(Text(Anim::kName), c.name) << c.selected;
        EXPECT_EQ(Text(Anim::kCurrent), c.current) << c.selected;
    }
    // Without a sequence of its model, the jump is listed all the same.
    EXPECT_EQ(Texts(Anim::kList), std::vector<std::string>{"jump animation (146)"});
    SelectInGame(1003);
    platform::UserClick(Control(Anim::kUpdate));
    EXPECT_TRUE(Texts(Anim::kList).empty());
}

TEST_F(AnimationDialogTest, ARequestPlaysOnEveryTimerEventAndAJumpEndsInStand)
{
    const GameObjectPtr foal = Animated(1001, 110);
    SelectInGame(1001);
    Open(DialogSystem::kAnimation);
    // Typing a code selects its entry; the return key requests it.
    platform::UserType(Control(Anim::kCode), u"146");
    EXPECT_EQ(List(Anim::kList).SelectedText(), WString(u"jump animation (146)"));
    platform::UserType(Control(Anim::kCode), u"zz\r");
    EXPECT_EQ(Text(Anim::kCode), "146");
    dialogs.PlayPendingAnimation();
    EXPECT_EQ(AnimationOf(foal), 146);
    EXPECT_EQ(Text(Anim::kCurrent), "jumpup (146)");
    // In the jump, the object is set to stand and the request ends.
    dialogs.PlayPendingAnimation();
    EXPECT_EQ(AnimationOf(foal), 110);
    foal->GetVariable<AnimCode>(ANIMATION) = static_cast<AnimCode>(12);
    dialogs.PlayPendingAnimation();
    EXPECT_EQ(AnimationOf(foal), 12);
}

TEST_F(AnimationDialogTest, AfterDeathTheNextCodeGoesStraightToTheAnimation)
{
    const GameObjectPtr foal = Animated(1001, 110);
    SelectInGame(1001);
    Open(DialogSystem::kAnimation);
    Apply(u"700");
    dialogs.PlayPendingAnimation();
    EXPECT_EQ(AnimationOf(foal), 110);
    Apply(u"200");
    EXPECT_EQ(AnimationOf(foal), 110);
    dialogs.PlayPendingAnimation();
    EXPECT_EQ(AnimationOf(foal), 200);
    Apply(u"12");
    EXPECT_EQ(AnimationOf(foal), 12);
}

TEST_F(AnimationDialogTest, AnotherSelectionDropsThePendingRequest)
{
    const GameObjectPtr foal = Animated(1001, 110);
    Animated(1002, 110);
    SelectInGame(1001);
    Open(DialogSystem::kAnimation);
    Apply(u"12");
    SelectInGame(1002);
    platform::UserClick(Control(Anim::kUpdate));
    SelectInGame(1001);
    platform::UserClick(Control(Anim::kUpdate));
    dialogs.PlayPendingAnimation();
    EXPECT_EQ(AnimationOf(foal), 110);
}
} // namespace
