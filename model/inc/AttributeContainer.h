#pragma once

#include <QModelIndex>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <string>

namespace nquarex::model {

class Attribute;

// One column of values of one property over the parts of a shape (its
// vertices, faces, cells or polylines): a sparse map from a 64-bit part key
// to a value, with the property's name and display name, the QVariant type of
// the values and cached statistics. An attribute set keeps one container per
// property index; the kinds of values each have their container class.
//
// Every change of the values marks the container dirty and its statistics
// stale; minmaxmean recomputes them at most once between two changes. The
// dirty mark stays set until clearDirty, so owners can tell what to save.
// No locks: one thread at a time.
class AttributeContainer
{
public:
    AttributeContainer(const AttributeContainer& other) = default;
    AttributeContainer& operator=(const AttributeContainer& other) = default;
    virtual ~AttributeContainer();

    // A new copy of the container; the caller owns it.
    virtual AttributeContainer* clone() const = 0;
    virtual bool empty() const = 0;
    // The number of parts that hold a value.
    virtual int size() const = 0;
    // Drops every value.
    virtual void clear() = 0;
    virtual bool attribute_defined(quint64 key) const = 0;

    // The cached minimum, maximum and mean of the values, recomputed first
    // when the values changed since the last call. The answer is that of the
    // recomputation (false for kinds without statistics), or true when the
    // cached numbers were still current.
    virtual bool minmaxmean(double& min, double& max, double& mean) const;
    // Limits the values to the quartile fences; false for kinds that do not.
    virtual bool clipValuesToQuartileFences() = 0;

    // Stores the value of a value object at a part.
    virtual void attribute(quint64 key, const Attribute& value) = 0;
    // The value at a part as a value object; ask attribute_defined first.
    virtual const Attribute& attribute(quint64 key) const = 0;
    // Drops the value of a part.
    virtual void attribute_erase(quint64 key) = 0;
    // Makes room for a number of values; nothing for kinds without a store
    // that can grow ahead.
    virtual void reserveInContainer(int count);

    // Store a plain value at a part. A kind overrides the form that matches
    // its values and answers true; false means that it takes no such value.
    virtual bool set_base_value_bool(quint64 key, bool value);
    virtual bool set_base_value_int(quint64 key, int value);
    virtual bool set_base_value_float(quint64 key, float value);
    virtual bool set_base_value_text(quint64 key, const std::string& value);

    // Converts the value to the kind's type and stores it at a part.
    virtual void setValue(quint64 key, const QVariant& value) = 0;
    // The part whose key is the index's row, so that a container can stand
    // behind a column of an item model.
    virtual void setValue(const QModelIndex& index, const QVariant& value);
    virtual QVariant value(const QModelIndex& index) const;
    // The value at a part; an invalid QVariant for a part without a value.
    virtual QVariant value(quint64 key) const = 0;

    const QString& name() const { return m_name; }
    // Also marks the container dirty.
    void name(const QString& name);
    const QString& displayName() const { return m_displayName; }
    // Also marks the container dirty.
    void setDisplayName(const QString& name);
    QVariant::Type qvariant_type() const { return m_type; }
    void qvariant_type(const QVariant::Type& type) { m_type = type; }

    bool dirty() const { return m_dirty; }
    void setDirty() { m_dirty = true; }
    void clearDirty() { m_dirty = false; }
    // Marks the container to be dropped by its owner; nothing unmarks it.
    bool markedForDelete() const { return m_markedForDelete; }
    void setMarkedForDelete() { m_markedForDelete = true; }
    bool displayOnLabels() const { return m_displayOnLabels; }
    void setDisplayOnLabels(bool display) { m_displayOnLabels = display; }

protected:
    // The display name is the registry's display text of the name.
    AttributeContainer(const QString& name, QVariant::Type type);

    // Recomputes m_min, m_max and m_mean; answers whether statistics could
    // be made. Called by minmaxmean only.
    virtual bool update_minmax() const = 0;

    // For the kinds: a value was stored or dropped.
    void valuesChanged()
    {
        m_dirty = true;
        m_statisticsStale = true;
    }

    bool m_dirty = true;
    mutable double m_min = 0.0;
    mutable double m_max = 0.0;
    mutable double m_mean = 0.0;
    mutable bool m_statisticsStale = true;
    QString m_name;
    QString m_displayName;
    QVariant::Type m_type;
    bool m_markedForDelete = false;
    bool m_displayOnLabels = false;
};

} // namespace nquarex::model
