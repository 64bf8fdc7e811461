#include "base/qt/valuewidgets/QRKColorSelectorWidget.h"

#include "base/qt/valuewidgets/QRKColorButton.h"
#include "base/qt/valuewidgets/QRkColorWell.h"
#include "ui_QRKColorSelectorWidget.h"

#include <QSettings>
#include <QSignalBlocker>

namespace rkBase {

namespace {

const QString currentColourKey = QStringLiteral("currentColor");

} // namespace

QRKColorSelectorWidget::QRKColorSelectorWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::QRKColorSelectorWidget>())
{
    m_ui->setupUi(this);
    QRkColorWell* wells = m_ui->podColorWell;
    wells->setup(wells->numRows(), wells->numCols(), QRkColorWell::initRGB2(), wells->cellType());
    setFocusPolicy(Qt::StrongFocus);
    m_ui->colorButton->setFocusPolicy(Qt::StrongFocus);
    connect(wells, qOverload<const QColor&>(&QRkColorWell::selected), this,
        &QRKColorSelectorWidget::wellColorChanged);
    connect(
        m_ui->colorButton, &QRKColorButton::colorChanged, this, &QRKColorSelectorWidget::buttonColorChanged);
}

QRKColorSelectorWidget::~QRKColorSelectorWidget() = default;

QColor QRKColorSelectorWidget::color() const
{
    return m_ui->colorButton->color();
}

int QRKColorSelectorWidget::numRows() const
{
    return m_ui->podColorWell->numRows();
}

int QRKColorSelectorWidget::numCols() const
{
    return m_ui->podColorWell->numCols();
}

void QRKColorSelectorWidget::setNumRows(int rows)
{
    m_ui->podColorWell->setNumRows(rows);
}

void QRKColorSelectorWidget::setNumCols(int cols)
{
    m_ui->podColorWell->setNumCols(cols);
}

void QRKColorSelectorWidget::setColor(const QColor& colour)
{
    const QSignalBlocker block(m_ui->colorButton);
    m_ui->colorButton->setColor(colour, true);
}

void QRKColorSelectorWidget::wellColorChanged(const QColor& colour)
{
    {
        const QSignalBlocker block(m_ui->colorButton);
        m_ui->colorButton->setColor(colour, true);
    }
    emit colorChanged(colour);
}

void QRKColorSelectorWidget::buttonColorChanged(const QColor& colour)
{
    {
        const QSignalBlocker block(m_ui->podColorWell);
        m_ui->podColorWell->setSelected(-1, -1);
    }
    emit colorChanged(colour);
}

void QRKColorSelectorWidget::readSettings(const QString& group)
{
    {
        QSettings settings;
        settings.beginGroup(group);
        const QString name = settings.value(currentColourKey, QColor(Qt::white).name()).toString();
        const QSignalBlocker block(m_ui->colorButton);
        m_ui->colorButton->setColor(QColor(name), true);
    }
    m_ui->podColorWell->readSettings(group);
}

void QRKColorSelectorWidget::writeSettings(const QString& group)
{
    {
        QSettings settings;
        settings.beginGroup(group);
        settings.setValue(currentColourKey, m_ui->colorButton->color().name());
    }
    m_ui->podColorWell->writeSettings(group);
}

} // namespace rkBase
