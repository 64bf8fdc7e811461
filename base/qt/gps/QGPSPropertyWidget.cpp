#include "base/qt/gps/QGPSPropertyWidget.h"

#include "base/qt/gps/GPSService.h"
#include "base/qt/gps/QSatelliteWidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const char* const kExclamation = ":/rkBaseQt/Resources/exclamation.png";
const char* const kError = ":/rkBaseQt/Resources/error.png";
const char* const kTick = ":/rkBaseQt/Resources/tick.png";

QString translated(const char* text)
{
    return QCoreApplication::translate("QGPSPropertyWidget", text);
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(translated(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QComboBox* makeCombo(QWidget* parent, const char* name)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    return combo;
}

template<typename Layout>
Layout* named(Layout* layout, const char* name)
{
    layout->setObjectName(QLatin1String(name));
    return layout;
}

void fill(QComboBox* combo, std::initializer_list<std::pair<const char*, int>> items, int selected)
{
    combo->clear();
    for (const auto& item : items)
        combo->addItem(QLatin1String(item.first), item.second);
    combo->setCurrentIndex(combo->findData(selected));
}

} // namespace

QGPSPropertyWidget* QGPSPropertyWidget::instance()
{
    static QGPSPropertyWidget* widget = nullptr;
    if (!widget)
        widget = new QGPSPropertyWidget(nullptr);
    return widget;
}

void QGPSPropertyWidget::setupUi()
{
    setObjectName(QStringLiteral("QGPSPropertyWidget"));
    setWindowTitle(translated("GPS Settings"));
    resize(432, 535);
    auto* page = named(new QVBoxLayout(this), "verticalLayout_5");

    m_settingsGroup = new QGroupBox(translated("GPS Connection Settings"), this);
    m_settingsGroup->setObjectName(QStringLiteral("m_settingsGroup"));
    auto* settingsLayout = named(new QVBoxLayout(m_settingsGroup), "verticalLayout_6");
    auto* firstLine = named(new QHBoxLayout(), "horizontalLayout_4");
    auto* secondLine = named(new QHBoxLayout(), "horizontalLayout_5");
    m_portCombo = makeCombo(m_settingsGroup, "m_portCombo");
    m_portCombo->setEditable(true);
    m_portCombo->setMinimumWidth(100);
    m_portCombo->addItem(QStringLiteral("COM1"));
    m_baudRateCombo = makeCombo(m_settingsGroup, "m_baudRateCombo");
    m_dataBitsCombo = makeCombo(m_settingsGroup, "m_dataBitsCombo");
    m_stopBitsCombo = makeCombo(m_settingsGroup, "m_stopBitsCombo");
    m_parityCombo = makeCombo(m_settingsGroup, "m_parityCombo");
    m_flowControlCombo = makeCombo(m_settingsGroup, "m_flowControlCombo");
    firstLine->addWidget(makeLabel(m_settingsGroup, "m_portLabel", "Port"));
    firstLine->addWidget(m_portCombo);
    firstLine->addWidget(makeLabel(m_settingsGroup, "m_baudRateLabel", "Baud Rate"));
    firstLine->addWidget(m_baudRateCombo);
    firstLine->addWidget(makeLabel(m_settingsGroup, "m_dataBitsLabel", "Data Bits"));
    firstLine->addWidget(m_dataBitsCombo);
    secondLine->addWidget(makeLabel(m_settingsGroup, "m_stopBitsLabel", "Stop Bits"));
    secondLine->addWidget(m_stopBitsCombo);
    secondLine->addWidget(makeLabel(m_settingsGroup, "m_parityLabel", "Parity"));
    secondLine->addWidget(m_parityCombo);
    secondLine->addWidget(makeLabel(m_settingsGroup, "m_flowControlLabel", "Flow Control"));
    secondLine->addWidget(m_flowControlCombo);
    settingsLayout->addLayout(firstLine);
    settingsLayout->addLayout(secondLine);
    page->addWidget(m_settingsGroup);

    m_gpsGroup = new QGroupBox(translated("Enable GPS"), this);
    m_gpsGroup->setObjectName(QStringLiteral("m_gpsGroup"));
    m_gpsGroup->setCheckable(true);
    m_gpsGroup->setChecked(false);
    auto* gpsLayout = named(new QVBoxLayout(m_gpsGroup), "verticalLayout_4");
    auto* statusLine = named(new QHBoxLayout(), "horizontalLayout_2");
    m_statusIcon = new QLabel(m_gpsGroup);
    m_statusIcon->setObjectName(QStringLiteral("m_statusIcon"));
    m_statusIcon->setPixmap(QPixmap(QLatin1String(kExclamation)));
    m_statusLabel = new QLabel(translated("GPS service is not enabled."), m_gpsGroup);
    m_statusLabel->setObjectName(QStringLiteral("m_statusLabel"));
    m_statusLabel->setTextFormat(Qt::AutoText);
    statusLine->addWidget(m_statusIcon);
    statusLine->addWidget(m_statusLabel);
    statusLine->addStretch();
    gpsLayout->addLayout(statusLine);

    m_positionGroup = new QGroupBox(translated("Position"), m_gpsGroup);
    m_positionGroup->setObjectName(QStringLiteral("m_positionGroup"));
    auto* positionLayout = named(new QVBoxLayout(m_positionGroup), "verticalLayout");
    auto* grid = named(new QGridLayout(), "gridLayout");
    m_latitudeEdit = makeEdit(m_positionGroup, "m_latitudeEdit");
    m_longitudeEdit = makeEdit(m_positionGroup, "m_longitudeEdit");
    m_northingEdit = makeEdit(m_positionGroup, "m_northingEdit");
    m_eastingEdit = makeEdit(m_positionGroup, "m_eastingEdit");
    grid->addWidget(makeLabel(m_positionGroup, "m_latitudeLabel", "Latitude"), 0, 0);
    grid->addWidget(m_latitudeEdit, 0, 1);
    grid->addWidget(makeLabel(m_positionGroup, "m_longitudeLabel", "Longitude"), 0, 2);
    grid->addWidget(m_longitudeEdit, 0, 3);
    grid->addWidget(makeLabel(m_positionGroup, "m_northingLabel", "Northing"), 1, 0);
    grid->addWidget(m_northingEdit, 1, 1);
    grid->addWidget(makeLabel(m_positionGroup, "m_eastingLabel", "Easting"), 1, 2);
    grid->addWidget(m_eastingEdit, 1, 3);
    positionLayout->addLayout(grid);
    auto* gridRefLine = named(new QHBoxLayout(), "horizontalLayout");
    m_gridRefEdit = makeEdit(m_positionGroup, "m_gridRefEdit");
    m_gridRefEdit->setMinimumWidth(120);
    m_heightEdit = makeEdit(m_positionGroup, "m_heightEdit");
    m_heightEdit->setFixedWidth(60);
    gridRefLine->addWidget(makeLabel(m_positionGroup, "m_gridRefLabel", "O/S Grid Reference"));
    gridRefLine->addWidget(m_gridRefEdit);
    gridRefLine->addWidget(makeLabel(m_positionGroup, "m_heightLabel", "Height"));
    gridRefLine->addWidget(m_heightEdit);
    auto* metres = new QLabel(translated("m"), m_positionGroup);
    metres->setObjectName(QStringLiteral("label_2"));
    gridRefLine->addWidget(metres);
    positionLayout->addLayout(gridRefLine);
    gpsLayout->addWidget(m_positionGroup);

    auto* lastRow = named(new QHBoxLayout(), "horizontalLayout_3");
    m_mapGroup = new QGroupBox(translated("Satellite Map"), m_gpsGroup);
    m_mapGroup->setObjectName(QStringLiteral("m_mapGroup"));
    m_mapGroup->setMinimumSize(250, 250);
    auto* mapLayout = named(new QVBoxLayout(m_mapGroup), "verticalLayout_2");
    mapLayout->setContentsMargins(2, 2, 2, 2);
    m_mapWidget = new QSatelliteWidget(m_mapGroup);
    m_mapWidget->setObjectName(QStringLiteral("m_mapWidget"));
    m_mapWidget->setMinimumSize(230, 230);
    mapLayout->addWidget(m_mapWidget);
    lastRow->addWidget(m_mapGroup);

    auto* rightColumn = named(new QVBoxLayout(), "verticalLayout_3");
    m_satellitesGroup = new QGroupBox(translated("Satellites"), m_gpsGroup);
    m_satellitesGroup->setObjectName(QStringLiteral("m_satellitesGroup"));
    auto* satellites = named(new QGridLayout(m_satellitesGroup), "gridLayout_2");
    m_inUseEdit = makeEdit(m_satellitesGroup, "m_inUseEdit");
    m_inViewEdit = makeEdit(m_satellitesGroup, "m_inViewEdit");
    satellites->addWidget(makeLabel(m_satellitesGroup, "m_inUseLabel", "In Use"), 0, 0);
    satellites->addWidget(m_inUseEdit, 0, 1);
    satellites->addWidget(makeLabel(m_satellitesGroup, "m_inViewLabel", "In View"), 1, 0);
    satellites->addWidget(m_inViewEdit, 1, 1);
    rightColumn->addWidget(m_satellitesGroup);
    m_dopGroup = new QGroupBox(translated("Dilution of Precision"), m_gpsGroup);
    m_dopGroup->setObjectName(QStringLiteral("m_dopGroup"));
    auto* dop = named(new QGridLayout(m_dopGroup), "gridLayout_3");
    m_positionDOPEdit = makeEdit(m_dopGroup, "m_positionDOPEdit");
    m_horizontalDOPEdit = makeEdit(m_dopGroup, "m_horizontalDOPEdit");
    m_verticalDOPEdit = makeEdit(m_dopGroup, "m_verticalDOPEdit");
    dop->addWidget(makeLabel(m_dopGroup, "m_positionDOPLabel", "Position"), 0, 0);
    dop->addWidget(m_positionDOPEdit, 0, 1);
    dop->addWidget(makeLabel(m_dopGroup, "m_horizontalDOPLabel", "Horizontal"), 1, 0);
    dop->addWidget(m_horizontalDOPEdit, 1, 1);
    dop->addWidget(makeLabel(m_dopGroup, "m_verticalDOPLabel", "Vertical"), 2, 0);
    dop->addWidget(m_verticalDOPEdit, 2, 1);
    rightColumn->addWidget(m_dopGroup);
    rightColumn->addStretch();
    for (QLineEdit* edit :
        {m_inUseEdit, m_inViewEdit, m_positionDOPEdit, m_horizontalDOPEdit, m_verticalDOPEdit})
        edit->setMaximumWidth(60);
    lastRow->addLayout(rightColumn);
    gpsLayout->addLayout(lastRow);
    page->addWidget(m_gpsGroup);

    QWidget* order[] = {m_portCombo, m_baudRateCombo, m_dataBitsCombo, m_stopBitsCombo, m_parityCombo,
        m_flowControlCombo, m_gpsGroup, m_latitudeEdit, m_longitudeEdit, m_northingEdit, m_eastingEdit,
        m_gridRefEdit, m_heightEdit, m_inUseEdit, m_inViewEdit, m_positionDOPEdit, m_horizontalDOPEdit,
        m_verticalDOPEdit};
    for (size_t i = 0; i + 1 < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i], order[i + 1]);
}

