// The SEG-Y import page on files written by segyio: its proposals from the
// binary header, the transfer between controls and settings, the header
// windows, the rescans and the validation of accept.

#include "readers/gui/SegyImportOptionsWidget.h"
#include "readers/tests/DialogAnswer.h"
#include "tests/support/TestData.h"

#include "base/core/rkUnits.h"
#include "base/qt/widgets/QSimpleTextEditor.h"

#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

std::string fixture(const char* name)
{
    return quarex_test::dataPath(QStringLiteral("segy/") + QString::fromLatin1(name)).toStdString();
}

// A page for a file, shown as the host shows it.
struct ShownPage
{
    ShownPage(const char* name, bool threeD)
    {
        page.setFileName(fixture(name));
        page.setAs3D(threeD);
        page.show();
    }
    ~ShownPage()
    {
        for (rkBase::QSimpleTextEditor* w :
            {page.textHeaderWindow(), page.binaryHeaderWindow(), page.positionLineWindow()})
            delete w;
    }
    SegyImportOptionsWidget page;
};

} // namespace

TEST(SegyImportOptionsWidget, FormatCodesOfTheDataTypeAndSign)
{
    SegyImportOptionsWidget page;
    const struct
    {
        int format;
        int back;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {10, 10}, {11, 11}, {12, 12}, {25, 0}, {20, 0}, {13, 3}};
    for (const auto& c : cases) {
        page.SetDataFormat(c.format);
        EXPECT_EQ(page.GetDataFormat(), c.back) << c.format;
    }
}

TEST(SegyImportOptionsWidget, NumbersShowWithFewerDecimalsAsTheyGrow)
{
    EXPECT_EQ(SegyImportOptionsWidget::realText(123.456), QStringLiteral("123.46"));
    EXPECT_EQ(SegyImportOptionsWidget::realText(123456.78), QStringLiteral("123456.8"));
    EXPECT_EQ(SegyImportOptionsWidget::realText(1234567.8), QStringLiteral("1234568"));
    EXPECT_EQ(SegyImportOptionsWidget::realText(-1234567.8), QStringLiteral("-1234567.80"));
}

TEST(SegyImportOptionsWidget, NestedSignalBlocksReleaseAtTheOutermost)
{
    SegyImportOptionsWidget page;
    page.blockSignals(true);
    page.blockSignals(true);
    page.blockSignals(false);
    EXPECT_TRUE(page.signalsBlocked());
    EXPECT_TRUE(page.form().zUnitsCO->signalsBlocked());
    page.blockSignals(false);
    EXPECT_FALSE(page.signalsBlocked());
    EXPECT_FALSE(page.form().zUnitsCO->signalsBlocked());
}

TEST(SegyImportOptionsWidget, LayoutsOf2DAnd3D)
{
    SegyImportOptionsWidget page;
    Ui::SegyImportOptionsWidget& f = page.form();
    page.setAs3D(true);
    EXPECT_TRUE(f.type3dRB->isChecked());
    EXPECT_TRUE(f.m_nTraceNumByte->isHidden());
    EXPECT_FALSE(f.m_nLineByte->isHidden());
    EXPECT_FALSE(f.existingSurveyGroupBox->isHidden());
    EXPECT_TRUE(f.m_nTraceInterval->isHidden());
    page.setAs3D(false);
    EXPECT_TRUE(f.type2dRB->isChecked());
    EXPECT_FALSE(f.m_nTraceNumByte->isHidden());
    EXPECT_TRUE(f.m_nLineByte->isHidden());
    EXPECT_FALSE(f.m_nTraceInterval->isHidden());
    EXPECT_TRUE(f.typeGroupBox->isHidden());
    EXPECT_TRUE(f.okButton->isHidden());
    page.DisplayAsDialog();
    EXPECT_FALSE(f.okButton->isHidden());
}

