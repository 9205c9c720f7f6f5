#pragma once
// The quest command "marketaddobject": creates one object of a record, marks
// it and hands it to the animal market's offer.

#include "quest/commands/AppObjectCommand.h"

class MarketAddObject : public AppObjectCommand
{
public:
    MarketAddObject();

    // False, with nothing marked or handed over, when the object cannot be
    // created.
    bool Execute() override;
    QuestParameters Parameters() override;
};