QGPSPropertyWidget::QGPSPropertyWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_service(GPSService::instance())
{
    setupUi();
    fill(m_baudRateCombo,
        {{"110", 2}, {"300", 6}, {"600", 7}, {"1200", 8}, {"2400", 10}, {"4800", 11}, {"9600", 12},
            {"14400", 13}, {"19200", 14}, {"38400", 15}, {"56000", 16}, {"57600", 17}, {"115200", 19},
            {"128000", 20}, {"256000", 21}},
        11);
    fill(m_dataBitsCombo, {{"5", 0}, {"6", 1}, {"7", 2}, {"8", 3}}, 3);
    fill(m_parityCombo, {{"None", 0}, {"Odd", 1}, {"Even", 2}, {"Mark", 3}, {"Space", 4}}, 0);
    fill(m_stopBitsCombo, {{"1 Bit", 0}, {"1.5 Bits", 1}, {"2 Bits", 2}}, 0);
    fill(m_flowControlCombo, {{"Off", 0}, {"Hardware", 1}, {"X-On / X-Off", 2}}, 0);

    if (m_service) {
        connect(m_service.get(), &GPSService::status, this, &QGPSPropertyWidget::onGPSUpdate);
        connect(m_service.get(), &GPSService::position, this, &QGPSPropertyWidget::onGPSPosition);
        m_service->getPorts(m_ports);
        m_portCombo->clear();
        for (const auto& port : qAsConst(m_ports))
            m_portCombo->addItem(port.second, port.first);
        QString name;
        PortSettings settings;
        bool running = false;
        m_service->getPortSettings(name, settings, running);
        if (!name.isEmpty())
            setCombo(m_portCombo, name, 0);
        setCombo(m_baudRateCombo, settings.baudRate, 5);
        setCombo(m_dataBitsCombo, settings.dataBits, 3);
        setCombo(m_parityCombo, settings.parity, 0);
        setCombo(m_stopBitsCombo, settings.stopBits, 0);
        setCombo(m_flowControlCombo, settings.flowControl, 0);
        m_gpsGroup->setChecked(running);
    }

    connect(m_gpsGroup, &QGroupBox::clicked, this, &QGPSPropertyWidget::onEnableGPSGroup);
    connect(m_portCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QGPSPropertyWidget::onConnectionSettingChange);
    connect(m_portCombo, &QComboBox::editTextChanged, this, &QGPSPropertyWidget::onConnectionSettingChange);
    for (QComboBox* combo :
        {m_baudRateCombo, m_dataBitsCombo, m_parityCombo, m_stopBitsCombo, m_flowControlCombo})
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QGPSPropertyWidget::onConnectionSettingChange);
}

