#pragma once
// A base that remembers the most recently constructed live instance, with
// nine overridable operations whose defaults do nothing.

class NiSingleInstanceBase
{
public:
    NiSingleInstanceBase();
    virtual ~NiSingleInstanceBase();
    NiSingleInstanceBase(const NiSingleInstanceBase&) = delete;
    NiSingleInstanceBase& operator=(const NiSingleInstanceBase&) = delete;

    static NiSingleInstanceBase* GetInstance() { return ms_pInstance; }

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
    static NiSingleInstanceBase* ms_pInstance;
};
