#pragma once

#include "model/attribute/Real.h"

#include <vector>

namespace nquarex::model::attribute {

// A dense real column over the part keys 0 to size() - 1: one float slot per
// key in a plain array, +infinity (nullValue) in the slots without value.
// Iteration visits every slot in key order, those without value included;
// statistics, cleaning and clipping skip them.
//
// Keys at or beyond size() are refused: writes log a failed check and store
// nothing, reads log one and answer nullValue, find answers end().
class RealVectorContainer : public RealContainer
{
public:
    static const float nullValue;

    class iteratorVectorImpl : public iteratorAbsImpl
    {
    public:
        iteratorVectorImpl(float* slot, quint64 key)
            : m_slot(slot)
            , m_key(key)
        {
        }
        iteratorAbsImpl* cloneImpl() const override { return new iteratorVectorImpl(m_slot, m_key); }
        float& nodeValue() const override { return *m_slot; }
        quint64 nodeKey() const override { return m_key; }
        void increment() override
        {
            ++m_slot;
            ++m_key;
        }
        bool sameNode(const iteratorAbsImpl& other) const override
        {
            const auto* o = dynamic_cast<const iteratorVectorImpl*>(&other);
            return o && o->m_slot == m_slot;
        }

    private:
        float* m_slot;
        quint64 m_key;
    };
    class const_iteratorVectorImpl : public const_iteratorAbsImpl
    {
    public:
        const_iteratorVectorImpl(const float* slot, quint64 key)
            : m_slot(slot)
            , m_key(key)
        {
        }
        const_iteratorAbsImpl* cloneImpl() const override { return new const_iteratorVectorImpl(m_slot, m_key); }
        const float& nodeValue() const override { return *m_slot; }
        quint64 nodeKey() const override { return m_key; }
        void increment() override
        {
            ++m_slot;
            ++m_key;
        }
        bool sameNode(const const_iteratorAbsImpl& other) const override
        {
            const auto* o = dynamic_cast<const const_iteratorVectorImpl*>(&other);
            return o && o->m_slot == m_slot;
        }

    private:
        const float* m_slot;
        quint64 m_key;
    };

    explicit RealVectorContainer(const QString& name = QString(""));
    RealVectorContainer(const QString& name, quint64 count);
    RealVectorContainer(const RealVectorContainer&) = default;

    RealVectorContainer* clone() const override { return new RealVectorContainer(*this); }
    bool empty() const override { return m_values.empty(); }
    int size() const override { return int(m_values.size()); }
    // Drops every slot and sets both marks.
    void clear() override;
    void reserve(quint64 count);
    // New slots hold nullValue.
    void resize(quint64 count);
    // A slot holding NaN counts as defined.
    bool attribute_defined(quint64 key) const override;
    void attribute_erase(quint64 key) override;

    void base_value(quint64 key, const float& value) override;
    const float& base_value(quint64 key) const override;
    void setValue(quint64 key, const QVariant& value) override;
    using RealContainer::setValue;
    QVariant value(quint64 key) const override;
    using RealContainer::value;

    const_iterator begin() const override;
    iterator begin() override;
    // One past the last slot, with the key NULL_KEY.
    const_iterator end() const override;
    iterator end() override;
    // end() for a slot holding NaN and for keys past the slots; a slot
    // holding nullValue is found.
    const_iterator find(quint64 key) const override;
    iterator find(quint64 key) override;

protected:
    bool update_minmax() const override;
    std::vector<double> fenceValues() const override;
    bool holdsValue(float value) const override;

private:
    bool checkKey(quint64 key) const;

    std::vector<float> m_values;
};

} // namespace nquarex::model::attribute
