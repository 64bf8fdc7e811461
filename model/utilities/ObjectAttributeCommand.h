#pragma once

#include "housekeeping/AbstractCommand.h"
#include "housekeeping/DocumentId.h"
#include "model/inc/GeoId.h"

#include <QColor>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nquarex::model {
class Attribute;
class Model;
} // namespace nquarex::model

namespace nquarex::model::mdl_utilities {

class PropertyMemo;

// Sets one object attribute, named by its registry name, on one or more
// geos of a document's model, with undo. Each run memorises the attribute's
// state on every target first (a memo per geo), so that undo, and the
// rollback of a failed run, put back exactly what was there, removing the
// attribute again where the geo did not have it. Every run and every undo
// announces all targets, in one model message, as changed properties.
//
// The command never marks the document busy. Without a model for its
// document a run fails and changes nothing.
class ObjectAttributeCommand : public housekeeping::AbstractCommand
{
public:
    ~ObjectAttributeCommand() override;

    std::uint64_t size() const override { return m_targets.size(); }
    std::string attributeName() const { return m_attributeName; }
    std::vector<GeoId> targets() const { return m_targets; }

protected:
    ObjectAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName);
    ObjectAttributeCommand(
        const housekeeping::DocumentId& document, const std::string& attributeName, const GeoId& target);
    template<class Iterator>
    ObjectAttributeCommand(
        const housekeeping::DocumentId& document, const std::string& attributeName, Iterator first, Iterator last)
        : ObjectAttributeCommand(document, attributeName)
    {
        for (; first != last; ++first)
            m_targets.push_back(*first);
    }

    // "Edit " and the attribute's display name.
    static std::string create_name(const std::string& attributeName);
    // "Change attribute '<name>' to <value>", then the targets' names.
    void create_description(const std::string& valueText);

    void rollback() override;
    void remember() override;
    void do_command() override;
    void undo_command() override;
    void finished(bool success) override;
    virtual void done(const GeoId& id);
    virtual void memorize_geo(const GeoId& id) = 0;
    virtual void restore_geo(const GeoId& id) = 0;
    virtual void process_geo(const GeoId& id) = 0;

    // The shared steps of the kinds.
    void memorizeMemo(const GeoId& id);
    void restoreMemo(const GeoId& id);
    // Replaces the geo's object attribute by value; false when the model
    // does not hold the geo.
    bool setValue(const GeoId& id, const Attribute& value);

    std::vector<GeoId> m_targets;
    Model* m_model = nullptr;
    std::string m_attributeName;

private:
    void init();

    std::mutex m_mutex;
    std::deque<GeoId> m_done;
    std::map<GeoId, std::shared_ptr<PropertyMemo>> m_memos;
};

class ChangeObjectBooleanAttributeCommand : public ObjectAttributeCommand
{
public:
    ChangeObjectBooleanAttributeCommand(
        const housekeeping::DocumentId& document, const std::string& attributeName, const GeoId& target, bool value);
    template<class Iterator>
    ChangeObjectBooleanAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName,
        Iterator first, Iterator last, bool value)
        : ObjectAttributeCommand(document, attributeName, first, last)
        , m_value(value)
    {
        create_description(valueText());
    }

protected:
    void memorize_geo(const GeoId& id) override { memorizeMemo(id); }
    void restore_geo(const GeoId& id) override { restoreMemo(id); }
    void process_geo(const GeoId& id) override;

private:
    std::string valueText() const { return m_value ? "true" : "false"; }
    bool m_value;
};

class ChangeObjectColorAttributeCommand : public ObjectAttributeCommand
{
public:
    ChangeObjectColorAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName,
        const GeoId& target, const QColor& value);
    template<class Iterator>
    ChangeObjectColorAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName,
        Iterator first, Iterator last, const QColor& value)
        : ObjectAttributeCommand(document, attributeName, first, last)
        , m_value(value)
    {
        create_description(m_value.name().toStdString());
    }

