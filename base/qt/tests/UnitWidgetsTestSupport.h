#pragma once

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/LengthUnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace unitWidgetsTest {

// A registry whose tests mark properties as default or in use, as the model's
// registry does.
class TestRegistry : public rkBase::UnitRegistry
{
public:
    void addDefaultProperty(const std::string& name) { m_defaultPropertyKeys.insert(lowerName(name)); }
    void markUsed(int index) { m_used.insert(index); }
    bool is_property_used(int index) const override { return m_used.count(index) != 0; }
    using rkBase::UnitRegistry::is_property_used;

    // An editable property (usage bit 8) that follows its category's unit and precision.
    int addProperty(const std::string& name, const std::string& type, const std::string& category = {},
        std::uint32_t usage = 256, const QColor& color = QColor(), int precision = -1, int unit = -1)
    {
        insert_property(name, type, usage, color, category, precision, unit);
        return property_index(name);
    }

    rkBase::DisplayUnitManager& display() { return *displayUnitManager(); }

    // A length category of the user's own, shown under `displayName`.
    void addCategory(const std::string& key, const QString& displayName)
    {
        auto manager = std::make_shared<rkBase::LengthUnitManager>(key, displayUnitManager());
        manager->setCategoryDisplayName(displayName);
        m_categories[key] = manager;
    }

private:
    std::set<int> m_used;
};

// Runs Qt's consistency checks on an item model for as long as it lives and
// collects what they report, so that a test can expect them to be silent.
class ModelChecks
{
public:
    explicit ModelChecks(QAbstractItemModel* model)
    {
        s_reports = &m_reports;
        s_previous = qInstallMessageHandler(&ModelChecks::collect);
        m_tester = std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~ModelChecks()
    {
        m_tester.reset();
        qInstallMessageHandler(s_previous);
        s_reports = nullptr;
    }
    const QStringList& reports() const { return m_reports; }

private:
    static void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (s_reports != nullptr && (type == QtWarningMsg || type == QtCriticalMsg)
            && context.category != nullptr
            && QString(context.category).startsWith(QLatin1String("qt.modeltest")))
            s_reports->append(message);
        else if (s_previous != nullptr)
            s_previous(type, context, message);
    }

    static inline QStringList* s_reports = nullptr;
    static inline QtMessageHandler s_previous = nullptr;
    QStringList m_reports;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

// Acts on every modal dialog of class Dialog that shows while the watcher
// lives: a modal dialog runs its own event loop, so the action comes from a
// timer. Counts the dialogs it acted on.
template<class Dialog>
class WhenModal
{
public:
    explicit WhenModal(std::function<void(Dialog*)> act)
        : m_act(std::move(act))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible() || dialog == m_last)
                return;
            m_last = dialog;
            ++m_count;
            m_act(dialog);
        });
        m_timer.start();
    }
    int count() const { return m_count; }

private:
    std::function<void(Dialog*)> m_act;
    QTimer m_timer;
    QPointer<Dialog> m_last;
    int m_count = 0;
};

} // namespace unitWidgetsTest
