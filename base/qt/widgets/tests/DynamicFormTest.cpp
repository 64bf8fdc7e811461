#include "base/qt/valuewidgets/QIntSpinBoxWithSlider.h"
#include "base/qt/widgets/QRKDynamicForm.h"
#include "base/qt/graphics/QRKToolButtonGroup.h"
#include "tests/support/TestData.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using rkBase::QRKDynamicForm;

QString form(const char* name)
{
    return quarex_test::dataPath(QStringLiteral("forms/") + QLatin1String(name));
}

TEST(DynamicForm, FindsControlsByNameAtAnyDepth)
{
    QRKDynamicForm dynamic(form("controls.ui"));
    ASSERT_NE(dynamic.layout(), nullptr);
    ASSERT_EQ(dynamic.layout()->count(), 1);
    EXPECT_EQ(dynamic.layout()->itemAt(0)->widget()->objectName(), QStringLiteral("ControlsForm"));

    QPushButton* deep = dynamic.pushButton(QStringLiteral("deepButton"));
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(deep->text(), QStringLiteral("Apply"));
    EXPECT_EQ(dynamic.frame(QStringLiteral("innerFrame"))->objectName(), QStringLiteral("innerFrame"));
    EXPECT_EQ(dynamic.label(QStringLiteral("caption"))->text(), QStringLiteral("Dip"));
    EXPECT_NE(dynamic.comboBox(QStringLiteral("modeCombo")), nullptr);
    EXPECT_NE(dynamic.doubleSpinBox(QStringLiteral("angleSpin")), nullptr);
    EXPECT_NE(dynamic.spinBox(QStringLiteral("countSpin")), nullptr);
    EXPECT_NE(dynamic.toolButton(QStringLiteral("pickTool")), nullptr);
    EXPECT_EQ(dynamic.widget(QStringLiteral("plainWidget"))->objectName(), QStringLiteral("plainWidget"));
    ASSERT_NE(dynamic.action(QStringLiteral("saveAction")), nullptr);
    EXPECT_EQ(dynamic.action(QStringLiteral("saveAction"))->text(), QStringLiteral("Save"));
    EXPECT_NE(dynamic.slider(QStringLiteral("stepSlider")), nullptr);
    EXPECT_NE(dynamic.toolButtonGroup(QStringLiteral("modeButtons")), nullptr);
}

TEST(DynamicForm, LookUpsOfTheWrongKindOrAMissingNameGiveNull)
{
    QRKDynamicForm dynamic(form("controls.ui"));
    const QString missing = QStringLiteral("noSuchControl");
    EXPECT_EQ(dynamic.widget(missing), nullptr);
    EXPECT_EQ(dynamic.action(missing), nullptr);
    EXPECT_EQ(dynamic.comboBox(missing), nullptr);
    EXPECT_EQ(dynamic.doubleSpinBox(missing), nullptr);
    EXPECT_EQ(dynamic.frame(missing), nullptr);
    EXPECT_EQ(dynamic.label(missing), nullptr);
    EXPECT_EQ(dynamic.pushButton(missing), nullptr);
    EXPECT_EQ(dynamic.spinBox(missing), nullptr);
    EXPECT_EQ(dynamic.toolButton(missing), nullptr);
    EXPECT_EQ(dynamic.slider(missing), nullptr);
    EXPECT_EQ(dynamic.toolButtonGroup(missing), nullptr);

    EXPECT_EQ(dynamic.toolButtonGroup(QStringLiteral("plainWidget")), nullptr);
    EXPECT_EQ(dynamic.pushButton(QStringLiteral("caption")), nullptr);
    EXPECT_EQ(dynamic.slider(QStringLiteral("countSpin")), nullptr);
}

TEST(DynamicForm, AnUnreadableFileThrowsAndAnInvalidOneGivesAnEmptyForm)
{
    try {
        QRKDynamicForm dynamic(form("missing.ui"));
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("missing.ui"), std::string::npos);
    }

    QRKDynamicForm broken(form("broken.ui"));
    ASSERT_NE(broken.layout(), nullptr);
    EXPECT_EQ(broken.layout()->count(), 0);
    EXPECT_EQ(broken.widget(QStringLiteral("deepButton")), nullptr);
}

} // namespace
