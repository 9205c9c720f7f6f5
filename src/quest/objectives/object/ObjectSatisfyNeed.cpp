/*
 * Links the need's code, which events carry, with the need's name, which the quest data holds.
 * BuildEvent makes an objective of this type to serve as the event, and Evaluate fulfils this one
 * when both object and code agree with it. Loading turns the name into the code, while saving and
 * display go back from code to name through NeedName.
 */
#include "quest/objectives/object/ObjectSatisfyNeed.h"

#include "ai/codes/NeedCodes.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "park/quest/ObjectiveEvent.h"
#include "quest/ObjectiveText.h"
#include "quest/QuestSaveTag.h"
#include "quest/QuestSourceLog.h"

namespace {
// A code below 0 or past the end of the table gives an empty name instead of an access outside it.
String NeedName(int32_t code)
{
    return code >= 0 && static_cast<size_t>(code) < NeedCodes::Name.size() ? NeedCodes::Name[code]
                                                                           : String();
}
} // namespace

std::unique_ptr<Objective> ObjectSatisfyNeed::BuildEvent(const ObjectiveEvent& event)
{
    auto need = EventFor<ObjectSatisfyNeed>(event);
    need->m_iNeedCode = event.actionCode;
    return need;
}

bool ObjectSatisfyNeed::Evaluate(const Objective& event)
{
    return FulfilOnEvent<ObjectSatisfyNeed>(event, [this](const ObjectSatisfyNeed& need) {
        return MatchesObject(need) && need.m_iNeedCode == m_iNeedCode;
    });
}

WString ObjectSatisfyNeed::GetDisplayString() const
{
    // The table's name is only the key here; the text shown comes from the need section.
    const WString need = ObjectiveText::SectionText(u"need", NarrowToWide(NeedName(m_iNeedCode)));
    return ObjectiveText::FormatInObjectiveSection(m_sText,
                                                   {SelectedObjectsName(String(), false), need});
}

bool ObjectSatisfyNeed::LoadParameters(XMLDocument* xml)
{
    String name;
    if (!xml->GetParameter(false, "objectneed", name))
    {
        QuestSourceLog().Console("Could not load object need");
        return false;
    }
    // A name outside the table loads as need 0.
    NeedCode code = NeedCode(0);
    NeedCodes::FindCode(name, code);
    m_iNeedCode = static_cast<int32_t>(code);
    return true;
}

bool ObjectSatisfyNeed::SaveParameters(XMLDocument* xml)
{
    return SaveQuestTag(*xml, "objectneed", NeedName(m_iNeedCode), "Could not save Object need");
}
