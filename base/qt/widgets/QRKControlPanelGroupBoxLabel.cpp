#include "base/qt/widgets/QRKControlPanelGroupBoxLabel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace rkBase {

void QRKControlPanelGroupBoxLabel::Form::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("QRKControlPanelGroupBoxLabel"));
    widget->resize(159, 27);
    widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    label->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(label, 0, 0);
    retranslateUi(widget);
    QMetaObject::connectSlotsByName(widget);
}

void QRKControlPanelGroupBoxLabel::Form::retranslateUi(QWidget* widget)
{
    widget->setWindowTitle(
        QCoreApplication::translate("QRKControlPanelGroupBoxLabel", "QRKControlPanelGroupBoxWidget"));
    label->setText(QCoreApplication::translate("QRKControlPanelGroupBoxLabel", "Create Points"));
}

QRKControlPanelGroupBoxLabel::QRKControlPanelGroupBoxLabel(QWidget* parent)
    : QWidget(parent)
    , m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    const QString colour = QApplication::palette().color(QPalette::Window).darker(120).name();
    setStyleSheet(QStringLiteral("QLabel {                     background-color: %1;                     "
                                 "padding: 0px 5px 0px 5px; \t\t\t\t\t}")
                      .arg(colour));
}

QRKControlPanelGroupBoxLabel::~QRKControlPanelGroupBoxLabel() = default;

QString QRKControlPanelGroupBoxLabel::label() const
{
    return m_form->label->text();
}

void QRKControlPanelGroupBoxLabel::setLabel(const QString& text)
{
    m_form->label->setText(text);
}

} // namespace rkBase
