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

template <typename T>
class Singleton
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
            SingletonRegistry::Instance().Add(created,
                                              std::make_unique<MethodCallback<T>>(created, &Delete));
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
        // The destructor may still reach its own accessor: the instance stays set until it ends.
        delete service;
        SingletonRegistry::Instance().Remove(service);
        if (s_instance == service)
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
