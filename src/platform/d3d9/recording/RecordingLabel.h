#pragma once
// An object's label in the call list for as long as the object lives: given
// when the object is made, taken back when it goes.

#include "platform/d3d9/D3D9CallLog.h"

#include <memory>
#include <string>

class RecordingLabel
{
public:
    RecordingLabel(std::shared_ptr<D3D9CallLog> log, const IUnknown* object, std::string label)
        : m_spLog(std::move(log)), m_pkObject(object)
    {
        m_spLog->RegisterAs(object, std::move(label));
    }
    ~RecordingLabel() { m_spLog->Unregister(m_pkObject); }
    RecordingLabel(const RecordingLabel&) = delete;
    RecordingLabel& operator=(const RecordingLabel&) = delete;

private:
    std::shared_ptr<D3D9CallLog> m_spLog;
    const IUnknown* m_pkObject;
};
