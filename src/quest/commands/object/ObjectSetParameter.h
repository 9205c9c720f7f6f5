#pragma once
// The quest command "objectsetparameter": sets one variable of each selected
// object from a value text. Objects are selected by record name, by KIND, by
// marker or by a special-type index, in that order of precedence.

#include "objects/variables/HashKey.h"
#include "quest/commands/AppObjectCommand.h"

class GameObject;

class ObjectSetParameter : public AppObjectCommand
{
public:
    ObjectSetParameter();

    // Never fails: an unknown datatype, a missing variable or a vanished
    // object only leave things as they are.
    bool Execute() override;
    QuestParameters Parameters() override;

private:
    STDvector<uint32_t> SelectTargets() const;
    // The effects of the variables the game watches: the radar map for quest
    // highlights, the player's message for a disease, the localised name for
    // OBJECTNAME.
    void AfterSetting(GameObject& object);

    HashKey m_ulParameterHashKey = 0;
    String m_sParameterHashKeyString;
    String m_sParameterDatatype;
    String m_sParamterValue = "0";
    String m_sObjectKind;
    bool m_bIsVector = false;
    String m_sCategory;
};
