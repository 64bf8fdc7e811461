#include "readers/CancelHook.h"

CancelHook::CancelHook(CancelCallback cancelCallback, ProgressCallback progressCallback, void* data)
    : m_cancelCallback(cancelCallback)
    , m_progressCallback(progressCallback)
    , m_data(data)
{
}

bool CancelHook::isCancelled() const
{
    if (m_cancelled)
        return true;
    return m_cancelCallback != nullptr && m_cancelCallback(m_data);
}

void CancelHook::progress(double percent) const
{
    if (m_progressCallback != nullptr)
        m_progressCallback(m_data, percent);
}
