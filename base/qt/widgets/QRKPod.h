#pragma once

#include "base/qt/gps/GPSPosition.h"

#include <QFrame>

class QAbstractButton;
class QAction;
class QStyleOptionDockWidget;

namespace rkBase {

class QRKMiniButton;

// A titled panel frame: a title bar with the pod's title and small pick, GPS,
// shade, pin and close buttons. A pod can be shaded (collapsed to its title
// bar), pinned (made unclosable) and offers a toggle-view action that follows
// its visibility. It can act as a receiver of picked locations, with its own
// pick button or one given to it, and can offer the current GPS position.
class QRKPod : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(bool closable READ closable WRITE setClosable)
    Q_PROPERTY(bool pinable READ pinable WRITE setPinable)
    Q_PROPERTY(bool hasTitleBar READ hasTitleBar WRITE showTitleBar)
    Q_PROPERTY(bool canShade READ canShade WRITE setCanShade)
    Q_PROPERTY(bool canGPS READ canGPS WRITE setCanGPS)

public:
    explicit QRKPod(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QRKPod() override;

    const QString& title() const { return m_title; }
    bool closable() const { return m_closable; }
    bool pinable() const { return m_pinable; }
    bool canShade() const { return m_canShade; }
    void setCanShade(bool canShade);
    bool hasTitleBar() const { return m_hasTitleBar; }
    bool canGPS() const { return m_canGPS; }
    // Enables or disables the GPS button only.
    void enableGPS(bool enable);

    // Shows or hides the pick button (or enables the external one);
    // switching off unchecks it.
    void canBePickListener(bool can);
    bool canBePickListener() const;
    // Uses the given button as the pick button; null returns to the pod's own.
    void setExtPickButton(QAbstractButton* button);
    // Checks or unchecks the active pick button without a notification.
    void setPickListener(bool on);
    bool isPickListener() const;

    bool isShade() const;
    // Shades (true) or unshades the pod without shadeChanged().
    void shade(bool on);

    QAction* toggleViewAction() const { return m_toggleViewAction; }
    int titleBarHeight() const { return m_titleBarHeight; }

    QSize sizeHint() const override;

public slots:
    void setTitle(const QString& title);
    void setClosable(bool closable);
    void setPinable(bool pinable);
    void setCanGPS(bool canGPS);
    virtual void showTitleBar(bool on);

signals:
    void shadeChanged();
    void gpsClicked(GPSPositionPtr pPos);
    void signalIsPickListenerChanged(bool isPick);

protected slots:
    void pin(bool pinned);
    void toggleShade();
    void showMenu();
    void onGPSData(GPSPositionPtr pPos);
    void onGPSButton();
    void onPickButton();

protected:
    virtual bool canClose() const;
    void initStyleOption(QStyleOptionDockWidget* option) const;

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QRKMiniButton* closeButton() const { return m_closeButton; }
    QRKMiniButton* shadeButton() const { return m_shadeButton; }
    QRKMiniButton* pinButton() const { return m_pinButton; }
    QRKMiniButton* menuButton() const { return m_menuButton; }
    QRKMiniButton* gpsButton() const { return m_gpsButton; }
    QRKMiniButton* pickButton() const { return m_pickButton; }

private:
    void applyShade(bool on);
    QAbstractButton* activePickButton() const;

    QString m_title;
    bool m_hasTitleBar = true;
    bool m_closable = true;
    bool m_pinable = false;
    bool m_canShade = true;
    int m_titleBarHeight = 0;
    QWidget* m_titleBar = nullptr;
    QRKMiniButton* m_closeButton = nullptr;
    QRKMiniButton* m_shadeButton = nullptr;
    QRKMiniButton* m_pinButton = nullptr;
    QRKMiniButton* m_menuButton = nullptr;
    QRKMiniButton* m_gpsButton = nullptr;
    QRKMiniButton* m_pickButton = nullptr;
    QAbstractButton* m_extPickButton = nullptr;
    QAction* m_toggleViewAction = nullptr;
    bool m_canGPS = false;
    GPSPositionPtr m_lastPosition;
};

} // namespace rkBase
