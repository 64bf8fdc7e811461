#include "tools/gui/QAbstractObjectPropertiesDialog.h"

#include "base/qt/product/rkProductInfo.h"
#include "base/qt/valuewidgets/QRKColorButton.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/CompositeCommand.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "model/attribute/Pattern.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"
#include "model/utilities/ModifyGeosCommand.h"
#include "model/utilities/ObjectAttributeCommand.h"
#include "model/utilities/SetHorizonCommand.h"
#include "model/utilities/StrainHandler.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace nquarex::tools::gui {

namespace {

using namespace model::mdl_utilities;

// The object attribute that holds an object's note.
const std::string noteAttribute = "note";

QWidget* mainWindowOrNull()
{
    return housekeeping::gui::AbstractMainWindow::hasInstance() ? housekeeping::gui::AbstractMainWindow::instance()
                                                                 : nullptr;
}

void insert(std::shared_ptr<housekeeping::AbstractCommand> command)
{
    housekeeping::CommandManager::instance().insert(std::move(command), false);
}

} // namespace

QAbstractObjectPropertiesDialog::QAbstractObjectPropertiesDialog(QWidget* parent)
    : QDialog(parent ? parent : mainWindowOrNull(),
        Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint
            | Qt::WindowCloseButtonHint)
{
    auto* close = new QShortcut(QKeySequence(QKeySequence::Close), this);
    connect(close, &QShortcut::activated, this, &QDialog::close);
    setProperty("nosheet", true);
}

QAbstractObjectPropertiesDialog::~QAbstractObjectPropertiesDialog() = default;

void QAbstractObjectPropertiesDialog::refresh() { }

void QAbstractObjectPropertiesDialog::updateTimeDepth() { }

void QAbstractObjectPropertiesDialog::updateFaultSetting(bool, std::shared_ptr<housekeeping::CompositeCommand>) { }

void QAbstractObjectPropertiesDialog::insertInternal(std::shared_ptr<housekeeping::AbstractCommand> command)
{
    m_internalChange = true;
    try {
        insert(std::move(command));
    } catch (...) {
        m_internalChange = false;
        throw;
    }
    m_internalChange = false;
}

void QAbstractObjectPropertiesDialog::setName_slot()
{
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (!edit)
        return;
    if (edit->text().isEmpty()) {
        refresh();
        return;
    }
    insertInternal(std::make_shared<ChangeObjectTextAttributeCommand>(m_documentId, model::AttributeName::NAME,
        m_geoIds.begin(), m_geoIds.end(), edit->text().toStdString()));
}

void QAbstractObjectPropertiesDialog::setColor_slot(const QColor& colour)
{
    insertInternal(std::make_shared<ChangeObjectColorAttributeCommand>(
        m_documentId, model::AttributeName::COLOUR, m_geoIds.begin(), m_geoIds.end(), colour));
}

void QAbstractObjectPropertiesDialog::lineStyleComboBoxChanged_slot(int index)
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box)
        return;
    insertInternal(std::make_shared<ChangeObjectIntegerAttributeCommand>(m_documentId,
        model::AttributeName::LINE_STYLE, m_geoIds.begin(), m_geoIds.end(), box->itemData(index).toInt(), false));
}

void QAbstractObjectPropertiesDialog::lineWidthChanged_slot(int width)
{
    // Dragging the spin box makes one undo step: the commands stack.
    insertInternal(std::make_shared<ChangeObjectRealAttributeCommand>(
        m_documentId, model::AttributeName::LINE_WIDTH, m_geoIds.begin(), m_geoIds.end(), double(width), true));
}

void QAbstractObjectPropertiesDialog::patternChanged_slot(int index)
{
    auto* box = qobject_cast<QComboBox*>(sender());
    if (!box)
        return;
    insertInternal(std::make_shared<ChangeObjectPatternAttributeCommand>(
        m_documentId, model::AttributeName::PATTERN, m_geoIds.begin(), m_geoIds.end(), box->itemData(index).toInt()));
}

void QAbstractObjectPropertiesDialog::patterncolorChanged_slot(const QColor& colour)
{
    insertInternal(std::make_shared<ChangeObjectColorAttributeCommand>(
        m_documentId, model::AttributeName::BACKGROUND_COLOUR, m_geoIds.begin(), m_geoIds.end(), colour));
}

void QAbstractObjectPropertiesDialog::setClosed_slot(bool closed)
{
    insertInternal(std::make_shared<ChangeObjectBooleanAttributeCommand>(
        m_documentId, model::AttributeName::CLOSED, m_geoIds.begin(), m_geoIds.end(), closed));
}

