#pragma once
// The accessor shape every service shares: created on first use, entered in
// the singleton registry with a callback that deletes it, destroyed by the
// registry at exit. An accessor called after its service was destroyed makes
// a new one. Services are created and destroyed on the main thread only.
//
//   inline DataImpl& DATA() { return Singleton<DataImpl>::Instance(); }

#include "core/Callback.h"
#include "core/SingletonRegistry.h"

#include <memory>

template <typename T> class Singleton
{
public:
    // The hot path, a load and a test, inlines into the callers; the AI step asks
    // its services thousands of times a frame.
    static T& Instance()
    {
        if (s_instance) [[likely]]
        {
            return *s_instance;
        }
        return Create();
    }

    static bool Exists() { return s_instance != nullptr; }

    // Deletes the service now; the registry then skips its slot.
    static void Destroy()
    {
        if (s_instance)
        {
            Delete(s_instance);
        }
    }

private:
    [[gnu::noinline]] static T& Create()
    {
        // The guard exists before the first instance, so it forgets every later one at exit.
        static Guard guard;
        // Construction may itself ask for other services; they register first.
        T* created = new T;
        s_instance = created;
        SingletonRegistry::Instance().Add(created,
                                          std::make_unique<MethodCallback<T>>(created, &Delete));
        return *created;
    }

    static void Delete(T* service)
    {
        if (!service)
        {
            return;
        }
        // The instance stays set while the destructor runs, as it may still use its accessor.
        SingletonRegistry::Instance().Remove(service);
        const bool current = s_instance == service;
        delete service;
        if (current)
        {
            s_instance = nullptr;
        }
    }

    // Runs at process exit: forgets the service, never deletes it.
    struct Guard
    {
        ~Guard()
        {
            SingletonRegistry::Instance().Remove(s_instance);
            s_instance = nullptr;
        }
    };

    static inline T* s_instance = nullptr;
};
