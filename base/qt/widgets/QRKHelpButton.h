#pragma once

#include "base/qt/widgets/QButton.h"

namespace rkBase {

// A "Help" button that opens its help location through the product
// information. It stays disabled while it has no location and hides itself in
// the viewer program, which carries no help.
class QRKHelpButton : public QButton
{
    Q_OBJECT
    Q_PROPERTY(QString helpLocation READ helpLocation WRITE setHelpLocation)

public:
    explicit QRKHelpButton(QWidget* parent = nullptr);

    const QString& helpLocation() const { return m_helpLocation; }

public slots:
    void setHelpLocation(const QString& location);

protected slots:
    void openHelp();

private:
    QString m_helpLocation;
};

} // namespace rkBase
