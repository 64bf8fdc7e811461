#pragma once

#include <QString>

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model {
class Model;
}

namespace nquarex::model::algorithms {

// The service through which the system builds triangle-mesh surfaces from
// other model objects and edits meshes: conversions, quality filters,
// surfaces between lines, merging, splitting. It keeps no state beyond its
// model, its progress reporter and the reason of the last explained failure;
// each call is self-contained. Neither the model nor the reporter is owned;
// both must outlive every call. Used by one thread at a time.
class SurfaceCreation
{
public:
    SurfaceCreation(Model* model, rkBase::AbstractProgress* progress);
    SurfaceCreation(const SurfaceCreation&) = default;
    SurfaceCreation& operator=(const SurfaceCreation&) = default;
    ~SurfaceCreation();

    // The reason of the last failure an operation chose to explain; it is
    // never cleared, so it may be older than the last call.
    QString getFailMessage() const { return m_failMessage; }

protected:
    rkBase::AbstractProgress* progress() const { return m_progress; }
    Model* model() const { return m_model; }
    // True when a reporter is present and the user cancelled.
    bool isCancelled() const;
    void setFailMessage(const QString& message) { m_failMessage = message; }

private:
    rkBase::AbstractProgress* m_progress;
    Model* m_model;
    QString m_failMessage;
};

} // namespace nquarex::model::algorithms
