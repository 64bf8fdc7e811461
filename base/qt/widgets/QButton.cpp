#include "base/qt/widgets/QButton.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

QButton::QButton(QWidget* parent, BezelStyle bezelStyle)
    : QWidget(parent)
    , m_button(new QPushButton(this))
    , m_bezelStyle(bezelStyle)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_button);
    m_button->setFlat(bezelStyle == ShadowlessSquare || bezelStyle == Recessed || bezelStyle == Inline);
    setSizePolicy(m_button->sizePolicy());
    connect(m_button, &QPushButton::clicked, this, &QButton::clicked);
}

QString QButton::text() const
{
    return m_button->text();
}

void QButton::setText(const QString& text)
{
    m_button->setText(text);
}

void QButton::setImage(const QPixmap& image)
{
    m_button->setIcon(QIcon(image));
}

void QButton::setChecked(bool checked)
{
    m_button->setCheckable(true);
    m_button->setChecked(checked);
}
