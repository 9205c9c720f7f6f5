#pragma once
// A base that remembers the most recently constructed live instance, with
// nine overridable operations whose defaults do nothing.

#include "engine/system/NiLatestInstance.h"

class NiSingleInstanceBase
{
public:
    NiSingleInstanceBase() = default;
    virtual ~NiSingleInstanceBase() = default;

    static NiSingleInstanceBase* GetInstance()
    {
        return NiLatestInstance<NiSingleInstanceBase>::Get();
    }

    virtual unsigned int Operation0() { return 0; }
    virtual bool Operation1() { return false; }
    virtual bool Operation2() { return true; }
    virtual bool Operation3() { return false; }
    virtual bool Operation4() { return false; }
    virtual bool Operation5() { return false; }
    virtual bool Operation6() { return false; }
    virtual bool Operation7() { return false; }
    virtual unsigned int Operation8() { return 0; }

private:
    NiLatestInstance<NiSingleInstanceBase> m_kLatest{this};
};
