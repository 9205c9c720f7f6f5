/*
 * Feeds the quest factory one small XML element per objective and command keyword and checks that
 * the object it returns has the expected dynamic class. Two tables supply the keyword, numeric
 * code, class name and extra tags; CreatedClass turns a row into an element, hands it to a factory
 * function and gives the result to ClassNameOf for a readable name. The quest system is started
 * before the factory is called. A separate test covers a keyword whose code is known although no
 * creator is registered for it.
 */
#include "game/quests/AppQuestFixture.h"

#include "core/xml/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

// One row of either table. The strings are literals, so the pointers stay valid for the whole run.
// CreatedClass reads only keyword and tags; code and className are compared by the test itself.
struct CreatorCase
{
    // Codes are unique only within one table: 201 is guipressbutton among the objectives and
    // objectsetparameter among the commands, so a code has to be looked up with the function of
    // its own kind.
    int32_t code;
    const char* keyword;
    // Compared exactly with the demangled name, so a class moved into a namespace would need its
    // qualified name here. It need not resemble the keyword: parksalevaluereached gives
    // ParkValueReached and playsound gives PlaySingleSound.
    const char* className;
    // The class's own tags beyond the ones every case carries.
    const char* tags;
};

// Tags that satisfy the required parameters of most classes.
constexpr char kCommonTags[] =
    "<objectname.st>saddle</objectname.st><objectfolder.st>items</objectfolder.st>"
    "<state.st>idle</state.st><distance.f>2</distance.f><objectanim.st>walk</objectanim.st>"
    "<month.s>3</month.s><total.b>1</total.b><containername.st>shop</containername.st>"
    "<containeropen.b>1</containeropen.b><buttonname.st>ok</buttonname.st>"
    "<buttonfolder.st>menu</buttonfolder.st><objectkind.st>visitor</objectkind.st>"
    "<name.st>riding</name.st><objectnumber.l>1</objectnumber.l><need.st>hunger</need.st>"
    "<keycategory.st>hashkey</keycategory.st><hashkey.st>health</hashkey.st>"
    "<datatype.st>float</datatype.st><accounttype.st>all</accounttype.st>"
    "<specialtype.st>visitor</specialtype.st>";

const CreatorCase kObjectiveCases[] = {
    {201, "guipressbutton", "GuiPressButton", ""},
    {202, "guicontainerstate", "GuiContainerState", ""},
    {301, "itemequipped", "ItemEquipped", ""},
    {302, "itemunequipped", "ItemUnEquipped", ""},
    {303, "itemsininventory", "ItemsInInventory", ""},
    {304, "itempurchased", "ItemPurchased", ""},
    {305, "itemfee", "ItemFee", "<value.ul>5</value.ul>"},
    {401, "actormount", "ActorMount", ""},
    {403, "actorchangelocation", "ActorChangeLocation", ""},
    {404, "actornearobject", "ActorNearObject", ""},
    {405, "actorstartaction", "ActorStartAction", ""},
    {406, "actorlinked", "ActorLinked", ""},
    {407, "actorinstateandlocation", "ActorInStateAndLocation", ""},
    {408, "staffemployed", "StaffEmployed", "<value.us>2</value.us>"},
    {409, "skillisset", "SkillIsSet", "<value.b>1</value.b><progress.f>0.5</progress.f>"},
    {410, "lookatnearobject", "LookAtNearObject", ""},
    {412, "objectparametercompare", "ObjectParameterCompare", "<value.st>1</value.st>"},
    {413, "objparamcompareextended", "ObjParamCompareExtended", "<value.st>1</value.st>"},
    {414, "objectgetattractiveness", "ObjectGetAttractiveness", "<value.st>1</value.st>"},
    {415, "objectsatisfyneed", "ObjectSatisfyNeed", "<objectneed.st>hunger</objectneed.st>"},
    {416, "objectstartaction", "ObjectStartAction", ""},
    {417, "objectlinked", "ObjectLinked", ""},
    {419, "objectnearobject", "ObjectNearObject",
     "<interactorname.st>saddle</interactorname.st><interactorfolder.st>items</"
     "interactorfolder.st>"},
    {420, "objectinstateandlocation", "ObjectInStateAndLocation", ""},
    {421, "objectselected", "ObjectSelected", ""},
    {422, "isring", "IsRing", ""},
    {423, "containsgate", "ContainsGate", ""},
    {424, "countdown", "Countdown", "<value.ll>50</value.ll>"},
    {425, "daychange", "DayChange", ""},
    {426, "monthchange", "MonthChange", ""},
    {427, "datereached", "DateReached", ""},
    {428, "incomereached", "IncomeReached", "<value.ll>50</value.ll>"},
    {429, "depositreached", "DepositReached", "<value.ll>50</value.ll>"},
    {430, "parksalevaluereached", "ParkValueReached", "<value.d>50</value.d>"},
    {431, "parkadrenalinlevelreached", "ParkAdrenalinLevelReached", "<value.ul>5</value.ul>"},
    {432, "parkevaluationreached", "ParkEvaluationReached", "<value.ul>5</value.ul>"},
    {433, "parklevelreached", "ParkLevelReached", "<value.l>5</value.l>"},
    {434, "outgoreached", "OutgoReached", "<value.ll>50</value.ll>"},
    {435, "profitreached", "ProfitReached", "<value.ll>50</value.ll>"},
    {436, "satisfactionreached", "SatisfactionReached", "<value.f>0.5</value.f>"},
    {437, "visitorneedsatisfaction", "VisitorNeedSatisfaction", "<value.f>0.5</value.f>"},
    {438, "animalneedsatisfaction", "AnimalNeedSatisfaction", "<value.f>0.5</value.f>"},
    {439, "plantneedsatisfaction", "PlantNeedSatisfaction", "<value.f>0.5</value.f>"},
    {440, "amountreached", "AmountReached", "<value.ul>5</value.ul>"},
    {441, "facilityincome", "FacilityIncome", "<value.ll>50</value.ll>"},
    {442, "facilityprofit", "FacilityProfit", "<value.ll>50</value.ll>"},
    {444, "fullfilled", "Fullfilled", ""},
    {445, "test", "Test", ""},
};