QGPSPropertyWidget::~QGPSPropertyWidget() = default;

bool QGPSPropertyWidget::isGPSEnabled() const
{
    return m_gpsGroup->isChecked();
}

void QGPSPropertyWidget::saveSettings()
{
    QString port;
    PortSettings settings;
    getSettings(port, settings);
    if (m_service)
        m_service->savePortSettings(port, settings);
}

void QGPSPropertyWidget::openGPS()
{
    QString port;
    PortSettings settings;
    getSettings(port, settings);
    if (m_service)
        m_service->open(port, settings);
}

void QGPSPropertyWidget::getSettings(QString& port, PortSettings& settings)
{
    const int index = m_portCombo->currentIndex();
    if (!m_ports.isEmpty() && index >= 0 && index < m_ports.size()
        && m_portCombo->currentText() == m_ports.at(index).second)
        port = m_portCombo->itemData(index).toString();
    if (port.isEmpty()) {
        const QString text = m_portCombo->currentText().trimmed();
        bool digits = true;
        for (const QChar c : text)
            digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (text.left(3).toLower() == QLatin1String("com"))
            port = QStringLiteral("COM") + QString::number(text.mid(3).toInt());
        else if (digits)
            port = QStringLiteral("COM") + QString::number(text.toInt());
        else
            port = text;
    }
    settings.baudRate = m_baudRateCombo->currentData().toInt();
    settings.dataBits = m_dataBitsCombo->currentData().toInt();
    settings.parity = m_parityCombo->currentData().toInt();
    settings.stopBits = m_stopBitsCombo->currentData().toInt();
    settings.flowControl = m_flowControlCombo->currentData().toInt();
}

