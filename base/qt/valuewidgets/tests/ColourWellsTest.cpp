#include "base/qt/valuewidgets/QRKClickableLineEdit.h"
#include "base/qt/valuewidgets/QRKColorButton.h"
#include "base/qt/valuewidgets/QRKColorSelectorWidget.h"
#include "base/qt/valuewidgets/QRkColorWell.h"

#include "base/qt/tests/ColourDialogAnswer.h"
#include "base/qt/tests/QtPrinters.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDrag>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// The colour painted in the middle of a cell.
QColor cellColour(QRkWellArray& wells, int row, int col)
{
    const QImage picture = wells.grab().toImage();
    return QColor(picture.pixel(wells.cellGeometry(row, col).center()));
}

QAction* paletteAction(QRkColorWell& wells, const QString& text)
{
    for (QAction* action : wells.findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

TEST(QRkColorWell, BuiltInPalettesFillTheGridColumnByColumn)
{
    const std::vector<unsigned int> basic = QRkColorWell::initRGB();
    ASSERT_EQ(basic.size(), 14u);
    EXPECT_EQ(basic[5], qRgb(0xff, 0x99, 0x34));
    const std::vector<unsigned int> chart = QRkColorWell::initRGB2();
    ASSERT_EQ(chart.size(), 30u);
    // Index row + 3 x column: row 1 of column 3 and row 2 of column 9.
    EXPECT_EQ(chart[1 + 3 * 3], qRgb(0x71, 0xcf, 0xec));
    EXPECT_EQ(chart[2 + 3 * 9], qRgb(0xd8, 0x0e, 0x8c));

    QRkColorWell wells(nullptr);
    QAction* action = paletteAction(wells, QStringLiteral("Basic Colour Palette"));
    ASSERT_NE(action, nullptr);
    action->trigger();
    EXPECT_EQ(wells.numRows(), 2);
    EXPECT_EQ(wells.numCols(), 7);
    EXPECT_EQ(wells.size(), QSize(7 * 28, 2 * 24));
    EXPECT_EQ(cellColour(wells, 0, 0), QColor(Qt::black));
    EXPECT_EQ(cellColour(wells, 1, 0), QColor(0x7f, 0x7f, 0x7f));
    EXPECT_EQ(cellColour(wells, 0, 1), QColor(Qt::white));
    EXPECT_EQ(cellColour(wells, 1, 6), QColor(0xff, 0x00, 0xff));

    paletteAction(wells, QStringLiteral("International Stratigraphic Chart(Default)"))->trigger();
    EXPECT_EQ(wells.numRows(), 3);
    EXPECT_EQ(wells.numCols(), 10);
    EXPECT_EQ(cellColour(wells, 2, 0), QColor(0xff, 0xf1, 0x00));
}

TEST(QRkColorWell, WellsWithoutValuesPaintAndReportBlack)
{
    // A well made before the stratigraphic palette was ever filled takes it
    // empty.
    const std::vector<unsigned int> kept = QRkColorWell::m_stdrgb2;
    QRkColorWell::m_stdrgb2.clear();
    QRkColorWell wells(nullptr);
    QRkColorWell::m_stdrgb2 = kept;
    EXPECT_TRUE(wells.values().empty());
    wells.resize(wells.gridSize());
    EXPECT_EQ(cellColour(wells, 2, 9), QColor(Qt::black));

    QSignalSpy colours(&wells, qOverload<const QColor&>(&QRkColorWell::selected));
    wells.setSelected(1, 4);
    ASSERT_EQ(colours.count(), 1);
    EXPECT_EQ(colours.at(0).at(0).value<QColor>(), QColor(Qt::black));

    // With 30 values on a 5 x 10 grid, columns 6 to 9 are past the values.
    wells.setup(5, 10, QRkColorWell::initRGB2());
    EXPECT_EQ(cellColour(wells, 4, 5), QColor(0xd8, 0x0e, 0x8c));
    EXPECT_EQ(cellColour(wells, 0, 6), QColor(Qt::black));
    EXPECT_EQ(cellColour(wells, 4, 9), QColor(Qt::black));
}

TEST(QRkColorWell, SelectionReportsCellAndColour)
{
    QRkColorWell wells(nullptr, 2, 7, QRkColorWell::initRGB());
    QSignalSpy cells(&wells, qOverload<int, int>(&QRkWellArray::selected));
    QSignalSpy colours(&wells, qOverload<const QColor&>(&QRkColorWell::selected));

    wells.setSelected(1, 2);
    EXPECT_EQ(wells.selectedRow(), 1);
    EXPECT_EQ(wells.selectedColumn(), 2);
    ASSERT_EQ(colours.count(), 1);
    EXPECT_EQ(colours.at(0).at(0).value<QColor>(), QColor(0xff, 0x99, 0x34));

    // A negative row or column clears the selection silently.
    wells.setSelected(-3, 2);
    EXPECT_EQ(wells.selectedRow(), -1);
    EXPECT_EQ(wells.selectedColumn(), -1);
    EXPECT_EQ(cells.count(), 1);
    EXPECT_EQ(colours.count(), 1);
}

TEST(QRkColorWell, KeyboardMovesWithinTheGridAndSelects)
{
    QDialog dialog;
    auto* wells = new QRkColorWell(&dialog, 2, 7, QRkColorWell::initRGB());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(wells);
    layout->addWidget(buttons);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    wells->setFocus();

    QSignalSpy cells(wells, qOverload<int, int>(&QRkWellArray::selected));
    QTest::keyClick(wells, Qt::Key_Left); // stays in the first column
    QTest::keyClick(wells, Qt::Key_Up); // stays in the first row
    QTest::keyClick(wells, Qt::Key_Right);
    QTest::keyClick(wells, Qt::Key_Down);
    QTest::keyClick(wells, Qt::Key_Down); // stays in the last row
    QTest::keyClick(wells, Qt::Key_Space);
    ASSERT_EQ(cells.count(), 1);
    EXPECT_EQ(cells.at(0).at(0).toInt(), 1);
    EXPECT_EQ(cells.at(0).at(1).toInt(), 1);

    // Return selects and still reaches the dialog's default button.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::keyClick(wells, Qt::Key_Right);
    QTest::keyClick(wells, Qt::Key_Return);
    ASSERT_EQ(cells.count(), 2);
    EXPECT_EQ(cells.at(1).at(1).toInt(), 2);
    EXPECT_EQ(accepted.count(), 1);
}

TEST(QRkColorWell, ClickSelectsTheCellUnderThePointer)
{
    QRkColorWell wells(nullptr, 2, 7, QRkColorWell::initRGB());
    wells.resize(wells.gridSize());
    QSignalSpy colours(&wells, qOverload<const QColor&>(&QRkColorWell::selected));
    QTest::mouseClick(&wells, Qt::LeftButton, Qt::NoModifier, wells.cellGeometry(0, 3).center());
    ASSERT_EQ(colours.count(), 1);
    EXPECT_EQ(colours.at(0).at(0).value<QColor>(), QColor(Qt::yellow));
}

// Drags colour data onto the widget and drops it there. The application
// delivers a drop to the widget that accepted the drag's entry.
void sendDrop(QWidget& target, const QPoint& at, const QColor& colour)
{
    QMimeData data;
    data.setColorData(colour);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
}

TEST(QRkColorWell, DroppedColoursAreStoredOpaque)
{
    QRkColorWell wells(nullptr, 2, 7, QRkColorWell::initRGB());
    EXPECT_TRUE(wells.acceptDrops());
    sendDrop(wells, wells.cellGeometry(1, 2).center(), QColor(10, 20, 30, 100));
    EXPECT_EQ(wells.values()[1 + 2 * 2], qRgb(10, 20, 30));

    // A drop past the values changes nothing.
    wells.setup(2, 10, QRkColorWell::initRGB());
    sendDrop(wells, wells.cellGeometry(1, 9).center(), QColor(Qt::red));
    EXPECT_EQ(wells.values().size(), 14u);

    // Data without a colour is refused.
    QMimeData text;
    text.setText(QStringLiteral("red"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&wells, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST(QRkColorWell, DoubleClickRecoloursThroughTheDialogKeepingAlpha)
{
    QRkColorWell wells(nullptr, 2, 7, QRkColorWell::initRGB());
    wells.resize(wells.gridSize());
    QColorDialog::setCustomColor(0, QColor(1, 2, 3));

    QColor opened;
    answerColourDialog(QColor(200, 100, 50, 128), &opened);
    QTest::mouseDClick(&wells, Qt::LeftButton, Qt::NoModifier, wells.cellGeometry(0, 2).center());
    EXPECT_EQ(opened, QColor(Qt::red));
    EXPECT_EQ(wells.values()[2 * 2], qRgba(200, 100, 50, 128));
    // The user's custom colours are back once the dialog has closed.
    EXPECT_EQ(QColorDialog::customColor(0), QColor(1, 2, 3));

    answerColourDialog(QColor());
    QTest::mouseDClick(&wells, Qt::LeftButton, Qt::NoModifier, wells.cellGeometry(0, 2).center());
    EXPECT_EQ(wells.values()[2 * 2], qRgba(200, 100, 50, 128));
}

TEST(QRkColorWell, DragStartsBeyondTheStartDistanceOnly)
{
    QRkColorWell wells(nullptr, 2, 7, QRkColorWell::initRGB());
    wells.resize(wells.gridSize());
    wells.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wells));
    QSignalSpy colours(&wells, qOverload<const QColor&>(&QRkColorWell::selected));
    const QPoint start = wells.cellGeometry(0, 3).center();
    const int distance = QApplication::startDragDistance();

    // Within the distance it is a click.
    QTest::mousePress(&wells, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent near(
        QEvent::MouseMove, start + QPoint(distance, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&wells, &near);
    QTest::mouseRelease(&wells, Qt::LeftButton, Qt::NoModifier, start + QPoint(distance, 0));
    EXPECT_EQ(colours.count(), 1);

    EXPECT_EQ(wells.findChild<QDrag*>(), nullptr);

    // Beyond it a drag of the pressed cell's colour starts. (The offscreen
    // platform ends a drag at once, leaving the drag object to be deleted
    // later.)
    QTest::mousePress(&wells, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent far(
        QEvent::MouseMove, start + QPoint(distance + 1, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&wells, &far);
    auto* drag = wells.findChild<QDrag*>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->mimeData()->colorData().value<QColor>(), QColor(Qt::yellow));
    // The release after a drag selects nothing.
    QTest::mouseRelease(&wells, Qt::LeftButton, Qt::NoModifier, start);
    EXPECT_EQ(colours.count(), 1);
}

TEST(QRkColorWell, SettingsKeepGridAndOpaqueColours)
{
    // Missing settings fall back on the stratigraphic palette once it is filled.
    QRkColorWell::initRGB2();
    QRkColorWell wells(nullptr, 2, 7, QRkColorWell::initRGB());
    sendDrop(wells, wells.cellGeometry(0, 0).center(), QColor(9, 8, 7));
    wells.writeSettings(QStringLiteral("wellsTest"));

    QRkColorWell read(nullptr);
    read.readSettings(QStringLiteral("wellsTest"));
    EXPECT_EQ(read.numRows(), 2);
    EXPECT_EQ(read.numCols(), 7);
    EXPECT_EQ(read.values(), wells.values());
    {
        QSettings settings;
        EXPECT_EQ(settings.value(QStringLiteral("wellsTest/color0")).toString(), QStringLiteral("#090807"));
        EXPECT_EQ(settings.value(QStringLiteral("wellsTest/colourSize")).toInt(), 14);
    }

    // A missing group gives the stratigraphic chart.
    read.readSettings(QStringLiteral("noSuchWells"));
    EXPECT_EQ(read.numRows(), 3);
    EXPECT_EQ(read.numCols(), 10);
    EXPECT_EQ(read.values(), QRkColorWell::initRGB2());
}

TEST(QRKColorButton, AcceptingAnnouncesChangesAndApplication)
{
    rkBase::QRKColorButton button;
    QSignalSpy changed(&button, &rkBase::QRKColorButton::colorChanged);
    QSignalSpy applied(&button, &rkBase::QRKColorButton::colorApplied);
    QSignalSpy editor(&button, &rkBase::QRKColorButton::editorIsOpeningOrClosing);
    EXPECT_EQ(button.color(), QColor(Qt::blue));

    // Accepted unchanged: applied only.
    answerColourDialog(QColor(Qt::blue));
    button.click();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(applied.count(), 1);

    button.setAlwaysSendColorChanged(true);
    answerColourDialog(QColor(Qt::blue));
    button.click();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(applied.count(), 2);

    answerColourDialog(QColor(Qt::green));
    button.click();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(button.color(), QColor(Qt::green));
    EXPECT_EQ(button.icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::green));
    EXPECT_EQ(editor.count(), 6);
}

TEST(QRKColorButton, CancelAndInvalidColoursChangeNothing)
{
    rkBase::QRKColorButton button;
    QSignalSpy changed(&button, &rkBase::QRKColorButton::colorChanged);
    QSignalSpy applied(&button, &rkBase::QRKColorButton::colorApplied);
    QSignalSpy editor(&button, &rkBase::QRKColorButton::editorIsOpeningOrClosing);

    answerColourDialog(QColor());
    button.click();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(applied.count(), 0);
    ASSERT_EQ(editor.count(), 2);
    EXPECT_TRUE(editor.at(0).at(0).toBool());
    EXPECT_FALSE(editor.at(1).at(0).toBool());

    button.setColor(QColor(), true);
    EXPECT_EQ(button.color(), QColor(Qt::blue));
    EXPECT_EQ(changed.count(), 0);

    // setColor announces even an unchanged colour when asked to.
    button.setColor(QColor(Qt::blue));
    EXPECT_EQ(changed.count(), 1);
    button.setColor(QColor(Qt::red), false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(button.color(), QColor(Qt::red));
}

TEST(QRKColorSelectorWidget, WellsAndButtonSetTheCurrentColourOnce)
{
    rkBase::QRKColorSelectorWidget selector(nullptr);
    auto* wells = selector.findChild<QRkColorWell*>(QStringLiteral("podColorWell"));
    auto* button = selector.findChild<rkBase::QRKColorButton*>(QStringLiteral("colorButton"));
    ASSERT_NE(wells, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(selector.numRows(), 5);
    EXPECT_EQ(selector.numCols(), 10);
    EXPECT_EQ(wells->cellType(), QRkWellArray::SmallCell);
    EXPECT_EQ(wells->values(), QRkColorWell::initRGB2());

    QSignalSpy changed(&selector, &rkBase::QRKColorSelectorWidget::colorChanged);
    wells->setSelected(2, 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(selector.color(), QColor(0xff, 0xf1, 0x00));

    answerColourDialog(QColor(Qt::cyan));
    button->click();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<QColor>(), QColor(Qt::cyan));
    EXPECT_EQ(wells->selectedRow(), -1);

    selector.setColor(QColor(Qt::darkRed));
    EXPECT_EQ(selector.color(), QColor(Qt::darkRed));
    EXPECT_EQ(changed.count(), 2);
}

TEST(QRKColorSelectorWidget, SettingsKeepTheCurrentColourAndWells)
{
    rkBase::QRKColorSelectorWidget selector(nullptr);
    selector.setColor(QColor(12, 34, 56));
    selector.setNumRows(3);
    selector.writeSettings(QStringLiteral("selectorTest"));

    rkBase::QRKColorSelectorWidget read(nullptr);
    QSignalSpy changed(&read, &rkBase::QRKColorSelectorWidget::colorChanged);
    read.readSettings(QStringLiteral("selectorTest"));
    EXPECT_EQ(read.color(), QColor(12, 34, 56));
    EXPECT_EQ(read.numRows(), 3);
    EXPECT_EQ(changed.count(), 0);

    read.readSettings(QStringLiteral("noSuchSelector"));
    EXPECT_EQ(read.color(), QColor(Qt::white));
    EXPECT_EQ(read.numRows(), 3);
    EXPECT_EQ(read.numCols(), 10);
}

TEST(QRKClickableLineEdit, ReportsClicks)
{
    rkBase::QRKClickableLineEdit edit(nullptr);
    QSignalSpy clicked(&edit, &rkBase::QRKClickableLineEdit::clicked);
    QTest::mouseClick(&edit, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