void QAbstractObjectPropertiesDialog::setConstructionLine_slot(bool on)
{
    insertInternal(std::make_shared<ChangeObjectBooleanAttributeCommand>(
        m_documentId, model::AttributeName::CONSTRUCTION_LINE_FLAG, m_geoIds.begin(), m_geoIds.end(), on));
}

void QAbstractObjectPropertiesDialog::setContour_slot(bool on)
{
    insertInternal(std::make_shared<ChangeObjectBooleanAttributeCommand>(
        m_documentId, model::AttributeName::CONTOUR_FLAG, m_geoIds.begin(), m_geoIds.end(), on));
}

void QAbstractObjectPropertiesDialog::clearFaultDisplaySetting(std::shared_ptr<housekeeping::CompositeCommand> command)
{
    if (!m_model || !command)
        return;
    // Recorded before the change, so that undoing the composite brings the
    // removed attributes back.
    auto modify = std::make_shared<model::ModifyGeosCommand>(
        *m_model, m_geoIds.begin(), m_geoIds.end(), false, true, false, "Object Attributes Changed", false);
    command->push_back(modify);
    for (const model::GeoId& id : m_geoIds)
        if (const auto geo = m_model->findGeo(id))
            geo->removeFaultDisplayAttributes();
}

void QAbstractObjectPropertiesDialog::setFault_slot(bool isFault)
{
    m_internalChange = true;
    auto composite = std::make_shared<housekeeping::CompositeCommand>(m_documentId, "Edit Properties", false);
    if (isFault) {
        // A fault belongs to no horizon.
        if (m_model)
            composite->push_back(
                std::make_shared<SetHorizonCommand>(*m_model, std::string(), m_geoIds.begin(), m_geoIds.end()));
    } else {
        clearFaultDisplaySetting(composite);
    }
    composite->push_back(std::make_shared<ChangeObjectBooleanAttributeCommand>(
        m_documentId, model::AttributeName::FAULT_FLAG, m_geoIds.begin(), m_geoIds.end(), isFault));
    updateFaultSetting(isFault, composite);
    try {
        insert(composite);
    } catch (...) {
        m_internalChange = false;
        throw;
    }
    m_internalChange = false;
}

void QAbstractObjectPropertiesDialog::setHorizon_slot(const QString& text)
{
    if (!m_model)
        return;
    const std::string name = text.toStdString();
    if (!name.empty()) {
        const auto& sets = m_model->geosets();
        // The name belongs to a set of another kind: refused.
        if (!sets.findByTypeAndName(model::Set::HORIZON_SET_TYPE, name) && sets.exists(name)) {
            refresh();
            return;
        }
    }
    insert(std::make_shared<SetHorizonCommand>(*m_model, name, m_geoIds.begin(), m_geoIds.end()));
}

void QAbstractObjectPropertiesDialog::handleHorizonChange(QWidget* widget)
{
    auto* box = qobject_cast<QComboBox*>(widget);
    if (!box || !box->isVisible() || box->currentText().isEmpty() || !m_model)
        return;
    if (!m_model->geosets().findByTypeAndName(model::Set::HORIZON_SET_TYPE, box->currentText().toStdString()))
        setHorizon_slot(box->currentText());
}

void QAbstractObjectPropertiesDialog::strainActive(bool active)
{
    if (!m_model)
        return;
    auto command = std::make_shared<model::ModifyGeosCommand>(
        *m_model, false, false, true, active ? "Active Strain" : "Deactive Strain", false);
    const std::vector<model::GeoId> ids = m_geoIds;
    for (const model::GeoId& id : ids) {
        const auto geo = m_model->findGeo(id);
        if (!geo || !(geo->isMeshSurface() || geo->isTetraVolume() || geo->isVertexCloud()))
            continue;
        command->rememberGeo(id);
        if (active)
            geo->strainHandler()->setActive(true);
        else if (geo->activeStrainHandler())
            geo->strainHandler()->setActive(false);
    }
    insert(command);
}

void QAbstractObjectPropertiesDialog::strainReset()
{
    if (!m_model)
        return;
    auto command = std::make_shared<model::ModifyGeosCommand>(*m_model, false, true, true, "Remove Strain States", false);
    for (const model::GeoId& id : m_geoIds) {
        const auto geo = m_model->findGeo(id);
        if (!geo || !geo->hasStrainHandler())
            continue;
        command->rememberGeo(id);
        geo->resetStrainHandler();
    }
    insert(command);
}

