#include "base/qt/widgets/QRKDynamicForm.h"

#include "base/qt/valuewidgets/QIntSpinBoxWithSlider.h"
#include "base/qt/graphics/QRKToolButtonGroup.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QUiLoader>
#include <QVBoxLayout>

#include <stdexcept>

namespace rkBase {

namespace {

// Qt's form loader, taught the widgets of this library that forms use.
class FormLoader : public QUiLoader
{
public:
    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override
    {
        QWidget* widget = nullptr;
        if (className == QLatin1String("rkBase::QIntSpinBoxWithSlider")
            || className == QLatin1String("QIntSpinBoxWithSlider"))
            widget = new QIntSpinBoxWithSlider(parent);
        else if (className == QLatin1String("rkBase::QRKToolButtonGroup")
            || className == QLatin1String("QRKToolButtonGroup"))
            widget = new QRKToolButtonGroup(parent);
        if (!widget)
            return QUiLoader::createWidget(className, parent, name);
        widget->setObjectName(name);
        return widget;
    }
};

} // namespace

QRKDynamicForm::QRKDynamicForm(const QString& path, QWidget* parent)
    : QWidget(parent)
{
    FormLoader loader;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            "Cannot read the form file '" + path.toStdString() + "': " + file.errorString().toStdString());
    QWidget* form = loader.load(&file, this);
    file.close();
    auto* layout = new QVBoxLayout();
    if (form)
        layout->addWidget(form);
    setLayout(layout);
}

QWidget* QRKDynamicForm::widget(const QString& name) const
{
    return findChild<QWidget*>(name, Qt::FindChildrenRecursively);
}

QAction* QRKDynamicForm::action(const QString& name) const
{
    return findChild<QAction*>(name, Qt::FindChildrenRecursively);
}

QComboBox* QRKDynamicForm::comboBox(const QString& name) const
{
    return findChild<QComboBox*>(name, Qt::FindChildrenRecursively);
}

QDoubleSpinBox* QRKDynamicForm::doubleSpinBox(const QString& name) const
{
    return findChild<QDoubleSpinBox*>(name, Qt::FindChildrenRecursively);
}

QFrame* QRKDynamicForm::frame(const QString& name) const
{
    return findChild<QFrame*>(name, Qt::FindChildrenRecursively);
}

QLabel* QRKDynamicForm::label(const QString& name) const
{
    return findChild<QLabel*>(name, Qt::FindChildrenRecursively);
}

QPushButton* QRKDynamicForm::pushButton(const QString& name) const
{
    return findChild<QPushButton*>(name, Qt::FindChildrenRecursively);
}

QSpinBox* QRKDynamicForm::spinBox(const QString& name) const
{
    return findChild<QSpinBox*>(name, Qt::FindChildrenRecursively);
}

QToolButton* QRKDynamicForm::toolButton(const QString& name) const
{
    return findChild<QToolButton*>(name, Qt::FindChildrenRecursively);
}

QIntSpinBoxWithSlider* QRKDynamicForm::slider(const QString& name) const
{
    return findChild<QIntSpinBoxWithSlider*>(name, Qt::FindChildrenRecursively);
}

QRKToolButtonGroup* QRKDynamicForm::toolButtonGroup(const QString& name) const
{
    return dynamic_cast<QRKToolButtonGroup*>(widget(name));
}

} // namespace rkBase
