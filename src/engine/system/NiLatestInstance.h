#pragma once
// Remembers the most recently constructed live instance of T. An instance
// holds one of these as a member, made with itself: each new one takes the
// place, and one that goes leaves it empty if it still holds it.

template <class T> class NiLatestInstance
{
public:
    explicit NiLatestInstance(T* instance) : m_pkInstance(instance) { ms_pkLatest = instance; }
    ~NiLatestInstance()
    {
        if (ms_pkLatest == m_pkInstance)
        {
            ms_pkLatest = nullptr;
        }
    }
    NiLatestInstance(const NiLatestInstance&) = delete;
    NiLatestInstance& operator=(const NiLatestInstance&) = delete;

    static T* Get() { return ms_pkLatest; }
    static void Forget() { ms_pkLatest = nullptr; }

private:
    T* m_pkInstance;
    static inline T* ms_pkLatest = nullptr;
};
