/*
 * The newest object takes the pointer and clears it when destroyed; older objects leave it alone.
 */
#include "engine/system/NiSingleInstanceBase.h"

NiSingleInstanceBase* NiSingleInstanceBase::ms_pInstance = nullptr;

NiSingleInstanceBase::NiSingleInstanceBase()
{
    ms_pInstance = this;
}

NiSingleInstanceBase::~NiSingleInstanceBase()
{
    if (ms_pInstance == this)
    {
        ms_pInstance = nullptr;
    }
}
