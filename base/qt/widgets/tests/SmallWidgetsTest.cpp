// The small widgets: undo/redo/reset buttons in both modes, the object
// properties form, the simple text editor's saving and actions, and the
// expandable tool bar's overflow into its pop-up bar.

#include "base/qt/tests/PanelTestHelpers.h"

#include "base/qt/widgets/QObjectPropertiesWidget.h"
#include "base/qt/widgets/QResetChangesWidget.h"
#include "base/qt/widgets/QSimpleTextEditor.h"
#include "base/qt/widgets/QToolbarExpandable.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace rkBase;

namespace {

struct ButtonStates
{
    bool reset;
    bool undo;
    bool redo;
};

ButtonStates states(const QResetChangesWidget& widget)
{
    return {widget.resetChangesPushButton()->isEnabled(), widget.undoPushButton()->isEnabled(),
        widget.redoPushButton()->isEnabled()};
}

#define EXPECT_BUTTONS(widget, r, u, d)                                                                      \
    do {                                                                                                     \
        const ButtonStates s = states(widget);                                                               \
        EXPECT_EQ(s.reset, r);                                                                               \
        EXPECT_EQ(s.undo, u);                                                                                \
        EXPECT_EQ(s.redo, d);                                                                                \
    } while (false)

TEST(ResetChangesWidget, StartsWithItsFormAndEveryButtonDisabled)
{
    QResetChangesWidget widget;
    EXPECT_EQ(widget.objectName(), QStringLiteral("QResetChangesWidget"));
    EXPECT_EQ(widget.resetChangesPushButton()->text(), QStringLiteral("Reset All Changes"));
    EXPECT_EQ(widget.undoPushButton()->toolTip(), QStringLiteral("Undo"));
    EXPECT_TRUE(widget.undoPushButton()->text().isEmpty());
    EXPECT_TRUE(widget.enableButtonsExternally());
    EXPECT_BUTTONS(widget, false, false, false);
    widget.setShowResetAllChangesButton(false);
    EXPECT_FALSE(widget.showResetAllChangesButton());
}

TEST(ResetChangesWidget, CountingModeFollowsUndoAndRedoSteps)
{
    QResetChangesWidget widget;
    widget.setEnableButtonsExternally(false);
    QSignalSpy undone(&widget, &QResetChangesWidget::undoPressed);
    QSignalSpy reset(&widget, &QResetChangesWidget::resetChangesPressed);
    for (int i = 0; i < 3; ++i)
        widget.addOneUndo();
    QTest::mouseClick(widget.undoPushButton(), Qt::LeftButton);
    QTest::mouseClick(widget.undoPushButton(), Qt::LeftButton);
    EXPECT_EQ(widget.undoCount(), 1u);
    EXPECT_EQ(widget.redoCount(), 2u);
    EXPECT_EQ(undone.count(), 2);
    EXPECT_BUTTONS(widget, true, true, true);

    QTest::mouseClick(widget.resetChangesPushButton(), Qt::LeftButton);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_FALSE(widget.isUndoPossible() || widget.isRedoPossible());
    EXPECT_BUTTONS(widget, false, false, false);
}

TEST(ResetChangesWidget, CountingModeWithNothingToUndoEmitsNothing)
{
    QResetChangesWidget widget;
    widget.setEnableButtonsExternally(false);
    QSignalSpy undone(&widget, &QResetChangesWidget::undoPressed);
    QSignalSpy redone(&widget, &QResetChangesWidget::redoPressed);
    QMetaObject::invokeMethod(&widget, "onUndoPressed");
    QMetaObject::invokeMethod(&widget, "onRedoPressed");
    EXPECT_EQ(undone.count() + redone.count(), 0);
    widget.addOneUndo();
    QMetaObject::invokeMethod(&widget, "onUndoPressed");
    QMetaObject::invokeMethod(&widget, "onRedoPressed");
    EXPECT_EQ(undone.count(), 1);
    EXPECT_EQ(redone.count(), 1);
    EXPECT_EQ(widget.undoCount(), 1u);
}

TEST(ResetChangesWidget, ExternalModeLeavesTheButtonsToTheOwner)
{
    QResetChangesWidget widget;
    widget.addOneUndo();
    EXPECT_EQ(widget.undoCount(), 0u);
    EXPECT_BUTTONS(widget, false, false, false);
    widget.enableUndoButton(true);
    EXPECT_BUTTONS(widget, true, true, false);
    widget.enableRedoButton(true);
    widget.resetChanges(false);
    EXPECT_BUTTONS(widget, true, true, true);
    widget.resetChanges(true);
    EXPECT_BUTTONS(widget, false, false, false);

    QSignalSpy undone(&widget, &QResetChangesWidget::undoPressed);
    widget.enableUndoButton(true);
    QTest::mouseClick(widget.undoPushButton(), Qt::LeftButton);
    EXPECT_EQ(undone.count(), 1);
    EXPECT_BUTTONS(widget, true, true, false);
}

TEST(ObjectPropertiesWidget, HasItsTwoTabsAndFitsTheSizeTable)
{
    QObjectPropertiesWidget widget;
    EXPECT_EQ(widget.tabWidget()->count(), 2);
    EXPECT_EQ(widget.tabWidget()->tabText(0), QStringLiteral("Details"));
    EXPECT_EQ(widget.tabWidget()->tabText(1), QStringLiteral("Attributes"));
    EXPECT_EQ(widget.tabWidget()->currentIndex(), 0);
    EXPECT_EQ(widget.sizeTableView()->objectName(), QStringLiteral("m_qSizeTableView"));
    EXPECT_EQ(widget.invalidBBFrame()->objectName(), QStringLiteral("m_qInvalidBBFrame"));
    EXPECT_EQ(widget.newAtt_comboBox()->minimumWidth(), 150);
    EXPECT_NE(widget.findChild<QPushButton*>(QStringLiteral("manager_pushButton")), nullptr);

    QStandardItemModel sizes(3, 2);
    sizes.setItem(0, 0, new QStandardItem(QStringLiteral("a rather long label for the width")));
    widget.sizeTableView()->setModel(&sizes);
    const QSize hint = widget.sizeHint();
    EXPECT_EQ(hint.width(), widget.sizeTableView()->horizontalHeader()->length() + 260);
    EXPECT_EQ(hint.height(), widget.sizeTableView()->verticalHeader()->length() + 100);

    const QSize before = widget.minimumSize();
    widget.setMinimumSize(QSize(900, 900));
    EXPECT_EQ(widget.minimumSize(), before);
}

// A text editor whose save dialog answers a given name and whose error box is
// counted.
class TestEditor : public QSimpleTextEditor
{
public:
    QString answer;
    QString askedWith;
    int errors = 0;

protected:
    QString askSaveFileName(const QString& start) override
    {
        askedWith = start;
        return answer;
    }
    void reportSaveError() override { ++errors; }
};

class TextEditor : public ::testing::Test
{
protected:
    void SetUp() override { panel_test::clearSettingsGroup(QStringLiteral("QSimpleTextEditor")); }
    void TearDown() override { panel_test::clearSettingsGroup(QStringLiteral("QSimpleTextEditor")); }
    QByteArray read(const QString& name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir folder;
};

TEST_F(TextEditor, SavesWithTxtAddedAndRemembersTheName)
{
    TestEditor editor;
    editor.setText(QStringLiteral("Journal line"));
    editor.answer = folder.filePath("journal");
    editor.saveJournal();
    EXPECT_EQ(read("journal.txt"), QByteArray("Journal line"));
    EXPECT_TRUE(editor.askedWith.endsWith(QLatin1Char('/')));

    editor.answer = folder.filePath("notes.log");
    editor.saveJournal();
    EXPECT_EQ(read("notes.log"), QByteArray("Journal line"));
    editor.saveJournal();
    EXPECT_EQ(editor.askedWith, folder.filePath("notes.log"));
    EXPECT_EQ(editor.errors, 0);
}

TEST_F(TextEditor, WritesLatinOneWithOtherCharactersReplaced)
{
    TestEditor editor;
    editor.setText(QStringLiteral("Dip 45\u00B0 \u2192 N"));
    editor.answer = folder.filePath("dip.txt");
    editor.saveJournal();
    EXPECT_EQ(read("dip.txt"), QByteArray("Dip 45\xB0 ? N"));
}

TEST_F(TextEditor, AnUnwritablePlaceShowsTheErrorAndStillRemembersTheName)
{
    TestEditor editor;
    editor.setText(QStringLiteral("x"));
    editor.answer = folder.filePath("missing/folder/out.txt");
    editor.saveJournal();
    EXPECT_EQ(editor.errors, 1);
    QSettings settings;
    EXPECT_EQ(settings.value("QSimpleTextEditor/text_file").toString(), editor.answer);

    editor.answer.clear(); // cancelled: nothing happens
    editor.saveJournal();
    EXPECT_EQ(editor.errors, 1);
}

TEST_F(TextEditor, ActionsFollowTheTextAndTheClipboard)
{
    QSimpleTextEditor editor;
    EXPECT_EQ(editor.objectName(), QStringLiteral("QSimpleTextEditor"));
    EXPECT_EQ(editor.action("actionSave")->text(), QStringLiteral("Save Text As..."));
    EXPECT_EQ(editor.action("actionSave")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_FALSE(editor.action("actionReload")->isEnabled());
    EXPECT_EQ(editor.textBrowser()->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_EQ(editor.textBrowser()->actions().size(), 9);

    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    EXPECT_TRUE(editor.action("actionPaste")->isEnabled());
    QApplication::clipboard()->clear();
    EXPECT_FALSE(editor.action("actionPaste")->isEnabled());

    editor.setText(QStringLiteral("abc"));
    editor.textBrowser()->selectAll();
    EXPECT_TRUE(editor.action("actionCopy")->isEnabled());
    EXPECT_TRUE(editor.action("actionCut")->isEnabled());
    editor.textBrowser()->insertPlainText(QStringLiteral("x"));
    EXPECT_TRUE(editor.action("actionUndo")->isEnabled());

    const QString path = folder.filePath("report.txt");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Report text");
    }
    editor.setUrl(path);
    EXPECT_TRUE(editor.action("actionReload")->isEnabled());
    EXPECT_EQ(editor.text(), QStringLiteral("Report text"));
    EXPECT_TRUE(editor.url().endsWith(QStringLiteral("report.txt")));
}

TEST_F(TextEditor, RichTextAndClosing)
{
    QSimpleTextEditor editor;
    EXPECT_FALSE(editor.acceptRichText());
    EXPECT_EQ(editor.styleSheet(), QStringLiteral("QTextEdit{font-family:courier}"));
    editor.setAcceptRichText(true);
    EXPECT_TRUE(editor.styleSheet().isEmpty());
    editor.append(QStringLiteral("one"));
    editor.append(QStringLiteral("two"));
    EXPECT_EQ(editor.text(), QStringLiteral("one\ntwo"));
    editor.show();
    QSignalSpy closing(&editor, &QSimpleTextEditor::onClose_Signal);
    editor.action("actionClose")->trigger();
    EXPECT_EQ(closing.count(), 1);
    EXPECT_FALSE(editor.isVisible());
}

class ToolbarExpandable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* layout = new QHBoxLayout(&bar);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        for (int i = 1; i <= 5; ++i) {
            auto* button = new QToolButton(&bar);
            button->setObjectName(QStringLiteral("b%1").arg(i));
            button->setFixedSize(40, 24);
            layout->addWidget(button);
            buttons.append(button);
        }
        expand = new QToolButton(&bar);
        expand->setCheckable(true);
        expand->setFixedWidth(20);
        layout->addWidget(expand);
        layout->addSpacerItem(new QSpacerItem(4, 4, QSizePolicy::Fixed, QSizePolicy::Fixed));
        bar.setFixedHeight(30);
        bar.init(expand);
        // Inside a window, as tool bars are, the bar can be narrower than its buttons.
        window.resize(500, 100);
        bar.resize(400, 30);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QStringList names(QWidget* holder) const
    {
        QStringList list;
        for (int i = 0; i < holder->layout()->count(); ++i)
            if (QWidget* widget = holder->layout()->itemAt(i)->widget(); widget && widget != expand)
                list.append(widget->objectName());
        return list;
    }

    QWidget window;
    QToolbarExpandable bar {&window};
    QList<QToolButton*> buttons;
    QToolButton* expand = nullptr;
};

TEST_F(ToolbarExpandable, NarrowingHandsTheRightmostButtonsToThePopupAndWideningBringsThemBack)
{
    EXPECT_EQ(expand->height(), 28);
    // Five buttons of 40 with spacing 2, the expand button's spacing and the
    // trailing item need 218 pixels; at 150 two buttons no longer fit.
    bar.resize(150, 30);
    EXPECT_EQ(names(&bar), (QStringList {"b1", "b2", "b3"}));
    EXPECT_EQ(names(bar.popupToolbar()), (QStringList {"b4", "b5"}));
    EXPECT_FALSE(expand->isHidden());
    EXPECT_TRUE(expand->isEnabled());
    EXPECT_EQ(bar.popupToolbar()->width(), 2 * (40 + 2));

    bar.showPopupToolbar(true);
    EXPECT_TRUE(bar.popupToolbar()->isVisible());
    // Just below the bar and right-aligned with it; the window system may
    // add a frame margin of a few pixels.
    const QPoint expected = bar.mapToGlobal(QPoint(150 - bar.popupToolbar()->width(), 30));
    EXPECT_LE((bar.popupToolbar()->pos() - expected).manhattanLength(), 4);
    bar.showPopupToolbar(false);
    EXPECT_FALSE(bar.popupToolbar()->isVisible());

    bar.resize(400, 30);
    EXPECT_EQ(names(&bar), (QStringList {"b1", "b2", "b3", "b4", "b5"}));
    EXPECT_TRUE(names(bar.popupToolbar()).isEmpty());
    EXPECT_TRUE(expand->isHidden());
    for (QToolButton* button : buttons)
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
}

TEST_F(ToolbarExpandable, AHiddenButtonTakesNoRoom)
{
    buttons[1]->hide();
    // Without b2 the bar needs 176 pixels: at 150 only b5 leaves.
    bar.resize(150, 30);
    EXPECT_EQ(names(bar.popupToolbar()), (QStringList {"b5"}));
    EXPECT_TRUE(buttons[1]->isHidden());
}

TEST_F(ToolbarExpandable, HidingThePopupUnchecksTheExpandButton)
{
    bar.resize(150, 30);
    expand->setChecked(true);
    QCursor::setPos(bar.mapToGlobal(QPoint(0, 200)));
    bar.showPopupToolbar(true);
    bar.popupToolbar()->hide();
    EXPECT_FALSE(expand->isChecked());
}

} // namespace
