/*
 * Works out what a panel page shows and returns it as layout, rows, free text and, where a page
 * does not suit the object, another page to switch to. Fill gives a focused object's pages 1 and 7
 * free text and otherwise picks one filler by the object's flags. The fillers append rows and
 * leave out values the object lacks. Label lookups depend on the language's selected folder, which
 * the helpers change and do not restore. Producing free text also changes state: local messages
 * are regenerated and the guest book's closed entry is brought up to date.
 */
#include "tradescreens/objectinfo/ObjectInfoPageBody.h"

#include "actors/actor/ObjectEvaluations.h"
#include "actors/visitor/DiseaseTable.h"
#include "ai/CDateImpl.h"
#include "ai/codes/NeedCodes.h"
#include "controllers/rails/RailMeasure.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/SubstituteTextParameters.h"
#include "objects/AnimCode.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/StatisticLink.h"
#include "park/ui/MessageSystemLink.h"
#include "tradescreens/objectinfo/LocalMessageReports.h"
#include "tradescreens/objectinfo/ObjectInfoNumbers.h"
#include "tradescreens/objectinfo/ObjectInfoValueRows.h"

#include <algorithm>
#include <cmath>

namespace {

using objectinfo::Text;

bool FlagOf(const GameObject& object, HashKey key)
{
    const bool* value = object.FindVariableQuiet<bool>(key);
    return value && *value;
}

// Finds the variable key for a need code in the table and reads the object's value. The result is
// null for a code outside the table, a code without a key or an object without that need. The sign
// is tested before the conversion to size_t, so a negative code cannot turn into a huge index.
const float* NeedValueOf(const GameObject& object, NeedCode code)
{
    if (code <= 0 || code >= NeedCodes::kCount || NeedCodes::NeedKey.size() <= size_t(code))
    {
        return nullptr;
    }
    const HashKey key = NeedCodes::NeedKey[size_t(code)];
    return key ? object.FindVariableQuiet<float>(key) : nullptr;
}

// The need folder stays selected on return, so a caller that goes on with texts from another
// folder has to select that one again.
WString NeedLabel(NeedCode code)
{
    LANGUAGE().SelectFolder(u"need");
    return LANGUAGE().GetText(NarrowToWide(GetNeedName(code)).c_str());
}

// Need bars of the listed codes that the object has, at most six.
void AddNeedBars(const GameObject& object, std::initializer_list<NeedCode> codes, bool warn,
                 ObjectInfoRows& rows)
{
    // Only bars that are really added count towards the limit. If an object has seven of eight
    // listed needs, the first six in list order are shown and the missing one takes no place.
    int32_t added = 0;
    for (NeedCode code : codes)
    {
        const float* value = NeedValueOf(object, code);
        if (value && added < 6)
        {
            rows.push_back(ObjectInfoRow::Bar(NeedLabel(code), *value, warn));
            ++added;
        }
    }
}

WString GlobalText(const char16_t* key)
{
    LANGUAGE().SelectFolder(u"global");
    return Text(key);
}

// A disease counts only when the table gives a cure for it, so an object can carry a disease name
// and still be shown as having none.
bool HasDisease(const String& name)
{
    String cure;
    return DISEASETABLE().GetDiseaseCure(name, cure) && !cure.empty();
}

WString TextLines(const WStringList& lines)
{
    WString text;
    for (const WString& line : lines)
    {
        text += line + u"\n";
    }
    return text;
}

WString LocalMessagesText(GameObject& object)
{
    // The messages have to be regenerated before they are read below, or the page would show the
    // previous evaluation. Without a message system the text stays empty.
    RegenerateLocalMessages(GameObjectPtr(&object));
    const uint32_t id = object.id;
    WStringList lines;
    LANGUAGE().SelectFolder(u"localmessage");
    if (MessageSystemLink* messages = PARKSERVICES().messages)
    {
        for (const auto& message : messages->GetLocalMessages(id))
        {
            lines.push_back(message.GetText());
        }
    }
    return TextLines(lines);
}

WString GuestBookText(GameObject& object)
{
    // The closed entry is brought into line with the open state before the lists are fetched, so
    // the text already reflects the change and no pointer into the lists is held while entries are
    // added or removed. An object without the OPEN variable keeps its entries as they are.
    if (const bool* open = object.FindVariableQuiet<bool>(OPEN))
    {
        if (*open)
        {
            RemoveBlogEntry(GameObjectPtr(&object), "closed");
        }
        else
        {
            AddBlogEntryOnce(GameObjectPtr(&object), "closed", WString(), WString());
        }
    }
    const auto* labels = object.FindVariableQuiet<STDvector<String>>(BLOGTEXTLABELLIST);
    const auto* parameters = object.FindVariableQuiet<STDvector<WString>>(BLOGTEXTSUBSTITUTIONLIST);
    // An object without entries shows a standard text instead of an empty page.
    if (!labels || labels->empty())
    {
        LANGUAGE().SelectFolder(u"localmessage");
        return Text(u"happy");
    }
    WStringList lines;
    LANGUAGE().SelectFolder(u"blogmessage");
    // Labels and parameters belong together by index. The parameter list may be missing or
    // shorter: with three labels and one parameter, the second and third labels are filled in with
    // an empty text.
    for (size_t i = 0; i < labels->size(); ++i)
    {
        const WString parameter =
            parameters && i < parameters->size() ? (*parameters)[i] : WString();
        lines.push_back(
            SubstituteTextParameters(LANGUAGE(), NarrowToWide((*labels)[i]), parameter));
    }
    return TextLines(lines);
}

// The rest need's bar and the disease row: an animal names its disease, a plant or a
// ground cell only says that it has one.
void AddRestAndDisease(const GameObject& object, bool nameDisease, ObjectInfoRows& rows)
{
    if (const float* rest = NeedValueOf(object, NEED_REST))
    {
        rows.push_back(ObjectInfoRow::Bar(NeedLabel(NEED_REST), *rest, true));
    }
    // Without the variable there is no disease row at all, whereas a variable that names no known
    // disease gives a row reading "none".
    const String* disease = object.FindVariableQuiet<String>(DISEASE);
    if (!disease)
    {
        return;
    }
    WString value;
    if (!HasDisease(*disease))
    {
        LANGUAGE().SelectFolder(u"disease");
        value = Text(u"none");
    }
    else if (nameDisease)
    {
        LANGUAGE().SelectFolder(u"disease");
        value = Text(NarrowToWide(*disease).c_str());
    }
    else
    {
        value = GlobalText(u"yes");
    }
    // The value is looked up before this line because GlobalText switches the folder away from the
    // disease names.
    rows.push_back(ObjectInfoRow::Text(GlobalText(u"disease"), value));
}

void FillAnimal(const GameObject& object, int32_t page, ObjectInfoPageBody& body)
{
    // Animals have rows on page 2 only, and any other page that gets this far asks for page 1.
    // Fill has by then already dealt with pages 1 and 7 of a focused animal.
    if (page != 2)
    {
        body.switchToPage = 1;
        return;
    }
    if (const int64_t* lifeCount = object.FindVariableQuiet<int64_t>(LIFECOUNT))
    {
        // A clock without a day length gives no age rather than a division by zero.
        if (const auto age = objectinfo::AgeFromTicks(*lifeCount, GLOBALDATE().GetTicksPerDay()))
        {
            LANGUAGE().SelectFolder(u"global");
            body.rows.push_back(ObjectInfoRow::Text(Text(u"age"), ToWString(age->count) + u" " +
                                                                      Text(age->unitKey)));
        }
    }
    AddRestAndDisease(object, true, body.rows);
}

// Gives the share of the planned visit that has passed, at most 1. With a DURATIONVISIT of 3 and
// 1000 ticks per day the span is 3000, so a VISITTIME of 1500 gives 0.5.
float VisitProgress(const GameObject& object)
{
    const int64_t* visitTime = object.FindVariableQuiet<int64_t>(VISITTIME);
    const int32_t* duration = object.FindVariableQuiet<int32_t>(DURATIONVISIT);
    const double span = double(duration ? *duration : 0) * double(GLOBALDATE().GetTicksPerDay());
    // A missing duration or a clock without a day length makes the span 0, which is caught here
    // before the division.
    if (!visitTime || !(span > 0.0))
    {
        return 0.0f;
    }
    return static_cast<float>(std::min(double(*visitTime) / span, 1.0));
}

// The bar empties as the wait goes on: with a limit of 60, a MOVETIME of 15 gives 0.75 and
// anything from 60 up gives 0. It is full when the visitor is in none of the three listed
// animations or when either time is missing or not positive.
float WaitFactor(const GameObject& object, float maxWait)
{
    const AnimCode* animation = object.FindVariableQuiet<AnimCode>(ANIMATION);
    const float* moveTime = object.FindVariableQuiet<float>(MOVETIME);
    const bool waiting = animation && (*animation == AnimCode(349) || *animation == AnimCode(532) ||
                                       *animation == AnimCode(542));
    // The negated comparisons also catch values that are not a number, which would pass a plain
    // test for being zero or less.
    if (!(maxWait > 0.0f) || !waiting || !moveTime || !(*moveTime > 0.0f))
    {
        return 1.0f;
    }
    return *moveTime >= maxWait ? 0.0f : 1.0f - *moveTime / maxWait;
}

void FillVisitor(const GameObject& object, int32_t page, ObjectInfoPageBody& body)
{
    ObjectInfoRows& rows = body.rows;
    switch (page)
    {
    case 8:
        AddNeedBars(object, {NeedCode(35), NeedCode(36), NeedCode(37), NeedCode(38), NeedCode(68)},
                    true, rows);
        break;
    case 9:
        LANGUAGE().SelectFolder(u"need");
        if (object.HasVariable<int64_t>(VISITTIME))
        {
            rows.push_back(ObjectInfoRow::Bar(Text(u"duration"), VisitProgress(object), false));
        }
        if (const int32_t* money = object.FindVariableQuiet<int32_t>(MONEY))
        {
            rows.push_back(ObjectInfoRow::Text(Text(u"money"), ToWString(*money)));
        }
        if (const int32_t* spent = object.FindVariableQuiet<int32_t>(MONEYEXPENSED))
        {
            rows.push_back(ObjectInfoRow::Text(Text(u"moneyexpensed"), ToWString(*spent)));
        }
        if (const float* adrenalin = NeedValueOf(object, NeedCode(404)))
        {
            // The folder is selected right before the lookup, so this row does not depend on what
            // ran earlier in the case.
            LANGUAGE().SelectFolder(u"need");
            rows.push_back(ObjectInfoRow::Bar(Text(u"adrenalin"), *adrenalin, false));
        }
        break;
    case 12:
        AddNeedBars(object,
                    {NeedCode(5), NeedCode(8), NeedCode(39), NeedCode(40), NeedCode(41),
                     NeedCode(42), NeedCode(52), NeedCode(405)},
                    true, rows);
        // This bar comes on top of the six that AddNeedBars allows, so the page can hold seven
        // rows.
        if (const float* maxWait = object.FindVariableQuiet<float>(MAXWAITTIME))
        {
            LANGUAGE().SelectFolder(u"need");
            rows.push_back(
                ObjectInfoRow::Bar(Text(u"waittime"), WaitFactor(object, *maxWait), true));
        }
        break;
    case 13:
        // AddRideValues is called with the global folder selected, here and in the ride and
        // service fillers.
        LANGUAGE().SelectFolder(u"global");
        objectinfo::AddRideValues(object, false, rows);
        break;
    case 14: {
        LANGUAGE().SelectFolder(u"need");
        const struct
        {
            const char16_t* label;
            HashKey key;
        } bars[] = {
            {u"cleanness", SATCLEANNESS}, {u"decoration", SATDECORATION}, {u"plant", SATPLANTS}};
        for (const auto& bar : bars)
        {
            // Each of the three bars appears only if the object has its variable.
            if (const float* value = object.FindVariableQuiet<float>(bar.key))
            {
                rows.push_back(ObjectInfoRow::Bar(Text(bar.label), *value, true));
            }
        }
        break;
    }
    default:
        body.switchToPage = 1;
        break;
    }
}

void FillPlantOrGround(const GameObject& object, int32_t page, ObjectInfoPageBody& body)
{
    // Unlike the animal and visitor fillers, this one asks for no other page, so pages other than
    // 2 simply stay without rows.
    if (page != 2)
    {
        return;
    }
    AddRestAndDisease(object, false, body.rows);
}

void AddDecayBar(const GameObject& object, ObjectInfoRows& rows)
{
    if (const float* decay = object.FindVariableQuiet<float>(DECAY))
    {
        LANGUAGE().SelectFolder(u"global");
        // The bar shows what is left rather than the decay itself: a decay of 0.3 gives 0.7.
        rows.push_back(ObjectInfoRow::Bar(Text(u"decay"), 1.0f - *decay, true));
    }
}

void AddAccountTableInGlobal(GameObject& object, ObjectInfoRows& rows)
{
    LANGUAGE().SelectFolder(u"global");
    objectinfo::AddAccountTable(object, rows);
}

void AddVisitorCountsInGlobal(const GameObject& object, ObjectInfoRows& rows)
{
    LANGUAGE().SelectFolder(u"global");
    objectinfo::AddVisitorCounts(object, rows);
}

// The pages rides and services share: the account table (4) and the visitor counts (11);
// false for any other page.
bool FillFacilityAccounts(GameObject& object, int32_t page, ObjectInfoRows& rows)
{
    if (page == 4)
    {
        AddAccountTableInGlobal(object, rows);
        return true;
    }
    if (page == 11)
    {
        AddVisitorCountsInGlobal(object, rows);
        return true;
    }
    return false;
}

void FillRide(GameObject& object, int32_t page, ObjectInfoPageBody& body)
{
    // The call on the left runs first and fills pages 4 and 11, so the rest of the method concerns
    // page 10 alone.
    if (FillFacilityAccounts(object, page, body.rows) || page != 10)
    {
        return;
    }
    LANGUAGE().SelectFolder(u"global");
    objectinfo::AddRideValues(object, true, body.rows);
    AddDecayBar(object, body.rows);
    if (FlagOf(object, RAIL) && FlagOf(object, BUILDING))
    {
        const double length = double(TrackLengthOfObject(object.id));
        // The length is divided by ten and rounded here, then divided by ten again for display,
        // which leaves one decimal: 1234 becomes 123 and is shown as 12.3. A length that is not
        // finite or is too large adds no row.
        const auto tenths = objectinfo::TruncateChecked(std::round(length * 0.1));
        if (tenths)
        {
            LANGUAGE().SelectFolder(u"global");
            body.rows.push_back(
                ObjectInfoRow::Text(Text(u"railtracklength"),
                                    FloatToWString(static_cast<float>(double(*tenths) * 0.1)) +
                                        u" " + Text(u"lengthunit")));
        }
    }
}

void FillService(GameObject& object, int32_t page, ObjectInfoPageBody& body)
{
    // The shared pages end here, before the decay and ride values are considered.
    if (FillFacilityAccounts(object, page, body.rows))
    {
        return;
    }
    if (page == 10)
    {
        AddDecayBar(object, body.rows);
    }
    // Vehicles show their ride values on the decay page, the others on a page of their own.
    if ((page == 10 && FlagOf(object, VEHICLE)) || page == 13)
    {
        LANGUAGE().SelectFolder(u"global");
        objectinfo::AddRideValues(object, false, body.rows);
    }
}

void FillBuilding(GameObject& object, int32_t page, ObjectInfoPageBody& body)
{
    // Having either variable is enough, even when its value is 0.
    const bool economic = object.HasVariable<int32_t>(FEE) || object.HasVariable<int32_t>(INCOME);
    if (page == 4)
    {
        AddAccountTableInGlobal(object, body.rows);
        return;
    }
    if (page == 11)
    {
        const String* account = object.FindVariableQuiet<String>(ACCOUNTTYPE);
        const StatisticLink* statistics = PARKSERVICES().statistics;
        // Only an entrance, and only while statistics are available, gets the table. For any other
        // building page 11 stays empty and does not switch away.
        if (account && *account == "entrance" && statistics)
        {
            LANGUAGE().SelectFolder(u"global");
            body.rows.push_back(
                ObjectInfoRow::Columns(WString(), Text(u"Current"), Text(u"Total")));
            body.rows.push_back(ObjectInfoRow::Columns(
                Text(u"visitor"), ToWString(GAMEOBJECTMANAGER().ObjectsWithFlag(VISITOR).size()),
                // The statistics count every visitor that entered the park.
                ToWString(statistics->GetVisitorCount())));
        }
        return;
    }
    // On pages without content a building with a fee or an income is sent to its account table;
    // one without either stays on the empty page.
    if (economic)
    {
        body.switchToPage = 4;
    }
}

} // namespace

