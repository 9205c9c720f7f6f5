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
    static T& Instance()
    {
        static Guard guard;
        if (!s_instance)
        {
            // Construction may itself ask for other services; they register first.
            T* created = new T;
            s_instance = created;
            SingletonRegistry::Instance().Add(
                created, std::make_unique<MethodCallback<T>>(created, &Delete));
        }
        return *s_instance;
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
