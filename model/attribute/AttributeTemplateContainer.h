#pragma once

#include "housekeeping/ErrorProtocol.h"
#include "model/inc/AttributeContainer.h"

#include <QHash>
#include <QMetaType>
#include <QVariant>

#include <memory>

namespace nquarex::model {

// The column of one value kind: a hash table from the 64-bit part key to one
// T, and one scratch value of the kind (Type) that attribute(key) const fills
// and hands out, so that reading a column makes no value objects. Copies
// share the table until either side writes.
//
// Iterators are handles over a replaceable implementation, so that a dense
// column can walk its own array behind the same handles. Iteration order is
// the table's own.
template<class T, class Type, int code>
class AttributeTemplateContainer : public AttributeContainer
{
public:
    using value_type = T;
    using Storage = QHash<quint64, T>;

    class iteratorAbsImpl
    {
    public:
        virtual ~iteratorAbsImpl() = default;
        virtual iteratorAbsImpl* cloneImpl() const = 0;
        virtual T& nodeValue() const = 0;
        virtual quint64 nodeKey() const = 0;
        virtual void increment() = 0;
        virtual bool sameNode(const iteratorAbsImpl& other) const = 0;
    };
    class const_iteratorAbsImpl
    {
    public:
        virtual ~const_iteratorAbsImpl() = default;
        virtual const_iteratorAbsImpl* cloneImpl() const = 0;
        virtual const T& nodeValue() const = 0;
        virtual quint64 nodeKey() const = 0;
        virtual void increment() = 0;
        virtual bool sameNode(const const_iteratorAbsImpl& other) const = 0;
    };

    class iteratorImpl : public iteratorAbsImpl
    {
    public:
        explicit iteratorImpl(typename Storage::iterator it)
            : m_it(it)
        {
        }
        iteratorAbsImpl* cloneImpl() const override { return new iteratorImpl(m_it); }
        T& nodeValue() const override { return m_it.value(); }
        quint64 nodeKey() const override { return m_it.key(); }
        void increment() override { ++m_it; }
        bool sameNode(const iteratorAbsImpl& other) const override
        {
            const auto* o = dynamic_cast<const iteratorImpl*>(&other);
            return o && o->m_it == m_it;
        }

    private:
        typename Storage::iterator m_it;
    };
    class const_iteratorImpl : public const_iteratorAbsImpl
    {
    public:
        explicit const_iteratorImpl(typename Storage::const_iterator it)
            : m_it(it)
        {
        }
        const_iteratorAbsImpl* cloneImpl() const override { return new const_iteratorImpl(m_it); }
        const T& nodeValue() const override { return m_it.value(); }
        quint64 nodeKey() const override { return m_it.key(); }
        void increment() override { ++m_it; }
        bool sameNode(const const_iteratorAbsImpl& other) const override
        {
            const auto* o = dynamic_cast<const const_iteratorImpl*>(&other);
            return o && o->m_it == m_it;
        }

    private:
        typename Storage::const_iterator m_it;
    };

    // A handle that owns its implementation; copies clone it.
    template<class Impl, class Ref>
    class Handle
    {
    public:
        explicit Handle(Impl* impl)
            : m_impl(impl)
        {
        }
        Handle(const Handle& other)
            : m_impl(other.m_impl ? other.m_impl->cloneImpl() : nullptr)
        {
        }
        Handle& operator=(const Handle& other)
        {
            if (this != &other)
                m_impl.reset(other.m_impl ? other.m_impl->cloneImpl() : nullptr);
            return *this;
        }
        Handle& operator++()
        {
            m_impl->increment();
            return *this;
        }
        Ref operator*() const { return m_impl->nodeValue(); }
        Ref value() const { return m_impl->nodeValue(); }
        quint64 key() const { return m_impl->nodeKey(); }
        bool operator==(const Handle& other) const { return m_impl->sameNode(*other.m_impl); }
        bool operator!=(const Handle& other) const { return !operator==(other); }

    private:
        std::unique_ptr<Impl> m_impl;
    };
    using iterator = Handle<iteratorAbsImpl, T&>;
    using const_iterator = Handle<const_iteratorAbsImpl, const T&>;

    explicit AttributeTemplateContainer(const QString& name = QString())
        : AttributeContainer(name, QVariant::Type(code))
    {
    }
    AttributeTemplateContainer(const AttributeTemplateContainer& other)
        : AttributeContainer(other)
        , m_storage(other.m_storage)
    {
    }

    bool empty() const override { return m_storage.isEmpty(); }
    int size() const override { return m_storage.size(); }
    // Leaves the dirty and stale marks as they are.
    void clear() override { m_storage.clear(); }
    bool attribute_defined(quint64 key) const override { return m_storage.contains(key); }
    bool clipValuesToQuartileFences() override { return false; }

    void attribute_erase(quint64 key) override
    {
        m_storage.remove(key);
        valuesChanged();
    }
    void reserveInContainer(int count) override { m_storage.reserve(count < 1 ? 1 : count); }

    virtual void base_value(quint64 key, const T& value)
    {
        m_storage.insert(key, value);
        valuesChanged();
    }
    // Logs the failed check "false" for a key without value and then
    // answers T's default.
    virtual const T& base_value(quint64 key) const
    {
        const auto it = m_storage.constFind(key);
        if (it == m_storage.constEnd()) {
            NQUAREX_CHECK_TEXT(false, "false");
            static const T none {};
            return none;
        }
        return it.value();
    }

    // The stored value in a QVariant of T's meta type; invalid without value.
    QVariant value(quint64 key) const override
    {
        const auto it = m_storage.constFind(key);
        return it == m_storage.constEnd() ? QVariant() : QVariant::fromValue(it.value());
    }
    using AttributeContainer::value;
    // Takes a QVariant of T's meta type as it is and converts any other; a
    // failed conversion stores T's default.
    void setValue(quint64 key, const QVariant& value) override { base_value(key, fromVariant(value)); }
    using AttributeContainer::setValue;

    virtual const_iterator begin() const
    {
        return const_iterator(new const_iteratorImpl(m_storage.constBegin()));
    }
    virtual iterator begin() { return iterator(new iteratorImpl(m_storage.begin())); }
    virtual const_iterator end() const { return const_iterator(new const_iteratorImpl(m_storage.constEnd())); }
    virtual iterator end() { return iterator(new iteratorImpl(m_storage.end())); }
    virtual const_iterator find(quint64 key) const
    {
        return const_iterator(new const_iteratorImpl(m_storage.constFind(key)));
    }
    virtual iterator find(quint64 key) { return iterator(new iteratorImpl(m_storage.find(key))); }

    static T fromVariant(const QVariant& value)
    {
        const int type = qMetaTypeId<T>();
        if (value.userType() == type)
            return value.value<T>();
        QVariant converted(value);
        if (converted.isValid() && converted.convert(type))
            return converted.value<T>();
        return T();
    }

protected:
    bool update_minmax() const override { return false; }

    Storage m_storage;
    mutable Type m_scratch;
};

} // namespace nquarex::model
