#pragma once
// The game's adapter to the AI system: it registers one controller object for
// each controller kind, and its timer callback runs the terraform step and the
// AI steps of every frame. An AI step advances the AI clock, the game date,
// the AI weather and the terrain clock, and updates the controllers.

#include "actors/ItemTable.h"
#include "actors/actor/ObjectEvaluations.h"
#include "core/Strings.h"
#include "park/level/AfterLoadLink.h"

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string_view>

class AIController;
struct EventData;

class AppAI : public AfterLoadLink
{
public:
    // Makes a new controller of one kind.
    using ControllerFactory = AIController* (*)();

    struct Kind
    {
        const char* keyword;
        ControllerFactory create; // null while the kind's class is not built
    };

    // The kinds in registration order; "navigation" runs in pass 1, after all others.
    static constexpr size_t kKindCount = 47;
    static std::span<const Kind> GetKinds();
    static constexpr std::string_view kNavigationKind = "navigation";
    // Animals are the walking actors of the plain actor kind: the avatar,
    // visitors, staff and boats have kinds of their own.
    static constexpr std::string_view kAnimalKind = "actor";

    static constexpr char kCallbackName[] = "AppAI::UpdateAI";

    AppAI() = default;
    AppAI(const AppAI&) = delete;
    AppAI& operator=(const AppAI&) = delete;

    // Installs the class of a kind that a higher layer builds (the market of
    // the economy); false for a keyword that names no kind.
    bool SetControllerFactory(std::string_view keyword, ControllerFactory create);

    // Registers the controllers and the timer callback; always true. A kind
    // whose class is not installed logs "<keyword> not available" once.
    bool Initialize();
    // Removes the timer callback and empties the parameter tables; the
    // controllers stay with the AI system.
    void Release();

    // The game date's month step: the quests' month event, the monthly statistics.
    void OnMonthChange();
    // The day step: the bank's interest, the daily statistics, the quests'
    // day event and the daily random quest.
    void OnDayChange();

    // The timer callback: the terraform step at the event time, then the
    // frame's AI steps. Always false, so the event goes on.
    bool UpdateAI(const EventData& event);
    // One AI step.
    void StepAI();
    // After a game was loaded: the emitters fill their kinds up.
    void FillAfterLoad() override;

private:
    // Logs "<name> not available" the first time only.
    void ReportMissing(std::string_view name);
    // The item table and the object evaluations fill the park services' empty slots.
    void InstallTableLinks();
    void RemoveTableLinks();

    std::map<String, ControllerFactory, std::less<>> m_installed;
    std::set<String, std::less<>> m_reportedMissing;
    // The item figures, read at start-up; reached by the other areas through their slots.
    ItemTable m_items;
    ObjectEvaluations m_evaluations;
};
