#pragma once

#include "base/qt/ui_QRKCreateCategoryDialog.h"

#include <QDialog>
#include <QPointer>
#include <QRegExp>
#include <QString>

namespace rkBase {

class UnitRegistry;

// Asks for the name of a new unit category, one word that no category shows
// yet, and asks the registry to create it. Registries that create no
// categories (the base registry) leave the created name empty. The registry
// is not owned.
class QRKCreateCategoryDialog : public QDialog, public Ui::QRKCreateCategoryDialog
{
    Q_OBJECT

public:
    QRKCreateCategoryDialog(UnitRegistry* registry, QWidget* parent = nullptr);
    ~QRKCreateCategoryDialog() override;

    // Runs the dialog; the name of the created category, or an empty text.
    static QString createCategory(UnitRegistry* registry, QWidget* parent);

    const QString& createdName() const { return m_createdName; }

private slots:
    void accept() override;
    void reject() override;
    void textEdited(const QString& text);

private:
    QString m_createdName;
    QRegExp m_categoryNames;
    QPointer<UnitRegistry> m_registry;
};

} // namespace rkBase