// setmusiclist and setcategories carry a list of size 0, which is enough to create them. The
// nextmission row adds its texts, home park and both button switches, while a name.st already
// arrives with the common tags.
const CreatorCase kCommandCases[] = {
    {101, "systemdeletequest", "SystemDeleteQuest", "<questname.st>opening</questname.st>"},
    {102, "systemgivequest", "SystemGiveQuest", "<questname.st>opening</questname.st>"},
    {103, "systemecosimsetdeposit", "SystemEcoSimSetDeposit", "<amount.l>100</amount.l>"},
    {104, "systemecosimtransaction", "SystemEcoSimTransaction", "<amount.l>100</amount.l>"},
    {106, "systemweathersim", "SystemWeatherSim", "<value.f>0.5</value.f>"},
    {107, "setparklevel", "SetParkLevel", "<value.s>2</value.s>"},
    {108, "setmaxparklevel", "SetMaxParkLevel", "<value.s>2</value.s>"},
    {109, "setmissionavailable", "SetMissionAvailable", "<location.st>mission_2</location.st>"},
    {110, "setmusiclist", "SetMusicList", "<musiclist><size.ul>0</size.ul></musiclist>"},
    {111, "playmusiclist", "PlayMusicList", ""},
    {112, "playnextmusic", "PlayNextMusic", ""},
    {114, "playsound", "PlaySingleSound", "<folder.st>sound</folder.st>"},
    {115, "cameralock", "CameraLock", ""},
    {116, "restartmission", "RestartMission",
     "<text.st>restart</text.st><caption.st>mission</caption.st>"},
    {117, "nextmission", "NextMission",
     "<text.st>next</text.st><caption.st>mission</caption.st><homepark.st>home</homepark.st>"
     "<nextmissionbutton.b>1</nextmissionbutton.b><homeparkbutton.b>1</homeparkbutton.b>"},
    {118, "setcategories", "SetCategories", "<categories><size.ul>0</size.ul></categories>"},
    {201, "objectsetparameter", "ObjectSetParameter", "<value.st>1</value.st>"},
    {203, "objectcreate", "ObjectCreate", ""},
    {204, "objectdestroy", "ObjectDestroy", ""},
    {205, "objectoperation", "ObjectOperation", "<operator.st>add</operator.st>"},
    {206, "objectlink", "ObjectLink", ""},
    {207, "objectenterlocation", "ObjectEnterLocation", ""},
    {208, "introducedisease", "IntroduceDisease", ""},
    {209, "useraddobject", "UserAddObject", "<objectmarker.st>gift</objectmarker.st>"},
    {210, "marketoperation", "MarketOperation", ""},
    {211, "marketaddobject", "MarketAddObject", ""},
    {212, "marketsetenabled", "MarketSetEnabled", "<enabled.b>1</enabled.b>"},
    {213, "marketsetdisposal", "MarketSetDisposal", "<enabled.b>1</enabled.b>"},
    {214, "setlockedparklevel", "SetLockedParkLevel", "<enabled.b>1</enabled.b>"},
    {215, "camerachase", "CameraChase", ""},
    {216, "setanimationobject", "ObjectSetAnim", ""},
    {301, "itemgive", "ItemGive", ""},
    {303, "itemequip", "ItemEquip", ""},
    {304, "unlockachievement", "UnlockAchievement", "<unlock.b>1</unlock.b>"},
    {502, "guihighlightbutton", "GuiHighlightButton", ""},
    {503, "guisetbuttonstate", "GuiSetButtonState", "<buttonenabled.b>1</buttonenabled.b>"},
    {504, "guisetcontainerpos", "GuiSetContainerPos",
     "<relposx.f>0.5</relposx.f><relposy.f>0.5</relposy.f>"},
    {505, "openinstructionpanel", "GuiOpenInstructionPanel", "<text.st>opening</text.st>"},
    {507, "openmenu", "GuiOpenMenu", "<open.b>1</open.b>"},
    {600, "actorincrementquestlevel", "ActorIncrementQuestlevel", ""},
    {601, "actorlink", "ActorLink", ""},
    {602, "actoraddobject", "ActorAddObject", ""},
    {603, "actorremoveobject", "ActorRemoveObject", ""},
    {604, "setskill", "SetSkill", "<value.b>1</value.b><progress.f>0.5</progress.f>"},
    {605, "setanimationavatar", "AvatarSetAnim", ""},
    {606, "actorgointeractor", "ActorGoInteractor", ""},
};

