#pragma once
// The quest command "introducedisease": gives one active animal of a KIND,
// chosen at random, the disease of the value text. The player is not told.

#include "objects/variables/HashKey.h"
#include "quest/commands/AppObjectCommand.h"

class IntroduceDisease : public AppObjectCommand
{
public:
    IntroduceDisease();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    HashKey m_ulParameterHashKey = 0;
    String m_sParamterValue = "0";
    String m_sType;
};