void QGPSPropertyWidget::setCombo(QComboBox* combo, const QString& value, int fallback)
{
    if (combo->count() == 0)
        return;
    const bool blocked = combo->blockSignals(true);
    int index = -1;
    for (int i = 0; i < combo->count() && index < 0; ++i) {
        if (combo->itemData(i).toString() == value)
            index = i;
    }
    combo->setCurrentIndex(index >= 0 ? index : fallback);
    combo->blockSignals(blocked);
}

void QGPSPropertyWidget::setCombo(QComboBox* combo, int value, int fallback)
{
    const bool blocked = combo->blockSignals(true);
    int index = -1;
    for (int i = 0; i < combo->count() && index < 0; ++i) {
        bool ok = false;
        if (combo->itemData(i).toInt(&ok) == value && ok)
            index = i;
    }
    combo->setCurrentIndex(index >= 0 ? index : fallback);
    combo->blockSignals(blocked);
}

void QGPSPropertyWidget::showStatusIcon(const char* resource)
{
    m_statusIcon->setPixmap(QPixmap(QLatin1String(resource)));
}

void QGPSPropertyWidget::onEnableGPSGroup(bool flag)
{
    bool blocked = m_gpsGroup->blockSignals(true);
    m_gpsGroup->setChecked(flag);
    m_gpsGroup->blockSignals(blocked);
    if (m_service && m_portCombo->count() > 0) {
        if (flag)
            openGPS();
        else
            m_service->close();
        emit enableGPS(flag);
        if (flag)
            return;
    } else {
        blocked = m_gpsGroup->blockSignals(true);
        m_gpsGroup->setChecked(false);
        m_gpsGroup->blockSignals(blocked);
    }
    m_lastState = 0;
    showStatusIcon(kExclamation);
    m_statusLabel->setText(QStringLiteral("GPS service is not enabled"));
    for (QWidget* group : {m_positionGroup, m_mapGroup, m_satellitesGroup, m_dopGroup})
        group->setEnabled(false);
}

