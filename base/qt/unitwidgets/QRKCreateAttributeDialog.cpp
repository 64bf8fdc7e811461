#include "base/qt/unitwidgets/QRKCreateAttributeDialog.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/unitwidgets/QCreateAttributeWidget.h"
#include "base/qt/valuewidgets/QRKColorButton.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include "ui_QRKCreateAttributeDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>

namespace rkBase {

namespace {

// Editable by the user (bit 8) and bit 2.
constexpr std::uint32_t newAttributeUsage = 260;

} // namespace

QRKCreateAttributeDialog::QRKCreateAttributeDialog(UnitRegistry* registry, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint
            | Qt::WindowCloseButtonHint)
    , m_ui(std::make_unique<Ui::QRKCreateAttributeDialog>())
    , m_registry(registry)
    , m_displayUnitManager(registry != nullptr ? registry->displayUnitManager() : nullptr)
{
    m_ui->setupUi(this);
    setModal(true);
    setSizeGripEnabled(true);

    QCreateAttributeWidget* form = m_ui->createAttributeWidget;
    form->setUnitRegistry(registry);
    form->updateAttributeNameComboBox();
    form->nonUniqueWarning()->hide();
    connect(form->nameComboBox(), &QComboBox::editTextChanged, this, &QRKCreateAttributeDialog::onTextEdited);

    QComboBox* categories = form->categoryComboBox();
    categories->clear();
    if (registry != nullptr) {
        for (auto it = registry->categories_begin(); it != registry->categories_end(); ++it)
            categories->addItem(it->second->getCategoryDisplayName());
    }
    if (m_displayUnitManager) {
        const QString unitless
            = m_displayUnitManager->getCategoryDisplayName(UnitRegistry::CATEGORY_DIMENSIONLESS);
        const int index = categories->findText(unitless, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            categories->setCurrentIndex(index);
    }
}

QRKCreateAttributeDialog::~QRKCreateAttributeDialog() = default;

QCreateAttributeWidget* QRKCreateAttributeDialog::createAttributeWidget() const
{
    return m_ui->createAttributeWidget;
}

void QRKCreateAttributeDialog::setOkEnabled(bool enabled)
{
    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(enabled);
}

void QRKCreateAttributeDialog::onTextEdited(const QString& text)
{
    setOkEnabled(!text.isEmpty() && !m_ui->createAttributeWidget->onTextEdited(text));
}

void QRKCreateAttributeDialog::accept()
{
    if (!m_displayUnitManager || !m_registry)
        return;
    QCreateAttributeWidget* form = m_ui->createAttributeWidget;
    const std::string category
        = m_displayUnitManager->getCategoryFromDisplayName(form->categoryComboBox()->currentText());
    const auto inserted = m_registry->insert_property(form->nameComboBox()->currentText().toStdString(),
        form->typeComboBox()->currentText().toStdString(), newAttributeUsage, form->colorButton()->color(),
        category, -1, -1);
    if (!inserted.second) {
        // The registry holds the name already, perhaps in another letter case
        // or added since it was typed: nothing was created.
        form->nonUniqueWarning()->show();
        setOkEnabled(false);
        return;
    }
    form->setConstraint(inserted.first->second);
    QDialog::accept();
}

void QRKCreateAttributeDialog::reject()
{
    m_ui->createAttributeWidget->removeOneCounter();
    QDialog::reject();
}

QString QRKCreateAttributeDialog::createAttribute(
    UnitRegistry* registry, QWidget* parent, bool restrictToReal, bool fixCategory, const QString& category)
{
    // Released when done; only the name is handed back.
    std::unique_ptr<QRKCreateAttributeDialog> dialog
        = std::make_unique<QRKCreateAttributeDialog>(registry, parent);
    QCreateAttributeWidget* form = dialog->createAttributeWidget();
    if (restrictToReal)
        form->restrictToReal();
    if (fixCategory)
        form->dontAllowChooseCategory();
    if (!category.isEmpty())
        form->setCategory(category);
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    return form->nameComboBox()->currentText();
}

} // namespace rkBase
