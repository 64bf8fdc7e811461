#pragma once

#include "base/qt/gps/GPSPosition.h"
#include "base/qt/gps/PortSettings.h"

#include <QPair>
#include <QVector>
#include <QWidget>

#include <memory>

class GPSService;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSatelliteWidget;

// The page on which the user picks the GPS receiver's serial port and line
// settings, switches GPS on and off and watches what the receiver reports:
// status, position, a sky plot of the satellites, satellite counts and the
// dilutions of precision coloured by quality. One page per process; it talks
// to the receiver only through GPSService. GUI thread only.
class QGPSPropertyWidget : public QWidget
{
    Q_OBJECT

public:
    static QGPSPropertyWidget* instance();
    ~QGPSPropertyWidget() override;

    bool isGPSEnabled() const;
    // Hands the port and settings of the form to the service to keep.
    void saveSettings();

signals:
    // The user's switch reached the service.
    void enableGPS(bool flag);

public slots:
    void onEnableGPSGroup(bool flag);

protected:
    explicit QGPSPropertyWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void openGPS();
    // The port name from the port combo (a listed port's name, or a typed
    // text: "3" and "com3" give COM3, anything else is taken as typed) and the
    // codes of the five line-setting combos.
    void getSettings(QString& port, PortSettings& settings);
    void setCombo(QComboBox* combo, const QString& value, int fallback);
    void setCombo(QComboBox* combo, int value, int fallback);
    void updatePosition(const GPSPosition& position);
    void updateDOPEdit(QLineEdit* edit, double value);

protected slots:
    void onConnectionSettingChange();
    void onGPSUpdate(int status, QString statusStr);
    void onGPSPosition(GPSPositionPtr pPos);

protected:
    // The page's form; the object names are those its styles and look-ups use.
    QGroupBox* m_settingsGroup = nullptr;
    QComboBox* m_portCombo = nullptr;
    QComboBox* m_baudRateCombo = nullptr;
    QComboBox* m_dataBitsCombo = nullptr;
    QComboBox* m_stopBitsCombo = nullptr;
    QComboBox* m_parityCombo = nullptr;
    QComboBox* m_flowControlCombo = nullptr;
    QGroupBox* m_gpsGroup = nullptr;
    QLabel* m_statusIcon = nullptr;
    QLabel* m_statusLabel = nullptr;
    QGroupBox* m_positionGroup = nullptr;
    QLineEdit* m_latitudeEdit = nullptr;
    QLineEdit* m_longitudeEdit = nullptr;
    QLineEdit* m_northingEdit = nullptr;
    QLineEdit* m_eastingEdit = nullptr;
    QLineEdit* m_gridRefEdit = nullptr;
    QLineEdit* m_heightEdit = nullptr;
    QGroupBox* m_mapGroup = nullptr;
    QSatelliteWidget* m_mapWidget = nullptr;
    QGroupBox* m_satellitesGroup = nullptr;
    QLineEdit* m_inUseEdit = nullptr;
    QLineEdit* m_inViewEdit = nullptr;
    QGroupBox* m_dopGroup = nullptr;
    QLineEdit* m_positionDOPEdit = nullptr;
    QLineEdit* m_horizontalDOPEdit = nullptr;
    QLineEdit* m_verticalDOPEdit = nullptr;

    QVector<QPair<QString, QString>> m_ports;
    int m_lastState = 0;

private:
    void setupUi();
    void showStatusIcon(const char* resource);
    std::shared_ptr<GPSService> m_service;
};
