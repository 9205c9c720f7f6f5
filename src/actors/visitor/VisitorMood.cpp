#include "actors/visitor/VisitorMood.h"

#include "actors/actor/ActorConditions.h"
#include "actors/actor/ActorQueries.h"
#include "actors/actor/ActorVariables.h"
#include "actors/visitor/VisitorNeeds.h"
#include "actors/visitor/VisitorSatisfaction.h"
#include "ai/codes/NeedCodes.h"
#include "ai/controllers/AIController.h"
#include "core/ServiceNotice.h"
#include "core/StringConvert.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/HotVariables.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "objects/variables/VariableHandle.h"
#include "park/ParkServices.h"
#include "park/ui/MessageSystemLink.h"

#include <array>
#include <string_view>

namespace {
// Collects the reasons of one report: the first becomes the indication, or up
// to the limit become the visitor's messages. The indication's text is kept as
// given and converted only when written: every text handed over outlives the
// report (the tables' texts, or the visitor's own variable, whose variables the
// report does not change).
class MoodReport
{
public:
    MoodReport(const GameObjectPtr& visitor, int32_t limit, MessageSystemLink* messages)
        : m_visitor(visitor), m_limit(limit), m_messages(messages)
    {
    }

    bool IsMessageMode() const { return m_limit > 0; }
    bool IsDone() const { return m_count >= m_limit; }
    bool IsClear() const { return m_clear; }

    // True when the report is complete.
    bool Add(std::string_view indication, std::string_view message, bool clears = true)
    {
        if (IsMessageMode())
        {
            Post(message);
        }
        else
        {
            m_indication = indication;
        }
        ++m_count;
        m_clear = m_clear && !clears;
        return IsDone();
    }

    // The indication of the first reason, or none: written once a report.
    void ShowIndication() { SetIndicationVisualisation(*m_visitor, m_indication); }
    void Post(std::string_view message)
    {
        if (m_messages)
        {
            m_messages->PostMessage(NarrowToWide(message), m_visitor->id);
        }
    }

private:
    const GameObjectPtr& m_visitor;
    int32_t m_limit;
    MessageSystemLink* m_messages;
    int32_t m_count = 0;
    bool m_clear = true;
    std::string_view m_indication;
};

MessageSystemLink* MoodMessages()
{
    // A constant, so that the report's source is not measured on every call.
    static constexpr std::u16string_view kSource = u"Source\\VisitorMood";
    MessageSystemLink* messages = PARKSERVICES().messages;
    return AvailableOrReport(messages, kSource, __LINE__, "message system");
}

NeedCode AnimationNeed(GameObject& visitor)
{
    return NeedOfAnimation(HotOr<ANIMATION, AnimCode>(visitor, AnimCode{}));
}

// The interactor serves the need itself, or is a door into a building that does.
bool InteractorOffers(const GameObjectPtr& interactor, NeedCode code)
{
    if (!interactor)
    {
        return false;
    }
    const HashKey offer = NeedCodes::OfferKey[code];
    if (interactor->HasVariable<float>(offer))
    {
        return true;
    }
    if (!interactor->GetFlag(DOOR))
    {
        return false;
    }
    const GameObjectPtr building =
        GAMEOBJECTMANAGER().FindObject(FindLinkedObjectWithFlag(interactor, BUILDING, 0));
    return building && building->HasVariable<float>(offer);
}

// A surroundings or diversity value below which the visitor complains.
struct Reason
{
    VariableHandle<float> value;
    float limit;
    const char* indication;
    const char* message;

