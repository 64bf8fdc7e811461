#pragma once

#include <QColor>
#include <QProxyStyle>

namespace rkBase {

// The application style of the programs: the platform style with tighter
// layouts (wider ones for the launcher), compact push buttons, right-aligned
// spin boxes and numbers in line edits, a darker inactive selection, a longer
// delay before a held spin-box button repeats, and push buttons drawn filled
// with their own button colour when their palette gives them one.
class QRKProxyStyle : public QProxyStyle
{
public:
    // The style takes ownership of the base style (null: the platform style).
    explicit QRKProxyStyle(QStyle* style = nullptr);

    void polish(QPalette& palette) override;
    void polish(QApplication* application) override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    QRect subElementRect(
        SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
        const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;

private:
    int m_layoutMargin;
    int m_layoutSpacing;
    int m_dialogButtonWidth = 50;
    int m_dialogButtonHeight = 20;
    // The application's own button colour; a push button whose palette
    // differs from it is drawn filled with its colour. Invalid until the
    // style polishes the application.
    QColor m_applicationButtonColor;
};

} // namespace rkBase