TEST(SegyImportOptionsWidget, FirstShowProposesFromTheBinaryHeader)
{
    // A little-endian IBM file: the byte order is found before the format
    // code is read, so the code reads 1 (IBM), not 256.
    ShownPage shown("ibm_little.sgy", false);
    Ui::SegyImportOptionsWidget& f = shown.page.form();
    EXPECT_TRUE(f.ibmFpRB->isChecked());
    EXPECT_TRUE(f.littleEndianRB->isChecked());
    EXPECT_FALSE(f.m_bUnsigned->isEnabled());
    EXPECT_EQ(f.m_nNumTraces->text(), QStringLiteral("6"));
    EXPECT_EQ(f.m_nSamplesPerTrace->text(), QStringLiteral("6"));
    EXPECT_EQ(f.m_nTimePerSample->text(), QStringLiteral("4.00"));
    EXPECT_EQ(shown.page.fileInfo().CurrentFormat(), 3);
    EXPECT_TRUE(shown.page.fileInfo().m_bReverseData);

    // Extended textual records move the traces; the page counts them right.
    ShownPage cube("ext_headers.sgy", true);
    EXPECT_EQ(cube.page.fileInfo().m_nHeaderSize, 3600u + 2u * 3200u);
    EXPECT_EQ(cube.page.form().m_nNumTraces->text(), QStringLiteral("12"));
    EXPECT_TRUE(cube.page.form().ieeeFpRB->isChecked());
    EXPECT_TRUE(cube.page.form().bigEndianRB->isChecked());
}

TEST(SegyImportOptionsWidget, TopPositionInTimeAndDepth)
{
    ShownPage shown("ibm_little.sgy", false);
    SegyImportOptionsWidget& page = shown.page;
    Ui::SegyImportOptionsWidget& f = page.form();
    f.m_nSamplesPerTrace->setText(QStringLiteral("1000"));
    f.m_nTimePerSample->setText(QStringLiteral("4"));
    f.m_nTop->setText(QStringLiteral("100"));
    QMetaObject::invokeMethod(&page, "UpdateData", Q_ARG(bool, true));
    EXPECT_DOUBLE_EQ(page.fileInfo().m_nTop, -100.0);
    EXPECT_DOUBLE_EQ(page.fileInfo().m_dBase, -4100.0);
    f.m_nTop->clear();
    QMetaObject::invokeMethod(&page, "UpdateData", Q_ARG(bool, false));
    EXPECT_EQ(f.m_nTop->text(), QStringLiteral("100.00"));

    // In depth, metres, direction "Depth": the top and bottom come out negated.
    page.blockSignals(true);
    f.m_bDepthUnits->setChecked(true);
    f.zUnitsCO->setCurrentIndex(0);
    f.zUnitsDirectionCO->setCurrentIndex(1);
    page.blockSignals(false);
    f.m_nTop->setText(QStringLiteral("100"));
    QMetaObject::invokeMethod(&page, "UpdateData", Q_ARG(bool, true));
    EXPECT_DOUBLE_EQ(page.fileInfo().m_nTop, -100.0);
    EXPECT_DOUBLE_EQ(page.fileInfo().m_dBase, -(100.0 + 1000 * 4.0));
}

TEST(SegyImportOptionsWidget, HeaderWindowsShowTheFilesHeaders)
{
    ShownPage shown("ext_headers.sgy", true);
    SegyImportOptionsWidget& page = shown.page;
    Ui::SegyImportOptionsWidget& f = page.form();

    QTest::mouseClick(f.textHeaderPB, Qt::LeftButton);
    ASSERT_NE(page.textHeaderWindow(), nullptr);
    const QString text = page.textHeaderWindow()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("C 1 MAIN HEADER")));
    EXPECT_TRUE(text.contains(QStringLiteral("C 1 SECOND EXTENDED RECORD")));
    EXPECT_EQ(page.textHeaderWindow()->windowTitle(), page.fileInfo().FileName());
    EXPECT_EQ(page.textHeaderWindow()->parent(), nullptr);

    // "Read From" 0 and "To" 0 (taken as trace indices here): the binary
    // header, traces 0, 1, 2, trace 0 again and the last trace.
    f.m_nReadFrom->setText(QStringLiteral("0"));
    f.m_nReadTo->setText(QStringLiteral("0"));
    QTest::mouseClick(f.binaryHeadersPB, Qt::LeftButton);
    ASSERT_NE(page.binaryHeaderWindow(), nullptr);
    // The window shows lines; its text has them ended by a line feed.
    const QString headers = page.binaryHeaderWindow()->text().remove(QLatin1Char('\r'));
    EXPECT_TRUE(headers.startsWith(QStringLiteral("Binary Header")));
    EXPECT_EQ(headers.count(QStringLiteral("\nTrace 0\n")), 2);
    EXPECT_EQ(headers.count(QStringLiteral("\nTrace ")), 5);
    EXPECT_TRUE(headers.contains(QStringLiteral("\nTrace 11\n")));

    // With "To" 5 that trace comes too; with "To" 10 (the count less 2) not.
    f.m_nReadTo->setText(QStringLiteral("5"));
    QTest::mouseClick(f.binaryHeadersPB, Qt::LeftButton);
    EXPECT_TRUE(page.binaryHeaderWindow()->text().contains(QStringLiteral("\nTrace 5\n")));
    f.m_nReadTo->setText(QStringLiteral("10"));
    QTest::mouseClick(f.binaryHeadersPB, Qt::LeftButton);
    EXPECT_FALSE(page.binaryHeaderWindow()->text().contains(QStringLiteral("\nTrace 10\n")));

    QTest::mouseClick(f.positionLinePB, Qt::LeftButton);
    ASSERT_NE(page.positionLineWindow(), nullptr);
    const QStringList rows
        = page.positionLineWindow()->text().remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 13);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Index\t")));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("0\t")));
}

