// The colour bar object: construction, display choices, the properties dialog
// and the settings of named legends. Drawing and editing live in their own
// source files.

#include "base/qt/valuewidgets/QColormapWidget.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/matrixdata/RKColormap.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"
#include "ui_QColormapProperties.h"

#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QPainter>
#include <QResizeEvent>
#include <QSettings>
#include <QShortcut>

namespace {

const QString settingsPrefix = QStringLiteral("colourmap_legend_");
const QString scientificNotationKey = QStringLiteral("scientific_notation");
const QString showValuesKey = QStringLiteral("show_values");
const QString showTitleKey = QStringLiteral("show_title");
const QString showUnitKey = QStringLiteral("show_unit");
const QString precisionKey = QStringLiteral("precision");

} // namespace

QColormapWidget::QColormapWidget(QWidget* parent, const QSize& size)
    : QFrame(parent)
    , m_height(size.height())
    , m_width(size.width())
    , m_parent(parent)
{
    initialize();
}

QColormapWidget::QColormapWidget(QWidget* parent, const char*)
    : QFrame(parent)
    , m_parent(parent)
{
    initialize();
}

QColormapWidget::QColormapWidget(QWidget* parent, QString settingsName, Qt::Orientation orientation)
    : QFrame(parent)
    , m_orientation(orientation)
    , m_showValues(true)
    , m_settingsName(std::move(settingsName))
    , m_parent(parent)
{
    initialize();
    initDialog();
    readSettings();
}

QColormapWidget::~QColormapWidget()
{
    if (m_dialog != nullptr && !m_editable)
        writeSettings();
}

void QColormapWidget::initialize()
{
    setFont(QApplication::font());
    m_background = QColor(Qt::white);
    m_foreground = QColor(Qt::black);
    recreateCanvas();
    m_canvas.fill(Qt::white);
    m_pixmap = QPixmap::fromImage(m_canvas);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_highlightStops = m_editable || m_showValues;
    updateEditingState(true);
    setFocusPolicy(Qt::ClickFocus);
    // Claims the Delete key while the bar has the focus, so that the key
    // release reaches the bar's editing instead of a window-wide action.
    auto* shortcut = new QShortcut(QKeySequence(tr("Delete")), this, nullptr, nullptr, Qt::WidgetShortcut);
    shortcut->setEnabled(true);
}

void QColormapWidget::recreateCanvas()
{
    if (m_orientation == Qt::Vertical)
        m_canvas = QImage(m_height, m_width, QImage::Format_ARGB32);
    else
        m_canvas = QImage(m_width, m_height, QImage::Format_ARGB32);
}

bool QColormapWidget::computeTooDense() const
{
    if (!m_colormap)
        return true;
    const int length = m_orientation == Qt::Horizontal ? m_width : m_height;
    return std::size_t(length / 3) < m_colormap->size();
}

void QColormapWidget::updateEditingState(bool followParent)
{
    const bool editing = m_editable && !m_tooDense;
    const bool parentTracks = followParent && m_parent != nullptr && m_parent->hasMouseTracking();
    setMouseTracking(parentTracks || editing);
    setAcceptDrops(editing);
}

void QColormapWidget::setColormap(std::shared_ptr<RKColormap> map)
{
    if (!map)
        return;
    m_colormap = std::move(map);
    m_dragging = false;
    m_dragPosition = -1;
    m_activeIndex = -1;
    m_tooDense = computeTooDense();
    updateEditingState(true);
    buildPixmap();
    emit colormap_changed_signal(m_colormap.get());
    emit active_index_changed_signal(-1);
}

void QColormapWidget::clearColormap()
{
    m_colormap.reset();
    buildPixmap();
}

void QColormapWidget::setOrientation(Qt::Orientation orientation)
{
    if (orientation == m_orientation)
        return;
    m_orientation = orientation;
    recreateCanvas();
    buildPixmap();
}

void QColormapWidget::setEditable(bool on)
{
    if (on == m_editable)
        return;
    unsetCursor();
    m_editable = on;
    m_highlightStops = m_editable || m_showValues;
    updateEditingState(false);
    buildPixmap();
}

