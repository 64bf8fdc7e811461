#include <QBuffer>
#include <QPushButton>
#include <QUiLoader>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

TEST(QtUiTools, LoaderBuildsAFormFromText)
{
    QByteArray form = QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>SmokeForm</class>
 <widget class="QWidget" name="SmokeForm">
  <layout class="QVBoxLayout" name="layout">
   <item>
    <widget class="QPushButton" name="okButton">
     <property name="text"><string>OK</string></property>
    </widget>
   </item>
  </layout>
 </widget>
</ui>)");
    QBuffer buffer(&form);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));

    QUiLoader loader;
    std::unique_ptr<QWidget> widget(loader.load(&buffer));
    ASSERT_NE(widget, nullptr) << loader.errorString().toStdString();
    EXPECT_EQ(widget->objectName(), QStringLiteral("SmokeForm"));
    auto* button = widget->findChild<QPushButton*>(QStringLiteral("okButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("OK"));
}