    bool Applies(GameObject& visitor)
    {
        const float* found = visitor.FindVariableQuiet(value);
        return found && *found < limit;
    }
};

// Steps 10 to 20 in order; their handles resolve once per shape of the
// visitors (the AI steps on the main thread only).
std::array<Reason, 11>& SurroundingReasons()
{
    static std::array<Reason, 11> reasons{{
        {VariableHandle<float>(ANIMALWORLD), 0.5f, "lowanimalworld", "animalworld"},
        {VariableHandle<float>(SATDIVERSITYCOMFORT), 1.0f, "diversitycomfort", "diversitycomfort"},
        {VariableHandle<float>(SATDIVERSITYDRINK), 1.0f, "diversitydrink", "diversitydrink"},
        {VariableHandle<float>(SATDIVERSITYEAT), 1.0f, "diversityeat", "diversityeat"},
        {VariableHandle<float>(SATDIVERSITYSWEETIE), 1.0f, "diversitysweetie", "diversitysweetie"},
        {VariableHandle<float>(SATDIVERSITYSHOPPING), 1.0f, "diversityshopping",
         "diversityshopping"},
        {VariableHandle<float>(SATDIVERSITYRIDE), 0.5f, "diversityride", "diversityride"},
        {VariableHandle<float>(SATANIMALDIVERSITY), 0.5f, "lowanimalworld", "animaldiversity"},
        {VariableHandle<float>(SATDECORATION), 0.5f, "satdecoration", "decoration"},
        {VariableHandle<float>(SATPLANTS), 0.5f, "satplants", "plants"},
        {VariableHandle<float>(SATCLEANNESS), 0.5f, "cleanness", "cleanness"},
    }};
    return reasons;
}

// Steps 1 to 3: threats, disease and a scary ride end the report.
bool ReportAlarms(MoodReport& report, const GameObjectPtr& visitor, const GameObjectPtr& interactor,
                  bool threatened)
{
    bool reported = false;
    if (threatened)
    {
        reported = true;
        if (report.Add("threat", "threat"))
        {
            return true;
        }
    }
    if (const String& disease = DiseaseOf(*visitor); !disease.empty())
    {
        report.Add("sicken", std::string_view(disease.data(), disease.size()));
        return true;
    }
    // The limit is looked up only for a visitor in a vehicle: the report runs on every step.
    const float* maxAcceleration = interactor && interactor->GetFlag(VEHICLE)
                                       ? visitor->FindVariableQuiet<float>(MAXACCELERATION)
                                       : nullptr;
    if (maxAcceleration &&
        VariableOr<float>(*visitor, MOUNTEDACCELERATION, 0.0f) > 0.5f * *maxAcceleration)
    {
        report.Add("scary", "scary");
        return true;
    }
    return reported;
}

// Steps 4 to 20; true when the report is complete.
bool ReportShortfalls(MoodReport& report, const GameObjectPtr& visitor,
                      const GameObjectPtr& interactor)
{
    GameObject& self = *visitor;
    const NeedCode current = AnimationNeed(self);
    if (report.IsMessageMode() && (IsSatisfactionNeed(current) || current == NEED_ADRENALIN))
    {
        const String ok = GetNeedName(current) + "_ok";
        if (report.Add({}, std::string_view(ok.data(), ok.size()), false))
        {
            return true;
        }
    }
    // The money only for messages: an indication does not tell it.
    const int32_t* minMoney =
        report.IsMessageMode() ? self.FindVariableQuiet<int32_t>(MINMONEY) : nullptr;
    if (minMoney && VariableOr<int32_t>(self, MONEY, 0) < *minMoney &&
        report.Add({}, "nomoney", false))
    {
        return true;
    }
    if (const auto* needs = FindHot<NEEDLIST, STDvector<NeedCode>>(self))
    {
        for (const NeedCode code : *needs)
        {
            float value = 0.0f;
            // The value first: it also tells that the code is one of the table's.
            if (!FindNeedValue(self, code, value) || value >= 0.5f || code == current ||
                InteractorOffers(interactor, code))
            {
                continue;
            }
            // The table's name in place: a report is made for nearly every visitor step.
            const String& name = NeedCodes::Name[static_cast<size_t>(code)];
            const std::string_view text(name.data(), name.size());
            if (report.Add(text, text))
            {
                return true;
            }
        }
    }
    if (GetWaitSatisfaction(visitor) < 0.5f && report.Add("wait", "wait"))
    {
        return true;
    }
    float adrenalin = 0.0f;
    if (FindNeedValue(self, NEED_ADRENALIN, adrenalin) && GetAdrenalinSatisfaction(visitor) < 0.5f)
    {
        const String& name = NeedCodes::Name[NEED_ADRENALIN];
        const std::string_view text(name.data(), name.size());
        if (report.Add(text, text))
        {
            return true;
        }
    }
    if (FlagOf(self, RIOTER))
    {
        return false;
    }
    for (Reason& reason : SurroundingReasons())
    {
        if (reason.Applies(self) && report.Add(reason.indication, reason.message))
        {
            return true;
        }
    }
    return false;
}
} // namespace

void ReportMood(const GameObjectPtr& visitor, int32_t limit, bool threatened)
{
    if (!visitor)
    {
        return;
    }
    MessageSystemLink* messages = MoodMessages();
    MoodReport report(visitor, limit, messages);
    if (report.IsMessageMode() && messages)
    {
        messages->RemoveLocalMessages(visitor->id);
    }
    const GameObjectPtr interactor = GetInteractor(visitor);
    const bool complete = !ReportAlarms(report, visitor, interactor, threatened) &&
                          ReportShortfalls(report, visitor, interactor);
    if (!report.IsMessageMode())
    {
        report.ShowIndication();
    }
    if (complete)
    {
        return;
    }
    if (report.IsClear())
    {
        // Posted on every update while the visitor is content; the message
        // system keeps one copy of a note equal to the newest queued.
        report.Post("happy");
    }
}
