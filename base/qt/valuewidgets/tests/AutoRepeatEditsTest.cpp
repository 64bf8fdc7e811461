#include "base/qt/valuewidgets/LineEdit.h"
#include "base/qt/valuewidgets/PlainTextEdit.h"
#include "base/qt/valuewidgets/QAutoRepeatDoubleSpinBox.h"
#include "base/qt/valuewidgets/QAutoRepeatSpinBox.h"

#include "base/qt/tests/QtPrinters.h"

#include <QApplication>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Presses the up arrow of a spin box, holds it for a while and releases it.
// The platform style starts repeating after about half a second.
template<class SpinBox>
void holdUpArrow(SpinBox& box)
{
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.subControls = QStyle::SC_All;
    option.buttonSymbols = box.buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = box.hasFrame();
    const QRect up = box.style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, &box);
    QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, up.center());
    QTest::qWait(1300);
    QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, up.center());
}

TEST(QAutoRepeatSpinBox, HeldArrowStepsOnceUnlessRepeatIsAllowed)
{
    rkBase::QAutoRepeatSpinBox box;
    box.setRange(0, 1000);
    box.resize(120, 30);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_FALSE(box.allowAutoRepeat());

    holdUpArrow(box);
    EXPECT_EQ(box.value(), 1);

    box.setAllowAutoRepeat(true);
    holdUpArrow(box);
    EXPECT_GT(box.value(), 3);
}

TEST(QAutoRepeatDoubleSpinBox, HeldArrowStepsOnceUnlessRepeatIsAllowed)
{
    rkBase::QAutoRepeatDoubleSpinBox box;
    box.setRange(0, 1000);
    box.resize(120, 30);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

    holdUpArrow(box);
    EXPECT_DOUBLE_EQ(box.value(), 1.0);

    box.setAllowAutoRepeat(true);
    holdUpArrow(box);
    EXPECT_GT(box.value(), 3.0);
}

TEST(QAutoRepeatSpinBox, EverySetterCallIsAnnounced)
{
    rkBase::QAutoRepeatSpinBox box;
    QSignalSpy spy(&box, &rkBase::QAutoRepeatSpinBox::allowAutoRepeatChanged);
    box.setAllowAutoRepeat(false);
    box.setAllowAutoRepeat(false);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FALSE(spy.at(1).at(0).toBool());
    EXPECT_FALSE(box.property("allowAutoRepeat").toBool());
    box.setProperty("allowAutoRepeat", true);
    EXPECT_TRUE(box.allowAutoRepeat());
}

// A window with the edit under test and a second field to move the focus to.
template<class Edit>
class FocusWindow
{
public:
    template<class... Args>
    explicit FocusWindow(Args&&... args)
        : edit(new Edit(std::forward<Args>(args)...))
        , other(new QLineEdit)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.resize(300, 200);
        window.show();
        QApplication::setActiveWindow(&window);
        shown = QTest::qWaitForWindowActive(&window);
        // The window gives its first field the focus; start from the other one.
        other->setFocus();
    }

    QWidget window;
    Edit* edit;
    QLineEdit* other;
    bool shown = false;
};

TEST(LineEdit, HintStandsInTheFieldWhileUnfocused)
{
    FocusWindow<rkBase::LineEdit> w;
    ASSERT_TRUE(w.shown);
    rkBase::LineEdit& edit = *w.edit;
    edit.SetHint(QStringLiteral("Search"));
    EXPECT_EQ(edit.text(), QStringLiteral("Search"));

    edit.setFocus();
    EXPECT_TRUE(edit.text().isEmpty());
    EXPECT_FALSE(edit.is_modified());
    QTest::keyClicks(&edit, QStringLiteral("abc"));

    QString textAtFocusOut;
    QObject::connect(&edit, &rkBase::LineEdit::FocusOut, [&] { textAtFocusOut = edit.text(); });
    w.other->setFocus();
    EXPECT_EQ(textAtFocusOut, QStringLiteral("abc"));
    EXPECT_EQ(edit.text(), QStringLiteral("Search"));
    EXPECT_TRUE(edit.is_modified());
}

TEST(LineEdit, HintSetWhileFocusedAppearsAtTheNextFocusLoss)
{
    FocusWindow<rkBase::LineEdit> w;
    ASSERT_TRUE(w.shown);
    rkBase::LineEdit& edit = *w.edit;
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("typed"));
    edit.SetHint(QStringLiteral("Name"));
    EXPECT_EQ(edit.text(), QStringLiteral("typed"));
    w.other->setFocus();
    EXPECT_EQ(edit.text(), QStringLiteral("Name"));

    // An empty but not null hint empties the field on every focus loss.
    edit.SetHint(QStringLiteral(""));
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("xyz"));
    w.other->setFocus();
    EXPECT_TRUE(edit.text().isEmpty());
}

