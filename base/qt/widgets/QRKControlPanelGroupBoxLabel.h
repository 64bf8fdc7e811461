#pragma once

#include <QWidget>

#include <memory>

class QGridLayout;
class QLabel;

namespace rkBase {

// A caption strip of the control panels: a centred label on a background a
// shade darker than the window.
class QRKControlPanelGroupBoxLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel)

public:
    explicit QRKControlPanelGroupBoxLabel(QWidget* parent = nullptr);
    ~QRKControlPanelGroupBoxLabel() override;

    QString label() const;
    void setLabel(const QString& text);

private:
    struct Form
    {
        QGridLayout* gridLayout = nullptr;
        QLabel* label = nullptr;

        void setupUi(QWidget* widget);
        void retranslateUi(QWidget* widget);
    };

    std::unique_ptr<Form> m_form;
};

} // namespace rkBase
