#pragma once

#include <QWidget>

class QPushButton;

// A push button with a text, an image and a bezel style: the stand-in of the
// native button that the help button builds on. The bezel style only chooses
// how flat the button is drawn.
class QButton : public QWidget
{
    Q_OBJECT

public:
    enum BezelStyle
    {
        Rounded = 1,
        RegularSquare = 2,
        Disclosure = 5,
        ShadowlessSquare = 6,
        Circular = 7,
        TexturedSquare = 8,
        HelpButton = 9,
        SmallSquare = 10,
        TexturedRounded = 11,
        RoundRect = 12,
        Recessed = 13,
        RoundedDisclosure = 14,
        Inline = 15
    };

    explicit QButton(QWidget* parent, BezelStyle bezelStyle = Rounded);

    BezelStyle bezelStyle() const { return m_bezelStyle; }
    QString text() const;

public slots:
    void setText(const QString& text);
    void setImage(const QPixmap& image);
    void setChecked(bool checked);

signals:
    void clicked(bool checked = false);

private:
    QPushButton* m_button;
    BezelStyle m_bezelStyle;
};
