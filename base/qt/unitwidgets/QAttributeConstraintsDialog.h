#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>

class QValidator;

namespace Ui {
class QAttributeConstraintsDialog;
}

namespace rkBase {

class UnitRegistry;

// The values an attribute permits, as a table of integer codes and the values
// they stand for. The table is filled from a registry property, edited here
// (when the dialog is editable) and written back by the caller.
class QAttributeConstraintsDialog : public QDialog
{
    Q_OBJECT

public:
    QAttributeConstraintsDialog(bool editable, QWidget* parent = nullptr);
    ~QAttributeConstraintsDialog() override;

    // Fills the table from the permitted values of property `index`; false
    // without registry or property index.
    bool addConstraints(UnitRegistry* registry, int index);
    // Replaces the permitted values of property `index` with the rows whose
    // code is an integer; true when at least one was stored.
    bool setConstraints(UnitRegistry* registry, int index);

    // What the value field accepts: integers, real numbers or any text.
    void setTypeInt();
    void setTypeReal();
    void setTypeText();

    void clearAll();
    std::uint64_t constraintsCount() const;

private slots:
    void onClearAll();
    void onAddValue();
    void onRemoveValue();
    void onSelectionChanged();
    void onValueChanged();

private:
    void addKeyValuePair(const QString& code, const QString& value);
    void replaceValidator(QValidator* validator);

    std::unique_ptr<Ui::QAttributeConstraintsDialog> m_ui;
};

} // namespace rkBase