void QColormapWidget::setShowUnits(bool on)
{
    if (on == m_showValues)
        return;
    m_showValues = on;
    m_highlightStops = m_editable || on;
    if (on) {
        if (m_form && m_form->showUnit->isChecked())
            m_showUnit = true;
        if (m_form && m_form->scientificNotation->isChecked())
            m_scientificNotation = true;
    } else {
        m_scientificNotation = false;
        m_showUnit = false;
    }
    buildPixmap();
    if (m_form) {
        const QSignalBlocker block(m_form->showValues);
        m_form->showValues->setChecked(on);
    }
}

void QColormapWidget::onShowValues(bool on)
{
    setShowUnits(on);
    emit colormapUnitChangedSignal(m_orientation);
}

void QColormapWidget::setScientificNotation(bool on)
{
    if (on == m_scientificNotation)
        return;
    if (m_form) {
        const QSignalBlocker blockScientific(m_form->scientificNotation);
        const QSignalBlocker blockDecimal(m_form->decimalNotation);
        m_form->scientificNotation->setChecked(on);
        m_form->decimalNotation->setChecked(!on);
    }
    m_scientificNotation = on;
    buildPixmap();
    // The title line then holds the exponent alone.
    if (on && !m_showTitle && !m_showUnit && m_showValues)
        emit colormapUnitChangedSignal(m_orientation);
}

void QColormapWidget::onScientificNotation(bool on)
{
    setScientificNotation(on);
    emit colormapUnitChangedSignal(m_orientation);
}

void QColormapWidget::onShowTitle(bool on)
{
    if (on == m_showTitle)
        return;
    m_showTitle = on;
    updateGeometry();
    buildPixmap();
    if (m_form) {
        const QSignalBlocker block(m_form->showTitle);
        m_form->showTitle->setChecked(on);
    }
    // With scientific notation the title line stays for the exponent.
    if (!(m_scientificNotation && !on))
        emit colormapUnitChangedSignal(m_orientation);
}

void QColormapWidget::onShowUnit(bool on)
{
    if (on == m_showUnit)
        return;
    m_showUnit = on;
    updateGeometry();
    buildPixmap();
    if (m_form) {
        const QSignalBlocker block(m_form->showUnit);
        m_form->showUnit->setChecked(on);
    }
    if (!(m_scientificNotation && !on))
        emit colormapUnitChangedSignal(m_orientation);
}

void QColormapWidget::onReverseVerticalDisplay(bool on)
{
    m_reverseVertical = on;
    buildPixmap();
}

void QColormapWidget::onUnitDisplay()
{
    if (precision() == m_precision && unitDisplay() == m_unitText)
        return;
    buildPixmap();
    emit colormapUnitChangedSignal(m_orientation);
}

void QColormapWidget::setTitle(const QString& title)
{
    m_title = title;
    updateGeometry();
    buildPixmap();
}

void QColormapWidget::setBackgroundColor(const QColor& colour)
{
    m_background = colour;
    m_foreground = colour == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    buildPixmap();
}

void QColormapWidget::setColourOpacity(double opacity)
{
    m_colourOpacity = opacity;
    buildPixmap();
}

void QColormapWidget::registry(rkBase::UnitRegistry* registry)
{
    if (registry == m_registry)
        return;
    if (m_registry != nullptr)
        disconnect(
            m_registry, &rkBase::UnitRegistry::property_changed, this, &QColormapWidget::onUnitDisplay);
    m_registry = registry;
    if (m_registry != nullptr)
        connect(m_registry, &rkBase::UnitRegistry::property_changed, this, &QColormapWidget::onUnitDisplay);
}

void QColormapWidget::unitManager(std::shared_ptr<rkBase::UnitManager> manager)
{
    if (manager == m_unitManager)
        return;
    if (m_unitManager && m_unitManager->displayUnitManager() != nullptr) {
        disconnect(m_unitManager->displayUnitManager(), &rkBase::DisplayUnitManager::displayChanged, this,
            &QColormapWidget::onUnitDisplay);
    }
    m_unitManager = std::move(manager);
    if (m_unitManager && m_unitManager->displayUnitManager() != nullptr) {
        connect(m_unitManager->displayUnitManager(), &rkBase::DisplayUnitManager::displayChanged, this,
            &QColormapWidget::onUnitDisplay);
    }
}

