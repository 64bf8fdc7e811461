#include "base/qt/tests/ItemModelTestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QMutex>
#include <QTest>

namespace item_test {

namespace {

QMutex g_lock;
QStringList g_failures;
QtMessageHandler g_previous = nullptr;
int g_checkers = 0;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QByteArray(context.category) == "qt.modeltest" && type != QtDebugMsg) {
        QMutexLocker locker(&g_lock);
        g_failures.append(message);
        return;
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

ModelChecker::ModelChecker(QAbstractItemModel* model)
{
    {
        QMutexLocker locker(&g_lock);
        if (g_checkers++ == 0) {
            g_failures.clear();
            g_previous = qInstallMessageHandler(collect);
        }
    }
    m_tester = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

ModelChecker::~ModelChecker()
{
    m_tester.reset();
    QMutexLocker locker(&g_lock);
    if (--g_checkers == 0)
        qInstallMessageHandler(g_previous);
}

QStringList ModelChecker::failures() const
{
    QMutexLocker locker(&g_lock);
    return g_failures;
}

void doubleClick(QWidget* widget, const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(widget, Qt::LeftButton, modifiers, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, pos);
    QMouseEvent event(QEvent::MouseButtonDblClick, pos, widget->mapToGlobal(pos), Qt::LeftButton,
        Qt::LeftButton, modifiers);
    QApplication::sendEvent(widget, &event);
    QTest::mouseRelease(widget, Qt::LeftButton, modifiers, pos);
}

QStringList rowTexts(const QAbstractItemModel* model, const QModelIndex& parent)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(parent); ++row)
        texts.append(model->index(row, 0, parent).data().toString());
    return texts;
}

} // namespace item_test