void QAbstractObjectPropertiesDialog::updateStrainIcon(QCheckBox* box, bool active)
{
    if (!box)
        return;
    const QIcon source = active ? QIcon(QStringLiteral(":/nq_tls_gui/Resources/StrainIconGreen16x16.png")) : box->icon();
    QIcon icon = box->icon();
    icon.addPixmap(source.pixmap(QSize(20, 20), active ? QIcon::Normal : QIcon::Disabled, QIcon::On), QIcon::Normal,
        QIcon::Off);
    box->setIcon(icon);
}

void QAbstractObjectPropertiesDialog::displayUnitChanged()
{
    refresh();
}

void QAbstractObjectPropertiesDialog::fillLineStyleCombo(QComboBox* styles, QSpinBox* width)
{
    if (!styles)
        return;
    styles->clear();
    const std::pair<const char*, int> entries[] = {
        {"Solid", 1}, {"Dashed", 2}, {"Dotted", 3}, {"Dash Dot", 4}, {"Dash Dot Dot", 5}, {"Wavy", 6}};
    for (const auto& [text, value] : entries)
        styles->addItem(tr(text), value);
    connect(styles, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &QAbstractObjectPropertiesDialog::lineStyleComboBoxChanged_slot);
    if (width)
        connect(width, qOverload<int>(&QSpinBox::valueChanged), this,
            &QAbstractObjectPropertiesDialog::lineWidthChanged_slot);
}

void QAbstractObjectPropertiesDialog::fillPatternCombo(QComboBox* patterns, rkBase::QRKColorButton* background)
{
    if (patterns) {
        model::attribute::Pattern::fill_comboBox(patterns);
        connect(patterns, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &QAbstractObjectPropertiesDialog::patternChanged_slot);
    }
    if (background)
        connect(background, &rkBase::QRKColorButton::colorChanged, this,
            &QAbstractObjectPropertiesDialog::patterncolorChanged_slot);
}

void QAbstractObjectPropertiesDialog::addNoteTab(QTabWidget* tabs)
{
    if (!tabs)
        return;
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    auto* bar = new QToolBar(page);
    bar->setMovable(false);
    bar->setAllowedAreas(Qt::TopToolBarArea);
    bar->setIconSize(QSize(16, 16));
    m_textBrowser = new QTextBrowser(page);
    m_textBrowser->setReadOnly(false);
    m_textBrowser->setUndoRedoEnabled(true);
    m_textBrowser->setAcceptRichText(false);
    m_textBrowser->setContextMenuPolicy(Qt::ActionsContextMenu);
    layout->addWidget(bar);
    layout->addWidget(m_textBrowser);

    auto make = [tabs](const QString& text, const char* name, const char* icon, bool enabled) {
        auto* action = icon ? new QAction(QIcon(QString::fromLatin1(icon)), text, tabs) : new QAction(text, tabs);
        if (name)
            action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        return action;
    };
    m_copyTextAction = make(tr("Copy"), "m_copyTextAction", ":/rkBaseQt/Resources/page_copy.png", false);
    m_pasteTextAction = make(tr("Paste"), "m_pasteTextAction", ":/rkBaseQt/Resources/page_paste.png",
        !QApplication::clipboard()->text().isEmpty());
    m_saveToModelAction = make(tr("Save To Model"), nullptr, ":/rkBaseQt/Resources/tick.png", true);
    m_saveAsAction = make(tr("Save To File"), "m_saveAsAction", ":/rkBaseQt/Resources/disk.png", true);
    m_undoAction = make(tr("Undo"), "m_undoAction", ":/rkBaseQt/Resources/undo.png", false);
    m_redoAction = make(tr("Redo"), "m_redoAction", ":/rkBaseQt/Resources/redo.png", false);
    m_cutTextAction = make(tr("Cut"), "m_cutTextAction", ":/rkBaseQt/Resources/cut.png", false);
    m_selectAllTextAction = make(tr("Select All"), "m_selectAllTextAction", nullptr, true);
    m_printAction = make(tr("Print"), "m_printAction", ":/rkBaseQt/Resources/printer.png", true);

    connect(m_saveToModelAction, &QAction::triggered, this, &QAbstractObjectPropertiesDialog::saveNoteToModel);
    connect(m_copyTextAction, &QAction::triggered, m_textBrowser, &QTextBrowser::copy);
    connect(m_pasteTextAction, &QAction::triggered, m_textBrowser, &QTextBrowser::paste);
    connect(m_cutTextAction, &QAction::triggered, m_textBrowser, &QTextBrowser::cut);
    connect(m_undoAction, &QAction::triggered, m_textBrowser, &QTextBrowser::undo);
    connect(m_redoAction, &QAction::triggered, m_textBrowser, &QTextBrowser::redo);
    connect(m_selectAllTextAction, &QAction::triggered, m_textBrowser, &QTextBrowser::selectAll);
    connect(m_textBrowser, &QTextBrowser::copyAvailable, m_copyTextAction, &QAction::setEnabled);
    connect(m_textBrowser, &QTextBrowser::copyAvailable, m_cutTextAction, &QAction::setEnabled);
    connect(m_textBrowser, &QTextBrowser::redoAvailable, m_redoAction, &QAction::setEnabled);
    connect(m_textBrowser, &QTextBrowser::undoAvailable, m_undoAction, &QAction::setEnabled);
    connect(m_textBrowser, &QTextBrowser::undoAvailable, this, &QAbstractObjectPropertiesDialog::noteHasChanged);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
        &QAbstractObjectPropertiesDialog::clipboardDataChanged);
    connect(m_printAction, &QAction::triggered, this, &QAbstractObjectPropertiesDialog::printText);
    connect(m_saveAsAction, &QAction::triggered, this, &QAbstractObjectPropertiesDialog::saveNoteToFile);

    bar->addAction(m_saveAsAction);
    bar->addAction(m_printAction);
    bar->addSeparator();
    bar->addAction(m_copyTextAction);
    bar->addAction(m_cutTextAction);
    bar->addAction(m_pasteTextAction);
    bar->addSeparator();
    bar->addAction(m_undoAction);
    bar->addAction(m_redoAction);
    bar->addSeparator();
    bar->addAction(m_saveToModelAction);

    auto* separator = new QAction(tabs);
    separator->setSeparator(true);
    m_textBrowser->addActions({m_selectAllTextAction, m_cutTextAction, m_copyTextAction, m_pasteTextAction,
        separator, m_undoAction, m_redoAction});
    tabs->addTab(page, tr("Notes"));
}