protected:
    void memorize_geo(const GeoId& id) override { memorizeMemo(id); }
    void restore_geo(const GeoId& id) override { restoreMemo(id); }
    void process_geo(const GeoId& id) override;

private:
    QColor m_value;
};

// Consecutive edits of the same attribute on the same targets may merge
// into one undo step when built with stack set.
class ChangeObjectIntegerAttributeCommand : public ObjectAttributeCommand
{
public:
    ChangeObjectIntegerAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName,
        const GeoId& target, int value, bool stack);
    template<class Iterator>
    ChangeObjectIntegerAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName,
        Iterator first, Iterator last, int value, bool stack)
        : ObjectAttributeCommand(document, attributeName, first, last)
        , m_value(value)
    {
        m_stack_identical = stack;
        create_description(std::to_string(m_value));
    }

    int value() const { return m_value; }
    bool stackWith(std::shared_ptr<AbstractCommand> other) override;

protected:
    void memorize_geo(const GeoId& id) override { memorizeMemo(id); }
    void restore_geo(const GeoId& id) override { restoreMemo(id); }
    void process_geo(const GeoId& id) override;

private:
    int m_value;
};

class ChangeObjectPatternAttributeCommand : public ObjectAttributeCommand
{
public:
    ChangeObjectPatternAttributeCommand(
        const housekeeping::DocumentId& document, const std::string& attributeName, const GeoId& target, int pattern);
    template<class Iterator>
    ChangeObjectPatternAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName,
        Iterator first, Iterator last, int pattern)
        : ObjectAttributeCommand(document, attributeName, first, last)
        , m_value(pattern)
    {
        create_description("#" + std::to_string(m_value));
    }

protected:
    void memorize_geo(const GeoId& id) override { memorizeMemo(id); }
    void restore_geo(const GeoId& id) override { restoreMemo(id); }
    void process_geo(const GeoId& id) override;

private:
    int m_value;
};

// The value is stored as a 32-bit float, as real attributes hold it.
class ChangeObjectRealAttributeCommand : public ObjectAttributeCommand
{
public:
    ChangeObjectRealAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName,
        const GeoId& target, double value, bool stack);
    template<class Iterator>
    ChangeObjectRealAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName,
        Iterator first, Iterator last, double value, bool stack)
        : ObjectAttributeCommand(document, attributeName, first, last)
        , m_value(value)
    {
        m_stack_identical = stack;
        create_description(valueText(m_value));
    }

    double value() const { return m_value; }
    bool stackWith(std::shared_ptr<AbstractCommand> other) override;

protected:
    void memorize_geo(const GeoId& id) override { memorizeMemo(id); }
    void restore_geo(const GeoId& id) override { restoreMemo(id); }
    void process_geo(const GeoId& id) override;

private:
    static std::string valueText(double value);
    double m_value;
};

// Setting "Name" also empties the geo's surface name, so that the new name
// is the one shown; undo gives the surface name back with the name.
class ChangeObjectTextAttributeCommand : public ObjectAttributeCommand
{
public:
    // No target yet: changeGeoAttribute adds each geo with its own text.
    ChangeObjectTextAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName);
    ChangeObjectTextAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName,
        const GeoId& target, const std::string& value);
    template<class Iterator>
    ChangeObjectTextAttributeCommand(const housekeeping::DocumentId& document, const std::string& attributeName,
        Iterator first, Iterator last, const std::string& value)
        : ObjectAttributeCommand(document, attributeName, first, last)
        , m_value(value)
    {
        create_description("\"" + m_value + "\"");
    }

    // Adds the geo with its own text; a geo already added keeps its first.
    void changeGeoAttribute(const GeoId& id, const std::string& text);

protected:
    // A rename also remembers the surface name it empties, so that undo
    // gives both back.
    void memorize_geo(const GeoId& id) override;
    void restore_geo(const GeoId& id) override;
    void process_geo(const GeoId& id) override;

private:
    std::string m_value;
    std::map<GeoId, std::string> m_texts;
    std::map<GeoId, std::string> m_surfaceNames;
};

} // namespace nquarex::model::mdl_utilities
