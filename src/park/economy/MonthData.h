#pragma once
// One month of the park statistics: the figures of the month's last daily
// update and the economy's takings per account. The takings sit in the
// link's record, which the quest objectives read.

#include "park/economy/StatisticLink.h"

#include <cstdint>

struct MonthData : StatisticLink::MonthRecord
{
    float animalSatisfaction = 0.0f;
    float visitorSatisfaction = 0.0f;
    float visitorAdrenalin = 0.0f;
    float staffSatisfaction = 0.0f;
    float plantSatisfaction = 0.0f;
    uint32_t visitors = 0;
    uint32_t staffs = 0;
    uint32_t rides = 0;
    uint32_t entertainments = 0;
    uint32_t services = 0;
    uint32_t plants = 0;
    uint32_t decorations = 0;
    double parkValue = 0.0;
    int32_t parkLevel = 0;
    double parkSellValue = 0.0;
    int64_t moneyAccount = 0;
    uint16_t monthCounter = 0;
    uint16_t year = 0;
    uint16_t month = 0;
};