void QAbstractObjectPropertiesDialog::clipboardDataChanged()
{
    if (m_pasteTextAction)
        m_pasteTextAction->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

void QAbstractObjectPropertiesDialog::noteHasChanged(bool changed)
{
    m_noteChanged = changed;
}

void QAbstractObjectPropertiesDialog::loadNoteFromModel()
{
    // Unsaved edits are not overwritten.
    if (!m_textBrowser || m_geoIds.empty() || m_noteChanged || !m_model)
        return;
    const auto geo = m_model->findGeo(m_geoIds.front());
    if (!geo)
        return;
    std::string note;
    if (!geo->object_attribute(noteAttribute, note))
        note.clear();
    m_textBrowser->setPlainText(QString::fromStdString(note));
}

void QAbstractObjectPropertiesDialog::saveNoteToModel()
{
    if (!m_noteChanged || !m_textBrowser)
        return;
    const QString text = m_textBrowser->toPlainText();
    insertInternal(std::make_shared<ChangeObjectTextAttributeCommand>(
        m_documentId, noteAttribute, m_geoIds.begin(), m_geoIds.end(), text.toStdString()));
    m_internalChange = true;
    // Setting the text again empties the editor's undo history.
    m_textBrowser->clear();
    m_textBrowser->setPlainText(text);
    m_noteChanged = false;
    m_internalChange = false;
}

void QAbstractObjectPropertiesDialog::saveNoteToFile()
{
    QSettings settings;
    settings.beginGroup(objectName().isEmpty() ? QStringLiteral("TextEditor") : objectName());
    const QString start = settings.value(QStringLiteral("text_file"), QDir::homePath() + QDir::separator()).toString();
    QString chosen = QFileDialog::getSaveFileName(nullptr, tr("Save Text To File"), start, tr("Text (*.txt)"));
    if (chosen.isEmpty()) {
        settings.endGroup();
        return;
    }
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += QStringLiteral(".txt");
    QFile file(chosen);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(m_textBrowser ? m_textBrowser->toPlainText().toLatin1() : QByteArray());
        file.close();
    } else {
        QMessageBox::critical(
            nullptr, tr("Error Saving File"), tr("An error occurred when saving data to file"), QMessageBox::Ok);
    }
    settings.setValue(QStringLiteral("text_file"), chosen);
    settings.endGroup();
}

void QAbstractObjectPropertiesDialog::printText()
{
    if (!m_textBrowser)
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setCreator(QString::fromStdString(rkBase::rkProductInfo::instance().marketing_name()));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print Log"));
    if (m_textBrowser->textCursor().hasSelection())
        dialog.addEnabledOption(QAbstractPrintDialog::PrintSelection);
    if (dialog.exec() == QDialog::Accepted)
        m_textBrowser->print(&printer);
}

void QAbstractObjectPropertiesDialog::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    saveNoteToModel();
}

} // namespace nquarex::tools::gui
