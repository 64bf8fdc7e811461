#pragma once

#include "model/inc/GeoId.h"

#include <memory>
#include <string>

namespace nquarex::model {

class AttributeHandler;
class AttributeRegistry;
class Model;

// The base of every identified object of a model: geos, sets, labels and
// the others. It holds the object's identifier, a plain pointer to the model
// that owns it and the attribute handler that keeps its attributes, whose
// registry is the owning model's once the model has taken the entity.
//
// So far this holds the identity, the ownership and the attribute handler
// that the attribute system relies on; the typed attribute access, names,
// colours and display names follow with the rest of the entity.
class ModelEntity
{
public:
    // No identifier, no owner, the given handler (shared with the caller).
    explicit ModelEntity(std::shared_ptr<AttributeHandler> handler);
    virtual ~ModelEntity();

    // Takes the model's registry and remembers the model; the owner can be
    // set once.
    virtual void setOwner(Model* model);
    // The owning model; logs a failed check "m_owner" without one, and then
    // there is no model to use: ask isOwnerValid first.
    virtual Model& owner();
    virtual const Model& owner() const;
    virtual const std::string& key() const = 0;
    virtual bool empty() const = 0;
    // Drops the object attributes.
    virtual void clear();
    // Refused with a logged check while the entity has an owner.
    virtual void setRegistry(AttributeRegistry* registry);
    virtual bool property_exists(int property_index) const;
    virtual bool erase_property(int property_index);

    const GeoId& id() const { return m_id; }
    // Throws the identifier exception (5011) while the entity has an owner.
    void setId(const GeoId& id);
    bool isOwnerValid() const { return m_owner != nullptr; }
    std::shared_ptr<AttributeHandler> attributes() { return m_attributes; }
    std::shared_ptr<const AttributeHandler> attributes() const { return m_attributes; }
    void setAttributes(std::shared_ptr<AttributeHandler> handler) { m_attributes = std::move(handler); }

protected:
    // No identifier, no owner, a new handler over the registry.
    explicit ModelEntity(AttributeRegistry* registry);
    // No identifier and no owner; a copy of the other's handler.
    ModelEntity(const ModelEntity& other);
    // Keeps identifier and owner; takes a copy of the other's handler.
    ModelEntity& operator=(const ModelEntity& other);

private:
    GeoId m_id;
    Model* m_owner = nullptr;
    std::shared_ptr<AttributeHandler> m_attributes;
};

} // namespace nquarex::model