ObjectInfoPageBody ObjectInfoPageBody::Fill(GameObject& object, int32_t page, bool focused,
                                            bool refreshOnly)
{
    ObjectInfoPageBody body;
    // Returning this early means that such a refresh neither regenerates messages nor touches the
    // guest book; the body keeps its default values.
    if (refreshOnly)
    {
        return body;
    }
    // Without a focused object these two pages are not free text and go to the fillers below like
    // any other page.
    if (focused && (page == 1 || page == 7))
    {
        body.layout = 0;
        body.freeText = page == 1 ? LocalMessagesText(object) : GuestBookText(object);
        return body;
    }
    // Layout 2 is reserved for the account and visitor count pages of objects that have a
    // maintenance variable; everything else reaching this line uses layout 1.
    body.layout = object.HasVariable<int32_t>(MAINTENANCE) && (page == 4 || page == 11) ? 2 : 1;
    // The first matching test wins, so the order matters. Staff stop at an empty branch and get no
    // rows instead of being taken for a building. The test for a missing focus stands before the
    // facility tests, so an unfocused object gets the plant and ground rows, and an object flagged
    // both RAIL and SERVICE is filled as a ride.
    if (FlagOf(object, ANIMAL))
    {
        FillAnimal(object, page, body);
    }
    else if (FlagOf(object, VISITOR))
    {
        FillVisitor(object, page, body);
    }
    else if (FlagOf(object, STAFF))
    {
    }
    else if (!focused || FlagOf(object, PLANT))
    {
        FillPlantOrGround(object, page, body);
    }
    else if (FlagOf(object, RIDE) || FlagOf(object, RAIL))
    {
        FillRide(object, page, body);
    }
    else if (FlagOf(object, SERVICE))
    {
        FillService(object, page, body);
    }
    else
    {
        FillBuilding(object, page, body);
    }
    return body;
}
