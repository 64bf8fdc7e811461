#pragma once

#include "model/builder/AbstractEntityBuilder.h"

#include <QList>

#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {
class GeoSetHandler;
class Set;
} // namespace nquarex::model

namespace nquarex::model {
class Model;
}

namespace nquarex::model::builder {

// Creates a set (or adopts an existing one), collects member geos and hands
// the set to the model's set store in finish. A name clash at finish merges
// the members into the stored set of that name when it is of the same type
// (two builders filling one horizon), and renames a section or a set of
// another type. Members of horizon and guide-line sets are stamped with
// their set.
class SetBuilder : public AbstractEntityBuilder
{
public:
    explicit SetBuilder(const housekeeping::DocumentId& document);
    explicit SetBuilder(Model* model);
    ~SetBuilder() override;

    static std::shared_ptr<SetBuilder> create(const housekeeping::DocumentId& document);

    // Stores the set; the identifier of the set that holds the members, null
    // when the store refused it. Resets the builder.
    GeoId finish() override;
    void clear() override;
    std::shared_ptr<ModelEntity> entity() override;
    std::shared_ptr<const ModelEntity> entity() const override;
    // A new set with the parent.
    virtual GeoId start(const GeoId& id, const GeoId& parent, const std::string& name, const std::string& type);
    // Adopts the stored set of that type and name unless create_new, else a
    // new set under a name unique among all sets.
    virtual GeoId start(const GeoId& id, const std::string& name, const std::string& type, bool create_new);
    virtual GeoId start(const std::string& name, const std::string& type, bool create_new);
    // Null identifiers are ignored; a geo of another surface than a
    // "Surface" set's name stays out.
    virtual void insert_object(const GeoId& id);
    virtual void insert_objects(const QList<GeoId>& ids);
    virtual void insert_objects(const std::vector<GeoId>& ids);
    virtual GeoSetHandler& setHandler();

    std::shared_ptr<Set> finish_attached();
    void setParentSet(const GeoId& parent);
    std::shared_ptr<Set> set() const { return m_set; }

protected:
    GeoId setValidId(const GeoId& id);

    std::shared_ptr<Set> m_set;
};

} // namespace nquarex::model::builder
