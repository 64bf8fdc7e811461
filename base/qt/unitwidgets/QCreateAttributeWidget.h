#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>

class QComboBox;
class QFrame;
class QPushButton;

namespace Ui {
class QCreateAttributeWidget;
}

namespace rkBase {

class QAttributeConstraintsDialog;
class QRKColorButton;
class UnitRegistry;

// The form that describes a new attribute: name, type, category, colour and
// permitted values. It proposes a free name, warns when the typed name is
// taken and then shows the existing attribute's settings, locked. Names are
// taken without regard to letter case, as the registry compares them. The
// registry is not owned.
class QCreateAttributeWidget : public QWidget
{
    Q_OBJECT

public:
    // The suffix of the next proposed name, shared by every form.
    static std::uint64_t m_counter;

    explicit QCreateAttributeWidget(QWidget* parent = nullptr);
    ~QCreateAttributeWidget() override;

    void setUnitRegistry(UnitRegistry* registry);
    // Proposes a free name and lists the attributes whose settings can be taken over.
    void updateAttributeNameComboBox();
    // Shows the settings of the attribute `name`, or those of a new real one.
    void setSystemType(const QString& name);
    void setCategory(const QString& text);
    // Writes the permitted values edited here into property `index` and empties the table.
    void setConstraint(const int& index);
    void setShowLabelUniqueName(bool show) { m_showUniqueWarning = show; }
    void restrictToReal();
    void dontAllowChooseCategory();
    // Gives back the suffix of a proposal that was not taken.
    void removeOneCounter();

    QComboBox* nameComboBox() const { return m_nameBox; }
    QComboBox* typeComboBox() const { return m_typeBox; }
    QComboBox* categoryComboBox() const { return m_categoryBox; }
    QPushButton* constraintsButton() const { return m_constraintsButton; }
    QRKColorButton* colorButton() const { return m_colorButton; }
    QFrame* nonUniqueWarning() const { return m_nonUniqueWarning; }
    QAttributeConstraintsDialog* constraintsDialog() const { return m_constraintsDialog; }
    QString constraintsText() const;

public slots:
    // True when `text` names an existing attribute.
    bool onTextEdited(const QString& text);

private slots:
    void onTypeChanged(const QString& type);
    void onEditConstraints();

private:
    bool nameExists(const QString& name) const;
    void showInBox(QComboBox* box, const QString& text);

    std::unique_ptr<Ui::QCreateAttributeWidget> m_ui;
    QComboBox* m_nameBox;
    QComboBox* m_typeBox;
    QComboBox* m_categoryBox;
    QPushButton* m_constraintsButton;
    QRKColorButton* m_colorButton;
    QFrame* m_nonUniqueWarning;
    QAttributeConstraintsDialog* m_constraintsDialog = nullptr;
    QPointer<UnitRegistry> m_registry;
    bool m_showUniqueWarning = true;
};

} // namespace rkBase
