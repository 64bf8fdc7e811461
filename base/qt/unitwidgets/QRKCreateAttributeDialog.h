#pragma once

#include <QDialog>
#include <QPointer>

#include <memory>

namespace Ui {
class QRKCreateAttributeDialog;
}

namespace rkBase {

class DisplayUnitManager;
class QCreateAttributeWidget;
class UnitRegistry;

// Asks for a new attribute and adds it to the unit registry, with its
// permitted values, when the user confirms. A name the registry already holds
// (in any letter case) is refused with a warning and the dialog stays open.
// The registry is not owned.
class QRKCreateAttributeDialog : public QDialog
{
    Q_OBJECT

public:
    QRKCreateAttributeDialog(UnitRegistry* registry, QWidget* parent = nullptr);
    ~QRKCreateAttributeDialog() override;

    // Runs the dialog; the name of the new attribute, or an empty text when
    // the user cancelled. The type can be held at "Real" and the category at
    // `category`.
    static QString createAttribute(UnitRegistry* registry, QWidget* parent, bool restrictToReal,
        bool fixCategory, const QString& category);

    QCreateAttributeWidget* createAttributeWidget() const;

private slots:
    void accept() override;
    void reject() override;
    void onTextEdited(const QString& text);

private:
    void setOkEnabled(bool enabled);

    std::unique_ptr<Ui::QRKCreateAttributeDialog> m_ui;
    QPointer<UnitRegistry> m_registry;
    QPointer<DisplayUnitManager> m_displayUnitManager;
};

} // namespace rkBase