// Takes the type apart from the pointer, because a void pointer carries no type information; the
// caller evaluates typeid on the object. When demangling fails the raw mangled name is returned,
// so the comparison fails with that name in the output.
std::string ClassNameOf(const void* object, const std::type_info& type)
{
    if (!object)
    {
        return "null";
    }
    int status = 0;
    // With a null buffer __cxa_demangle allocates the result with malloc and passes ownership to
    // the caller; on failure it returns null and sets status to a value other than 0.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Copied into a string before the buffer is freed. The status test also keeps a null name out
    // of the std::string constructor.
    const std::string result = status == 0 ? name : type.name();
    // The buffer came from malloc, so free and not delete[] releases it; free accepts the null
    // pointer of a failed call.
    std::free(name);
    return result;
}

// Loads the element of the case and names the class the factory made.
template <typename Create> std::string CreatedClass(const CreatorCase& c, Create create)
{
    XMLDocument xml;
    // For itemfee the element e holds type.st with itemfee, then the common tags, then value.ul
    // with 5. The common tags go into each element, whether or not its class reads them.
    const std::string text =
        std::string("<e><type.st>") + c.keyword + "</type.st>" + kCommonTags + c.tags + "</e>";
    // The factory gets the document with e already open. The text "unreadable" matches no
    // className, which tells a broken row from a factory that returned nothing.
    if (!xml.OpenFromMemory(text, u"creator.qst") || !xml.OpenTag("e", true))
    {
        return "unreadable";
    }
    // Declared after xml, so it is destroyed before the document it was loaded from.
    const auto object = create(&xml);
    // typeid on the dereferenced pointer gives the dynamic class and not the base type the factory
    // returns. The null test comes first because typeid of a dereferenced null pointer to a
    // polymorphic type throws std::bad_typeid.
    return object ? ClassNameOf(object.get(), typeid(*object)) : "null";
}

using AppQuestCreatorsTest = AppQuestFixture;

// Checks both steps from keyword to object, the code lookup and the creation. The EXPECT macros
// let the loops go on, so one run reports each failing keyword.
TEST_F(AppQuestCreatorsTest, AllNinetyFourKeywordsCreateTheirClass)
{
    StartQuestSystem(QuestRoot());
    // A row dropped from a table would otherwise just go untested, so the total is fixed at 94 and
    // has to be changed together with the tables.
    ASSERT_EQ(std::size(kObjectiveCases) + std::size(kCommandCases), 94u);
    for (const CreatorCase& c : kObjectiveCases)
    {
        EXPECT_EQ(QuestFactory::GetObjectiveCode(c.keyword), c.code) << c.keyword;
        // Emptied for each row, so the log texts printed with a failure belong to this keyword
        // alone.
        log.Clear();
        EXPECT_EQ(CreatedClass(c, &QuestFactory::CreateObjective), c.className)
            << c.keyword << " logged " << ::testing::PrintToString(log.errors)
            << ::testing::PrintToString(log.debugs) << ::testing::PrintToString(log.console);
    }
    for (const CreatorCase& c : kCommandCases)
    {
        EXPECT_EQ(QuestFactory::GetCommandCode(c.keyword), c.code) << c.keyword;
        log.Clear();
        EXPECT_EQ(CreatedClass(c, &QuestFactory::CreateCommand), c.className)
            << c.keyword << " logged " << ::testing::PrintToString(log.errors)
            << ::testing::PrintToString(log.debugs) << ::testing::PrintToString(log.console);
    }
}

// 418 is the number between objectlinked and objectnearobject that the objective table leaves out.
// The factory still knows the keyword and its code, as the logged message shows, but has nothing
// registered to build it, so the result is null.
TEST_F(AppQuestCreatorsTest, ObjectDestroyedIsAnEventOnly)
{
    StartQuestSystem(QuestRoot());
    // Only the keyword and the empty tags are used; the 418 in the expected message comes from the
    // factory's own lookup and not from this row.
    const CreatorCase destroyed{418, "objectdestroyed", "", ""};
    EXPECT_EQ(CreatedClass(destroyed, &QuestFactory::CreateObjective), "null");
    EXPECT_TRUE(log.HasConsole("No Create function for Objective \"objectdestroyed\" "
                               "(ObjectiveCode: 418) registered"));
}
} // namespace
