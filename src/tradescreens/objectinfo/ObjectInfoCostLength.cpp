#include "tradescreens/objectinfo/ObjectInfoCostLength.h"

ObjectInfoCostLength& ObjectInfoCostLength::Instance()
{
    // Trivially destructible and never handed out for deletion: valid until the program ends.
    static ObjectInfoCostLength costLength;
    return costLength;
}
