#include "base/qt/unitwidgets/QCreateAttributeWidget.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/unitwidgets/QAttributeConstraintsDialog.h"
#include "base/qt/valuewidgets/QRKColorButton.h"
#include "base/qt/units/UnitRegistry.h"

#include "ui_QCreateAttributeWidget.h"

#include <QRegExp>
#include <QRegExpValidator>
#include <QSignalBlocker>

namespace rkBase {

namespace {

const QString realType = QStringLiteral("Real");
const QString integerType = QStringLiteral("Integer");
const QString textType = QStringLiteral("Text");
const QString colourType = QStringLiteral("Colour");

bool takesCategory(const QString& type)
{
    return type == integerType || type == realType;
}

bool takesConstraints(const QString& type)
{
    return type == textType || type == integerType || type == realType;
}

// The registry calls colours "Color"; the form shows "Colour".
QString shownType(const std::string& type)
{
    return type == UnitRegistry::COLOR_SYSTEM_TYPE ? colourType : QString::fromStdString(type);
}

} // namespace

std::uint64_t QCreateAttributeWidget::m_counter = 1;

QCreateAttributeWidget::QCreateAttributeWidget(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::QCreateAttributeWidget>())
{
    m_ui->setupUi(this);
    m_nameBox = m_ui->comboBoxAttributeName;
    m_typeBox = m_ui->comboBoxType;
    m_categoryBox = m_ui->comboBoxCategory;
    m_constraintsButton = m_ui->constraintsButton;
    m_colorButton = m_ui->colorButton;
    m_nonUniqueWarning = m_ui->nonUniqueWarning;

    connect(m_nameBox, &QComboBox::editTextChanged, this, &QCreateAttributeWidget::onTextEdited);
    connect(m_typeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this](int index) { onTypeChanged(m_typeBox->itemText(index)); });
    connect(m_constraintsButton, &QPushButton::clicked, this, &QCreateAttributeWidget::onEditConstraints);
}

QCreateAttributeWidget::~QCreateAttributeWidget() = default;

void QCreateAttributeWidget::setUnitRegistry(UnitRegistry* registry)
{
    m_registry = registry;
}

bool QCreateAttributeWidget::nameExists(const QString& name) const
{
    // The registry's own comparison, which ignores letter case: a name it
    // would refuse to add counts as taken.
    return m_registry && m_registry->find_property(name.toStdString()) != m_registry->properties_end();
}

void QCreateAttributeWidget::updateAttributeNameComboBox()
{
    if (!m_registry)
        return;

    // A name begins and ends with a letter, digit or underscore and holds only
    // those, blanks and colons.
    m_nameBox->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("\\b[:\\w\\s]+\\b")), this));

    QSignalBlocker blocker(m_nameBox);
    m_nameBox->clear();

    QString proposal = QStringLiteral("New Attribute Name");
    while (nameExists(proposal)) {
        proposal = QStringLiteral("New Attribute Name_%1").arg(m_counter);
        ++m_counter;
    }
    m_nameBox->insertItem(0, proposal, realType);

    int position = 1;
    for (auto it = m_registry->properties_begin(); it != m_registry->properties_end(); ++it) {
        const std::string& type = m_registry->property_to_system_type(it);
        if (!m_registry->visible_to_user(it))
            continue;
        if (type != UnitRegistry::REAL_SYSTEM_TYPE && type != UnitRegistry::TEXT_SYSTEM_TYPE
            && type != UnitRegistry::COLOR_SYSTEM_TYPE)
            continue;
        m_nameBox->insertItem(
            position++, QString::fromStdString(m_registry->property_name(it)), QString::fromStdString(type));
    }
    m_nameBox->setCurrentIndex(0);
    blocker.unblock();
    setSystemType(proposal);
}

void QCreateAttributeWidget::removeOneCounter()
{
    if (m_counter > 1)
        --m_counter;
}

void QCreateAttributeWidget::showInBox(QComboBox* box, const QString& text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
}

void QCreateAttributeWidget::setSystemType(const QString& name)
{
    if (!m_registry)
        return;
    const DisplayUnitManager* display = m_registry->displayUnitManager();
    const std::string key = name.toStdString();
    const bool isNew = m_registry->find_property(key) == m_registry->properties_end();
    if (isNew) {
        showInBox(m_typeBox, realType);
        if (display != nullptr)
            showInBox(m_categoryBox, display->getCategoryDisplayName(UnitRegistry::CATEGORY_DIMENSIONLESS));
    } else {
        if (display == nullptr)
            return;
        showInBox(m_typeBox, shownType(m_registry->property_to_system_type(key)));
        showInBox(m_categoryBox, display->getCategoryDisplayName(m_registry->property_category(key)));
    }

    const QString type = m_typeBox->currentText();
    m_typeBox->setEnabled(isNew);
    m_categoryBox->setEnabled(takesCategory(type) && isNew);
    m_constraintsButton->setEnabled(takesConstraints(type) && isNew);
    m_colorButton->setEnabled(isNew);
}

bool QCreateAttributeWidget::onTextEdited(const QString& text)
{
    const bool exists = nameExists(text);
    m_nonUniqueWarning->setVisible(exists && m_showUniqueWarning);
    setSystemType(text);
    return exists;
}

void QCreateAttributeWidget::onTypeChanged(const QString& type)
{
    m_constraintsButton->setEnabled(takesConstraints(type));
    m_categoryBox->setEnabled(takesCategory(type));
    if (m_constraintsDialog != nullptr)
        m_constraintsDialog->clearAll();
    m_ui->constraintsCountLabel->setText(tr("Unconstrained"));
}

QString QCreateAttributeWidget::constraintsText() const
{
    return m_ui->constraintsCountLabel->text();
}

void QCreateAttributeWidget::onEditConstraints()
{
    if (m_constraintsDialog == nullptr)
        m_constraintsDialog = new QAttributeConstraintsDialog(true, this);
    const QString type = m_typeBox->currentText();
    if (type == textType)
        m_constraintsDialog->setTypeText();
    else if (type == integerType)
        m_constraintsDialog->setTypeInt();
    else if (type == realType)
        m_constraintsDialog->setTypeReal();
    m_constraintsDialog->exec();

    const std::uint64_t count = m_constraintsDialog->constraintsCount();
    m_ui->constraintsCountLabel->setText(
        count > 0 ? tr(" %1 Permitted Values").arg(static_cast<qulonglong>(count)) : tr("Unconstrained"));
}

void QCreateAttributeWidget::setConstraint(const int& index)
{
    if (!m_registry || m_constraintsDialog == nullptr)
        return;
    if (m_constraintsDialog->constraintsCount() > 0)
        m_constraintsDialog->setConstraints(m_registry, index);
    m_constraintsDialog->clearAll();
}

void QCreateAttributeWidget::setCategory(const QString& text)
{
    showInBox(m_categoryBox, text);
}

void QCreateAttributeWidget::restrictToReal()
{
    m_typeBox->setEnabled(false);
}

void QCreateAttributeWidget::dontAllowChooseCategory()
{
    m_categoryBox->setEnabled(false);
}

} // namespace rkBase