void QGPSPropertyWidget::onConnectionSettingChange()
{
    if (m_gpsGroup->isChecked() && m_service)
        openGPS();
}

void QGPSPropertyWidget::onGPSUpdate(int status, QString statusStr)
{
    m_lastState = status;
    switch (status) {
    case 0:
    case 2:
        showStatusIcon(kExclamation);
        break;
    case 1:
    case 3:
    case 4:
        showStatusIcon(kError);
        break;
    case 5:
        showStatusIcon(kTick);
        break;
    default:
        break;
    }
    m_statusLabel->setText(statusStr);
    const bool live = status != 0 && status != 2;
    m_positionGroup->setEnabled(live);
    m_satellitesGroup->setEnabled(live);
    m_dopGroup->setEnabled(live);
    if (!live)
        m_mapGroup->setEnabled(false);
}

void QGPSPropertyWidget::onGPSPosition(GPSPositionPtr pPos)
{
    if (pPos && m_lastState != 0 && m_lastState != 2)
        updatePosition(*pPos);
}

void QGPSPropertyWidget::updatePosition(const GPSPosition& p)
{
    m_positionGroup->setEnabled(p.fix());
    m_latitudeEdit->setText(p.latitudeNMEA());
    m_longitudeEdit->setText(p.longitudeNMEA());
    m_northingEdit->setText(QString::number(static_cast<qint64>(p.northing())));
    m_eastingEdit->setText(QString::number(static_cast<qint64>(p.easting())));
    m_gridRefEdit->setText(p.gridReference());
    m_heightEdit->setText(QString::asprintf("%.1f", p.height()));
    const bool anySatellite = !p.satellites().isEmpty();
    m_mapGroup->setEnabled(anySatellite);
    m_mapWidget->setEnabled(anySatellite);
    m_mapWidget->updateSatellites(p);
    auto count = [](QLineEdit* edit, int value) {
        edit->setText(value < 0 ? QStringLiteral("0") : QString::number(value));
        edit->setEnabled(value >= 0);
    };
    count(m_inUseEdit, p.satellitesInUse());
    count(m_inViewEdit, p.satellitesInView());
    m_dopGroup->setEnabled(true);
    updateDOPEdit(m_positionDOPEdit, p.PDOP());
    updateDOPEdit(m_horizontalDOPEdit, p.HDOP());
    updateDOPEdit(m_verticalDOPEdit, p.VDOP());
}

void QGPSPropertyWidget::updateDOPEdit(QLineEdit* edit, double value)
{
    if (value < -0.5) {
        edit->setEnabled(false);
        return;
    }
    edit->setEnabled(true);
    edit->setText(QString::asprintf("%.2f", value));
    QColor colour(0, 255, 33);
    if (value > 20)
        colour = QColor(255, 2, 32);
    else if (value > 10)
        colour = QColor(255, 106, 0);
    else if (value > 5)
        colour = QColor(255, 216, 0);
    else if (value > 2)
        colour = QColor(182, 255, 0);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Active, QPalette::Base, colour);
    palette.setColor(QPalette::Active, QPalette::AlternateBase, colour);
    edit->setPalette(palette);
}
