#pragma once

#include "housekeeping/DocumentId.h"

#include <QString>

#include <cstdint>
#include <string>

namespace nquarex::housekeeping {

class AbstractDocument;

// The frame's view of a document's model: the model library's model
// implements its contents, its database and its type; the frame only knows
// how to reach the model's parent document. Owned by its document.
class AbstractModel
{
public:
    // Whether a model object follows model transformations and changes of
    // coordinate system (its transformable() answer).
    enum Transformability
    {
        eNotTransformable = 0,
        eTransformable = 1
    };

    AbstractModel(const AbstractModel&) = delete;
    AbstractModel& operator=(const AbstractModel&) = delete;
    virtual ~AbstractModel();

    // A new empty model of the same kind; the caller owns it.
    virtual AbstractModel* create() const = 0;
    virtual bool empty() const = 0;
    virtual std::uint64_t size() const = 0;
    virtual void clear() = 0;
    virtual void close();
    // Remembers the document that holds the model.
    virtual void set_parent_document(AbstractDocument& document);
    virtual const std::string& model_type() const = 0;
    virtual void setupDatabase(const QString& path) = 0;
    virtual void mergeDatabase(const QString& path) = 0;
    virtual QString getDatabasePath() const = 0;

    // The parent document's identifier; a placeholder until attached.
    const DocumentId& id() const { return m_id; }
    // Raises "Document does not exist" when the parent is not open.
    AbstractDocument& parent_document() const;
    bool parent_document_exists() const;

protected:
    // Takes a placeholder identifier that names no document.
    AbstractModel();

private:
    DocumentId m_id;
};

} // namespace nquarex::housekeeping
