#pragma once

#include "base/qt/coordinates/QCoordinatesSelectorImpl.h"
#include "base/qt/units/UnitRegistry.h"

#include "CoordinateSystemFixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace selector_test {

// Chooses the item as a user does, with one arrow key from its neighbour, so
// that the combo box reports exactly one choice (programmatic selection
// reports none).
inline void chooseItem(QComboBox* combo, const QString& text)
{
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << "no item " << text.toStdString();
    ASSERT_GT(combo->count(), 1);
    if (index > 0) {
        combo->setCurrentIndex(index - 1);
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        combo->setCurrentIndex(1);
        QTest::keyClick(combo, Qt::Key_Up);
    }
    ASSERT_EQ(combo->currentText(), text);
}

// Clicks a button where a user does: on its indicator at the left. A radio
// button or check box that its layout stretched reacts only to clicks on its
// indicator and text, not to its empty middle.
inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Types a whole new text into a spin box, as a user who selects its text first.
inline void typeInto(QSpinBox* spin, const QString& text)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
}

// Types a value into a line edit and finishes the edit.
inline void typeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// What a modal file dialog was opened with.
struct FileDialogSeen
{
    bool shown = false;
    QString caption;
    QString directory;
    QStringList filters;
};

// Answers the next modal file dialog: picks the path, or cancels for an
// empty one. The answer bypasses the dialog's own checks, so a path that
// does not exist or is a folder arrives as a user's typed name would. The
// caller owns the watching timer, so that it ends with the test step even
// when no dialog came.
inline std::unique_ptr<QTimer> answerFileDialog(const QString& path, FileDialogSeen* seen = nullptr)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QTimer* watcher = timer.get();
    QObject::connect(watcher, &QTimer::timeout, [watcher, path, seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        watcher->stop();
        if (seen) {
            seen->shown = true;
            seen->caption = dialog->windowTitle();
            seen->directory = dialog->directory().absolutePath();
            seen->filters = dialog->nameFilters();
        }
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        }
    });
    timer->start();
    return timer;
}

// What a modal message box said.
struct MessageSeen
{
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Closes the next modal message box with its OK button and reports it. The
// caller owns the watching timer, as with answerFileDialog.
inline std::unique_ptr<QTimer> answerMessageBox(MessageSeen* seen)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QTimer* watcher = timer.get();
    QObject::connect(watcher, &QTimer::timeout, [watcher, seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        watcher->stop();
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    timer->start();
    return timer;
}

// A shown selector bound to a unit registry of its own, under the quiet GDAL
// handler of the coordinate-system tests.
class SelectorTest : public coordinate_test::QuietGdal
{
protected:
    void SetUp() override
    {
        m_registry = std::make_unique<rkBase::UnitRegistry>();
        m_selector = std::make_unique<rkBase::QCoordinatesSelectorImpl>(nullptr, m_registry.get());
        m_selector->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_selector.get()));
    }

    void TearDown() override
    {
        m_selector.reset();
        m_registry.reset();
    }

    rkBase::QCoordinatesSelectorImpl& selector() { return *m_selector; }
    rkBase::UnitRegistry& registry() { return *m_registry; }

    // Whether the widget would be seen while the selector is shown.
    bool shown(const QWidget* widget) const { return widget->isVisibleTo(m_selector.get()); }

    std::unique_ptr<rkBase::UnitRegistry> m_registry;
    std::unique_ptr<rkBase::QCoordinatesSelectorImpl> m_selector;
};

} // namespace selector_test
