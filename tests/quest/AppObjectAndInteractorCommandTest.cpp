/*
 * Checks how an object command turns its tags into a list of target ids and an optional interactor
 * object. Commands are loaded from a small XML text, then CollectTargets or ResolveInteractor
 * searches the objects registered by the fixture. Selection by number reads the focus list through
 * the shared park services instead.
 */
#include "quest/commands/AppObjectAndInteractorCommand.h"
#include "ObjectiveFixture.h"
#include "park/ParkServices.h"
#include "quest/QuestCodes.h"
#include "support/FakeFocusList.h"

namespace {
// Supplies the Execute override with an empty action and makes the inherited members public, so
// that tests can set the kind and read the results.
class InteractorCommand : public AppObjectAndInteractorCommand
{
public:
    InteractorCommand() : AppObjectAndInteractorCommand(COMMAND_OBJECTSETPARAMETER) {}
    bool Execute() override { return true; }

    using AppObjectAndInteractorCommand::m_kTargetIds;
    using AppObjectAndInteractorCommand::m_sObjectKind;
    using AppObjectAndInteractorCommand::m_spInteractor;
};

class AppObjectAndInteractorCommandTest : public ObjectiveFixture
{
protected:
    // Load reads from the opened "cmd" tag, so the three steps must run in this order, and the &&
    // stops at the first failure. EXPECT is used because ASSERT cannot leave a function that
    // returns a value.
    std::unique_ptr<InteractorCommand> Command(const std::string& body)
    {
        XMLDocument xml;
        const std::string text = "<cmd>" + body + "</cmd>\n";
        auto command = std::make_unique<InteractorCommand>();
        EXPECT_TRUE(xml.OpenFromMemory(text, u"test.qst") && xml.OpenTag("cmd", true) &&
                    command->Load(&xml))
            << body;
        return command;
    }
    GameObjectPtr Animal(uint32_t id, const WString& record, const WString& marker)
    {
        GameObjectPtr object = Add(id, record, u"animal");
        Put<WString>(*object, "objectmarker", marker);
        Put<String>(*object, "kind", "lion");
        Register(object);
        return object;
    }

    FakeFocusList focus;
};

TEST_F(AppObjectAndInteractorCommandTest, TargetsComeByKindMarkerNameOrTheSelection)
{
    Animal(4, u"leo", u"east");
    Animal(7, u"leo", u"west");
    struct Case
    {
        const char* tags;
        const char* kind;
        bool found;
        STDvector<uint32_t> ids;
    };
    // The expected flag and the id list are separate results. An unmatched kind ("tiger") still
    // returns true with no ids, while an unmatched marker ("north") or a missing folder returns
    // false.
    const Case cases[] = {
        {"<objectfolder.st>animal</objectfolder.st>", "lion", true, {4, 7}},
        {"<objectfolder.st>animal</objectfolder.st>", "tiger", true, {}},
        {"<objectfolder.st>animal</objectfolder.st><objectmarker.st>west</objectmarker.st>",
         "",
         true,
         {7}},
        {"<objectfolder.st>animal</objectfolder.st><objectmarker.st>north</objectmarker.st>",
         "",
         false,
         {}},
        {"<objectfolder.st>animal</objectfolder.st><objectname.st>leo</objectname.st>",
         "",
         true,
         {4, 7}},
        {"<objectmarker.st>west</objectmarker.st>", "", false, {}},
    };
    for (const Case& c : cases)
    {
        auto command = Command(c.tags);
        // The kind is set directly on the command, not through a tag, and filters the objects of
        // the folder.
        command->m_sObjectKind = c.kind;
        EXPECT_EQ(command->CollectTargets(), c.found) << c.tags << " " << c.kind;
        // A second execution selects afresh instead of appending.
        command->CollectTargets();
        EXPECT_EQ(command->m_kTargetIds, c.ids) << c.tags << " " << c.kind;
    }

    PARKSERVICES().focus = &focus;
    // Object number 0 stands for the first entry of the focus list, so an empty list gives no
    // target.
    auto selection = Command("<objectnumber.ul>0</objectnumber.ul>");
    EXPECT_FALSE(selection->CollectTargets());
    focus.focused = {9, 4};
    EXPECT_FALSE(selection->CollectTargets()); // the first selected object is gone
    // Only the first selected object is taken: 7 becomes the target and 4 is left out.
    focus.focused = {7, 4};
    EXPECT_TRUE(selection->CollectTargets());
    EXPECT_EQ(selection->m_kTargetIds, STDvector<uint32_t>{7});
    // The focus list is a member of this fixture, so the shared pointer must not outlive the test.
    PARKSERVICES().focus = nullptr;
}

TEST_F(AppObjectAndInteractorCommandTest, TheInteractorNeedsItsFolderAndIsNeverSaved)
{
    const GameObjectPtr west = Animal(7, u"leo", u"west");
    // A matching object "leo" exists, yet the name alone does not resolve without the interactor
    // folder.
    auto noFolder = Command("<interactorname.st>leo</interactorname.st>");
    EXPECT_FALSE(noFolder->ResolveInteractor());

    auto byMarker = Command("<interactorfolder.st>animal</interactorfolder.st>"
                            "<interactormarker.st>west</interactormarker.st>"
                            "<interactorname.st>nobody</interactorname.st>"
                            "<objectfolder.st>animal</objectfolder.st>");
    // The marker wins over the name: no object is called "nobody", and the one marked "west" is
    // still found.
    ASSERT_TRUE(byMarker->ResolveInteractor());
    EXPECT_EQ(byMarker->m_spInteractor.Get(), west.Get());

    XMLDocument saved;
    ASSERT_TRUE(byMarker->Save(&saved));
    String text;
    // All interactor tags must be absent from the saved document, while the ordinary object folder
    // is written.
    for (const char* tag :
         {"interactorfolder", "interactormarker", "interactorname", "interactornodename"})
    {
        EXPECT_FALSE(saved.GetParameter(true, tag, text)) << tag;
    }
    EXPECT_TRUE(saved.GetParameter(true, "objectfolder", text));
}
} // namespace
