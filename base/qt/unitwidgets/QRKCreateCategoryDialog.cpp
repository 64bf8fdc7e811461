#include "base/qt/unitwidgets/QRKCreateCategoryDialog.h"

#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QPushButton>
#include <QRegExpValidator>
#include <QStringList>

#include <memory>

namespace rkBase {

QRKCreateCategoryDialog::QRKCreateCategoryDialog(UnitRegistry* registry, QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint
            | Qt::WindowCloseButtonHint)
    , m_registry(registry)
{
    setupUi(this);
    setModal(true);
    setSizeGripEnabled(true);
    nonUniqueWarning->hide();
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    connect(name_lineEdit, &QLineEdit::textEdited, this, &QRKCreateCategoryDialog::textEdited);

    // The display names of the present categories, taken literally.
    QStringList names;
    if (registry != nullptr) {
        for (auto it = registry->categories_begin(); it != registry->categories_end(); ++it)
            names << QRegExp::escape(it->second->getCategoryDisplayName());
    }
    m_categoryNames = QRegExp(QStringLiteral("\\b(") + names.join(QLatin1Char('|')) + QStringLiteral(")\\b"),
        Qt::CaseSensitive, QRegExp::RegExp);

    // One word of letters, digits and underscores.
    name_lineEdit->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("\\b\\w+\\b")), this));
    // What a type means is up to the registry that creates categories.
    type_comboBox->clear();
}

QRKCreateCategoryDialog::~QRKCreateCategoryDialog() = default;

void QRKCreateCategoryDialog::textEdited(const QString& text)
{
    QPushButton* ok = buttonBox->button(QDialogButtonBox::Ok);
    if (m_categoryNames.exactMatch(text)) {
        nonUniqueWarning->show();
        ok->setEnabled(false);
    } else {
        nonUniqueWarning->hide();
        ok->setEnabled(!text.isEmpty());
    }
}

void QRKCreateCategoryDialog::accept()
{
    m_createdName.clear();
    if (m_registry) {
        const auto created = m_registry->insert_category(
            name_lineEdit->text().toStdString(), type_comboBox->currentText().toStdString(), std::string());
        if (created.second)
            m_createdName = name_lineEdit->text();
    }
    QDialog::accept();
}

void QRKCreateCategoryDialog::reject()
{
    m_createdName.clear();
    QDialog::reject();
}

QString QRKCreateCategoryDialog::createCategory(UnitRegistry* registry, QWidget* parent)
{
    // Released when done; only the name is handed back.
    auto dialog = std::make_unique<QRKCreateCategoryDialog>(registry, parent);
    if (dialog->exec() != QDialog::Accepted)
        return QString();
    return dialog->createdName();
}

} // namespace rkBase
