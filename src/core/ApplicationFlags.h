#pragma once
// The part of the one application object that the core services read: its
// special-flag word. The application class derives from it; the program entry
// stores the application in s_application once it has created it.

#include <cstdint>

// The bits of the special-flag word that name the network role: the
// "Client" flag and the location service's "server" flag.
inline constexpr uint32_t kClientRole = 2;
inline constexpr uint32_t kLocationServiceRole = 4;

class ApplicationFlags
{
public:
    virtual ~ApplicationFlags() = default;

    // Bit 0 is always set; start-up adds the special flags of the settings file.
    uint32_t m_specialFlags = 1;

    // The one application object; null until the program entry has created it.
    static inline ApplicationFlags* s_application = nullptr;
};
