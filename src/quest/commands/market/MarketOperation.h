#pragma once
// The quest command "marketoperation": puts new objects of a record into the
// animal market's offer ("put"), takes the record's offers away ("takeaway")
// or empties the offer ("all").

#include "quest/commands/AppObjectCommand.h"

#include <cstdint>

class MarketOperation : public AppObjectCommand
{
public:
    MarketOperation();

    // The market's result; false for any other category.
    bool Execute() override;
    QuestParameters Parameters() override;

private:
    String m_sCategory;
    // Only the low 8 bits count.
    uint16_t m_usAmount = 0;
};