void QColormapWidget::blockSignals(bool block)
{
    if (m_form) {
        m_form->scientificNotation->blockSignals(block);
        m_form->decimalNotation->blockSignals(block);
        m_form->precision->blockSignals(block);
        m_form->showValues->blockSignals(block);
        m_form->showTitle->blockSignals(block);
        m_form->showUnit->blockSignals(block);
        m_form->reverseDiplayVertical->blockSignals(block);
    }
    QObject::blockSignals(block);
}

QSize QColormapWidget::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const QSize hint(m_width + frame, m_height + frame);
    return m_orientation == Qt::Horizontal ? hint.boundedTo(QSize(640, 80)) : hint.boundedTo(QSize(80, 640));
}

void QColormapWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawContents(&painter);
}

void QColormapWidget::drawContents(QPainter* painter)
{
    painter->drawPixmap(contentsRect().topLeft(), m_pixmap);
}

void QColormapWidget::resizeEvent(QResizeEvent* event)
{
    m_width = event->size().width();
    m_height = event->size().height();
    m_tooDense = computeTooDense();
    updateEditingState(true);
    recreateCanvas();
    buildPixmap();
}

void QColormapWidget::initDialog()
{
    if (m_editable || m_dialog != nullptr)
        return;
    m_dialog = new QDialog(this);
    m_form = std::make_unique<Ui::QColormapProperties>();
    m_form->setupUi(m_dialog);
    m_dialog->setWindowTitle(QApplication::translate("QDialog", "Colour Map Properties"));
    m_dialog->setWindowIcon(QIcon(m_orientation == Qt::Horizontal
            ? QStringLiteral(":/nq_vis/viewbar/Resources/legends_horizontal_pushButton.png")
            : QStringLiteral(":/nq_vis/viewbar/Resources/legends_vertical.png")));
    m_form->reverseDiplayVertical->setVisible(m_orientation != Qt::Horizontal);
    m_form->precisionGroupBox->hide();
    connect(m_form->closeButton, &QPushButton::clicked, m_dialog, &QDialog::close);
    connect(m_form->scientificNotation, &QRadioButton::toggled, this, &QColormapWidget::onScientificNotation);
    connect(m_form->showValues, &QGroupBox::toggled, this, &QColormapWidget::onShowValues);
    connect(m_form->showTitle, &QCheckBox::toggled, this, &QColormapWidget::onShowTitle);
    connect(m_form->showUnit, &QCheckBox::toggled, this, &QColormapWidget::onShowUnit);
    connect(
        m_form->reverseDiplayVertical, &QCheckBox::toggled, this, &QColormapWidget::onReverseVerticalDisplay);
}

void QColormapWidget::readSettings()
{
    m_settingsGroup = settingsPrefix + m_settingsName;
    QSettings settings;
    settings.beginGroup(m_settingsGroup);
    blockSignals(true);
    m_scientificNotation = settings.value(scientificNotationKey, false).toBool();
    m_showValues = settings.value(showValuesKey, true).toBool();
    m_showTitle = settings.value(showTitleKey, true).toBool();
    m_showUnit = settings.value(showUnitKey, true).toBool();
    if (m_form) {
        m_form->scientificNotation->setChecked(m_scientificNotation);
        m_form->decimalNotation->setChecked(!m_scientificNotation);
        m_form->showValues->setChecked(m_showValues);
        m_form->showTitle->setChecked(m_showTitle);
        m_form->showUnit->setChecked(m_showUnit);
    }
    blockSignals(false);
    settings.endGroup();
    m_highlightStops = m_editable || m_showValues;
}

void QColormapWidget::writeSettings()
{
    QSettings settings;
    settings.beginGroup(m_settingsGroup);
    settings.setValue(scientificNotationKey, m_scientificNotation);
    settings.setValue(showValuesKey, m_showValues);
    settings.setValue(showTitleKey, m_showTitle);
    settings.setValue(showUnitKey, m_showUnit);
    settings.setValue(precisionKey, m_precision);
    settings.endGroup();
}
