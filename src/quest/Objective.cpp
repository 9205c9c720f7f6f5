/*
 * Base behaviour of quest objectives: the stored fulfilled state, icon and text, their loading and
 * saving, and callback names for listeners. Load and Save handle the common tags and then call the
 * virtual parameter methods, which by default work through the table from Parameters(). The
 * getters return empty or zero values until a class overrides them.
 */
#include "quest/Objective.h"

#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "quest/ObjectiveCallback.h"
#include "quest/QuestCodes.h"
#include "quest/QuestFactory.h"
#include "quest/QuestParameter.h"
#include "quest/QuestSaveTag.h"
#include "quest/QuestSourceLog.h"

namespace {
// Shared by all objectives, so that two objectives never get one callback name.
uint32_t s_callbackNameCounter = 0;

} // namespace

// Both codes start equal; they differ only for a class that sets one of them afterwards.
Objective::Objective(int32_t code) : m_typeCode(code), m_ownCode(code) {}

Objective::~Objective() = default;

bool Objective::IsFulfilled()
{
    return m_bFullfilled;
}

bool Objective::GetFulfilled() const
{
    return m_bFullfilled;
}

WString Objective::GetText() const
{
    return {};
}

float Objective::GetValue() const
{
    return 0.0f;
}

float Objective::GetTargetValue() const
{
    return 0.0f;
}

uint32_t Objective::GetObjectId() const
{
    return 0;
}

bool Objective::GetIcon(WString& name, WString& folder) const
{
    if (m_sIconName.empty())
    {
        return false;
    }
    name = NarrowToWide(m_sIconName);
    folder = NarrowToWide(m_sIconFolder);
    return true;
}

bool Objective::GetIconOrRecord(WString& name, WString& folder, const WString& recordName,
                                const WString& recordFolder) const
{
    // Calls the base version explicitly: an override of GetIcon that uses this helper would
    // otherwise call itself without end.
    if (Objective::GetIcon(name, folder))
    {
        return true;
    }
    if (recordName.empty())
    {
        return false;
    }
    folder = recordFolder;
    name = recordName;
    return true;
}

void Objective::ShowTarget() {}

std::unique_ptr<ObjectiveCallback> Objective::CreateCallback()
{
    return std::make_unique<ObjectiveCallback>(*this);
}

bool Objective::Load(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    // The doubled l is part of the file format; Load and Save must spell the tag alike or the
    // saved state is lost.
    xml->GetParameter(true, "fullfilled", m_bFullfilled);
    String text;
    if (xml->GetParameter(true, "text", text))
    {
        m_sText = NarrowToWide(text);
    }
    xml->GetParameter(true, "iconfolder", m_sIconFolder);
    xml->GetParameter(true, "iconname", m_sIconName);
    return LoadParameters(xml);
}

bool Objective::LoadBaseLogged(XMLDocument* xml)
{
    // Qualified so that a derived Load can call this helper without recursion; LoadParameters
    // inside it still reaches the derived class.
    if (!Objective::Load(xml))
    {
        QuestSourceLog().Console("Could not load basic objective data");
        return false;
    }
    return true;
}

bool Objective::SaveBaseLogged(XMLDocument* xml)
{
    if (!Objective::Save(xml))
    {
        QuestSourceLog().Console("Could not save basic objective data");
        return false;
    }
    return true;
}

bool Objective::Save(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    // Day- and month-change listeners are saved under their own keyword.
    const bool listensToCalendar =
        m_typeCode == OBJECTIVE_DAYCHANGE || m_typeCode == OBJECTIVE_MONTHCHANGE;
    // A calendar listener's type code only says which event it listens to. Saving that keyword
    // would lose its actual class, so its own code is used instead.
    const String keyword =
        QuestFactory::GetObjectiveKeyword(listensToCalendar ? m_ownCode : m_typeCode);
    // The chain stops at the first tag that fails, so later tags are not written.
    return SaveQuestTag(*xml, "type", keyword, "Could not save objective type") &&
           SaveQuestTag(*xml, "fullfilled", m_bFullfilled,
                        "Could not save objective m_bFullfilled") &&
           SaveParameters(xml);
}

WString Objective::GetDisplayString() const
{
    return m_sText;
}

void Objective::OnLoaded(XMLDocument* /*xml*/) {}

bool Objective::LoadParameters(XMLDocument* xml)
{
    return xml && QuestParameter::ReadAll(*xml, Parameters());
}

bool Objective::SaveParameters(XMLDocument* xml)
{
    return xml && QuestParameter::WriteAll(*xml, Parameters());
}

String Objective::GetUniqueCallbackName(std::string_view baseName)
{
    const String key(baseName);
    const auto found = m_callbackNames.find(key);
    // A repeated base name returns the stored result, so the same callback can be found again
    // under its name.
    if (found != m_callbackNames.end())
    {
        return found->second;
    }
    // Raised before use, so numbering starts at 1: the first objective to ask for "Update" gets
    // "Update1", the next objective "Update2", and the first still gets "Update1" when it asks
    // again.
    ++s_callbackNameCounter;
    String name = key + ToString(s_callbackNameCounter);
    m_callbackNames.emplace(key, name);
    return name;
}
