#include "base/qt/widgets/QRKHelpButton.h"

#include "base/qt/product/rkProductInfo.h"

#include <QPixmap>

namespace rkBase {

QRKHelpButton::QRKHelpButton(QWidget* parent)
    : QButton(parent, QButton::HelpButton)
{
    setText(tr("Help"));
    setImage(QPixmap(QStringLiteral(":/rkBaseQt/Resources/help.png")));
    connect(this, &QButton::clicked, this, &QRKHelpButton::openHelp);
    setEnabled(false);
}

void QRKHelpButton::setHelpLocation(const QString& location)
{
    if (rkProductInfo::const_instance().product_name() == "QuarexViewer") {
        hide();
        return;
    }
    m_helpLocation = location;
    setEnabled(!location.isEmpty());
}

void QRKHelpButton::openHelp()
{
    if (!m_helpLocation.isEmpty())
        rkProductInfo::instance().showHelp(m_helpLocation);
}

} // namespace rkBase
