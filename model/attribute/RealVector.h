#pragma once

#include "model/attribute/AttributeTemplateContainer.h"
#include "model/attribute/ConcreteVector.h"

#include <QMetaType>

#include <array>
#include <cmath>
#include <limits>

namespace nquarex::model::attribute {
using RealVector2Storage = std::array<double, 2>;
using RealVector3Storage = std::array<double, 3>;
} // namespace nquarex::model::attribute

Q_DECLARE_METATYPE(nquarex::model::attribute::RealVector2Storage)
Q_DECLARE_METATYPE(nquarex::model::attribute::RealVector3Storage)

namespace nquarex::model::attribute {

struct RealVector2Tag
{
    static constexpr const char* tag = "RealVector2";
};
struct RealVector3Tag
{
    static constexpr const char* tag = "RealVector3";
};

// Two doubles: directions, shifts and other small plane vectors.
class RealVector2 : public ConcreteVector<double, 2, RealVector2Tag>
{
public:
    RealVector2() = default;
    explicit RealVector2(const double* values)
        : ConcreteVector(values)
    {
    }
    RealVector2(const RealVector2&) = default;
    RealVector2& operator=(const RealVector2&) = default;
    RealVector2* create() const override { return new RealVector2; }
    RealVector2* clone() const override { return new RealVector2(*this); }
    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;
};

// Three doubles: directions, shifts and other small space vectors.
class RealVector3 : public ConcreteVector<double, 3, RealVector3Tag>
{
public:
    RealVector3() = default;
    explicit RealVector3(const double* values)
        : ConcreteVector(values)
    {
    }
    RealVector3(const RealVector3&) = default;
    RealVector3& operator=(const RealVector3&) = default;
    RealVector3* create() const override { return new RealVector3; }
    RealVector3* clone() const override { return new RealVector3(*this); }
    void accept(AttributeVisitor& visitor) const override;
    void accept(AttributeVisitor& visitor) override;
};

// Registers the meta type of a vector column's values under the column's
// type name; safe from any thread.
int realVectorMetaType(std::size_t dimensions);

// The column of a vector kind: one array per part key. Its QVariants hold
// the array in the meta type of the column; statistics are over the
// vectors' lengths.
template<class T, std::size_t N, class Type>
class ConcreteVectorContainer : public AttributeTemplateContainer<std::array<T, N>, Type, 10>
{
public:
    using StorageType = std::array<T, N>;
    using Base = AttributeTemplateContainer<StorageType, Type, 10>;

    explicit ConcreteVectorContainer(const QString& name = QString())
        : Base(name)
    {
        realVectorMetaType(N);
    }
    ConcreteVectorContainer(const ConcreteVectorContainer&) = default;

    // A value of another kind is logged as a failed check and not stored.
    void attribute(quint64 key, const Attribute& value) override
    {
        const auto* typed = dynamic_cast<const Type*>(&value);
        NQUAREX_CHECK_TEXT(typed, "dynamic_cast<const Type*>(&value)");
        if (typed)
            this->base_value(key, typed->storage());
    }
    const Attribute& attribute(quint64 key) const override
    {
        this->m_scratch.value(this->base_value(key));
        return this->m_scratch;
    }

protected:
    bool update_minmax() const override
    {
        this->m_min = std::numeric_limits<double>::max();
        this->m_max = -std::numeric_limits<double>::max();
        double sum = 0.0;
        for (auto it = this->m_storage.constBegin(); it != this->m_storage.constEnd(); ++it) {
            double squares = 0.0;
            for (const T& c : it.value())
                squares += double(c) * double(c);
            const double length = double(std::sqrt(float(squares)));
            if (length < this->m_min)
                this->m_min = length;
            if (length > this->m_max)
                this->m_max = length;
            sum += length;
        }
        this->m_mean = sum / double(this->m_storage.size());
        return true;
    }
};

class RealVector2Container : public ConcreteVectorContainer<double, 2, RealVector2>
{
public:
    explicit RealVector2Container(const QString& name = QString(""))
        : ConcreteVectorContainer(name)
    {
    }
    RealVector2Container(const RealVector2Container&) = default;
    RealVector2Container* clone() const override { return new RealVector2Container(*this); }
};

class RealVector3Container : public ConcreteVectorContainer<double, 3, RealVector3>
{
public:
    explicit RealVector3Container(const QString& name = QString(""))
        : ConcreteVectorContainer(name)
    {
    }
    RealVector3Container(const RealVector3Container&) = default;
    RealVector3Container* clone() const override { return new RealVector3Container(*this); }
};

} // namespace nquarex::model::attribute