TEST(SegyImportOptionsWidget, AcceptRefusesWithoutCountsAndCompletesTheSettings)
{
    ShownPage shown("ext_headers.sgy", true);
    SegyImportOptionsWidget& page = shown.page;
    Ui::SegyImportOptionsWidget& f = page.form();

    f.m_nNumTraces->setText(QStringLiteral("0"));
    f.m_nSamplesPerTrace->setText(QStringLiteral("0"));
    QString warning;
    {
        DialogAnswer<QMessageBox> answer([&warning](QMessageBox* box) {
            warning = box->text();
            box->accept();
        });
        EXPECT_FALSE(page.accept());
    }
    EXPECT_TRUE(warning.startsWith(QStringLiteral("Unable to calculate the number of traces")));

    f.m_nNumTraces->setText(QStringLiteral("12"));
    f.m_nSamplesPerTrace->setText(QStringLiteral("6"));
    f.m_nSegyColours->setText(QStringLiteral("300"));
    f.m_nCdpByte->setText(QStringLiteral("25"));
    EXPECT_TRUE(page.accept());
    EXPECT_EQ(page.fileInfo().m_nSegyColours, 256);
    EXPECT_EQ(page.fileInfo().CurrentFormat(), 4);
    EXPECT_FALSE(page.fileInfo().m_bReverseData);

    // The next page of the process starts from the byte positions accepted.
    ShownPage next("ibm_little.sgy", false);
    EXPECT_EQ(next.page.form().m_nCdpByte->text(), QStringLiteral("25"));
    next.page.form().m_nCdpByte->setText(QStringLiteral("21"));
    EXPECT_TRUE(next.page.accept());
}

TEST(SegyImportOptionsWidget, UnreadableFormatCodesAreRefusedByName)
{
    ShownPage shown("format6.sgy", true);
    QString warning;
    DialogAnswer<QMessageBox> answer([&warning](QMessageBox* box) {
        warning = box->text();
        box->accept();
    });
    EXPECT_FALSE(shown.page.accept());
    EXPECT_TRUE(warning.contains(QStringLiteral("format code 6 (8-byte IEEE float)"))) << warning.toStdString();
}

TEST(SegyImportOptionsWidget, MovedPositionsAreNoLongerTheFiles)
{
    ShownPage shown("coords_m10.sgy", false);
    SegyImportOptionsWidget& page = shown.page;
    Ui::SegyImportOptionsWidget& f = page.form();
    ASSERT_TRUE(page.fileInfo().m_bValidXYs);
    EXPECT_EQ(f.m_start_x->text(), QStringLiteral("620197.2"));
    // Within 2 metres: still the file's positions.
    f.m_start_x->setText(QStringLiteral("620198.5"));
    ASSERT_TRUE(page.accept());
    EXPECT_TRUE(page.fileInfo().m_bValidXYs);
    f.m_start_x->setText(QStringLiteral("620300"));
    ASSERT_TRUE(page.accept());
    EXPECT_FALSE(page.fileInfo().m_bValidXYs);
    EXPECT_FALSE(page.fileInfo().m_bValidCdps);
}