TEST(LineEdit, WithoutHintTheTextStays)
{
    FocusWindow<rkBase::LineEdit> w(QStringLiteral("kept"), nullptr);
    ASSERT_TRUE(w.shown);
    w.edit->setFocus();
    EXPECT_EQ(w.edit->text(), QStringLiteral("kept"));
    w.other->setFocus();
    EXPECT_EQ(w.edit->text(), QStringLiteral("kept"));
}

TEST(LineEdit, ReturnGivesUpTheFocusOnlyWhenAsked)
{
    FocusWindow<rkBase::LineEdit> w;
    ASSERT_TRUE(w.shown);
    rkBase::LineEdit& edit = *w.edit;
    QSignalSpy focusOut(&edit, &rkBase::LineEdit::FocusOut);

    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_EQ(focusOut.count(), 0);

    edit.set_clear_focus_when_return_pressed(true);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_FALSE(edit.hasFocus());
    EXPECT_EQ(focusOut.count(), 1);
}

TEST(PlainTextEdit, AutoHeightFollowsTheText)
{
    FocusWindow<rkBase::PlainTextEdit> w(rkBase::PlainTextEdit::AutoHeight, nullptr);
    ASSERT_TRUE(w.shown);
    rkBase::PlainTextEdit& edit = *w.edit;
    EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(edit.tabChangesFocus());

    const QFontMetrics fm(edit.font());
    const int empty = edit.height();
    // Three lines of text and the 6-pixel margin.
    EXPECT_NEAR(empty - 6, 3 * fm.lineSpacing(), fm.lineSpacing() / 2 + 1);

    edit.setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    const int six = edit.height();
    EXPECT_NEAR(six - 6, 6 * fm.lineSpacing(), fm.lineSpacing() / 2 + 1);
    edit.appendPlainText(QStringLiteral("7"));
    EXPECT_GT(edit.height(), six);

    edit.setPlainText(QString());
    EXPECT_EQ(edit.height(), empty);

    // Back in the normal mode the height no longer follows the text.
    edit.set_mode(rkBase::PlainTextEdit::Normal);
    edit.setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
    EXPECT_EQ(edit.height(), empty);
}

TEST(PlainTextEdit, FocusSelectsAllAndArrowsLeaveTheSelection)
{
    FocusWindow<rkBase::PlainTextEdit> w;
    ASSERT_TRUE(w.shown);
    rkBase::PlainTextEdit& edit = *w.edit;
    const int cursorWidth = QPlainTextEdit().cursorWidth();
    ASSERT_GT(cursorWidth, 0);
    edit.setPlainText(QStringLiteral("abcd"));

    edit.setFocus();
    EXPECT_EQ(edit.textCursor().selectedText(), QStringLiteral("abcd"));
    EXPECT_EQ(edit.cursorWidth(), 0);

    QTest::keyClick(&edit, Qt::Key_Right);
    EXPECT_FALSE(edit.textCursor().hasSelection());
    EXPECT_EQ(edit.textCursor().position(), 4);
    EXPECT_EQ(edit.cursorWidth(), cursorWidth);

    // Up from a whole selection goes to the start, where a plain editor would
    // stay on its only line.
    w.other->setFocus();
    EXPECT_FALSE(edit.textCursor().hasSelection());
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.textCursor().position(), 0);

    // A mouse press clears the selection and shows the cursor again.
    w.other->setFocus();
    edit.setFocus();
    ASSERT_TRUE(edit.textCursor().hasSelection());
    QTest::mouseClick(edit.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(edit.textCursor().hasSelection());
    EXPECT_EQ(edit.cursorWidth(), cursorWidth);
}

TEST(PlainTextEdit, SeveralParagraphsNeverCountAsAllSelected)
{
    FocusWindow<rkBase::PlainTextEdit> w;
    ASSERT_TRUE(w.shown);
    rkBase::PlainTextEdit& edit = *w.edit;
    edit.setPlainText(QStringLiteral("ab\ncd"));
    edit.setFocus();
    // As in a plain editor, Up from the end of the second line goes to the
    // same column of the first.
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.textCursor().position(), 2);
}

TEST(PlainTextEdit, ReturnLeavesTheEditorWhenAsked)
{
    FocusWindow<rkBase::PlainTextEdit> w;
    ASSERT_TRUE(w.shown);
    rkBase::PlainTextEdit& edit = *w.edit;
    QSignalSpy focusOut(&edit, &rkBase::PlainTextEdit::FocusOut);
    edit.set_clear_focus_when_return_pressed(true);
    edit.setFocus();
    QTest::keyClicks(&edit, QStringLiteral("x"));
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_FALSE(edit.hasFocus());
    EXPECT_EQ(focusOut.count(), 1);
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_Enter);
    EXPECT_FALSE(edit.hasFocus());
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("x"));
    EXPECT_TRUE(edit.is_modified());
}

} // namespace
