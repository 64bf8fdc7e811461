#include "docview/gui/SelectionSettingsDialog.h"

#include "base/qt/valuewidgets/QIntSpinBoxWithSlider.h"
#include "base/qt/valuewidgets/QRKColorButton.h"
#include "docview/AbstractView.h"
#include "docview/Document.h"
#include "docview/gui/GuiDocuments.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ApplicationMessage.h"
#include "housekeeping/DocumentManager.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSpacerItem>

namespace nquarex::docview::gui {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("SelectionSettingsDialog", text);
}

std::shared_ptr<model::Selection> currentSelection()
{
    model::Model* mdl = detail::model(housekeeping::DocumentId::null());
    return mdl ? mdl->selection() : nullptr;
}

} // namespace

SelectionSettingsDialog::SelectionSettingsDialog(QWidget* parent)
    : QDialog(parent, Qt::ToolTip | Qt::CustomizeWindowHint)
{
    setupUi();
    if (auto selection = currentSelection()) {
        m_pickCycling->setChecked(!selection->forcePickToClosest());
        m_thickness->setRange(1, 10);
        m_thickness->setValue(selection->highlightThickness());
        m_boundaries->setChecked(selection->highlightBoundariesMode());
        m_faces->setChecked(selection->highlightFacesMode());
        m_bbox->setChecked(selection->highlightBBoxMode());
        if (selection->highlightFacesAsFilled())
            m_filled->setChecked(true);
    } else {
        m_thickness->setRange(1, 10);
    }
    connect(m_pickCycling, &QCheckBox::toggled, this, &SelectionSettingsDialog::onPickCyclingToggled);
    connect(m_thickness, &rkBase::QIntSpinBoxWithSlider::valueChanged, this,
        &SelectionSettingsDialog::onHighlightThicknessChanged);
    for (QCheckBox* box : {m_boundaries, m_faces, m_bbox})
        connect(box, &QCheckBox::toggled, this, &SelectionSettingsDialog::onHighlightModeChanged);
    for (QRadioButton* button : {m_edgesOnly, m_filled})
        connect(button, &QRadioButton::toggled, this, &SelectionSettingsDialog::onHighlightFacesModeChanged);
    m_colour->setColor(housekeeping::ApplicationManager::const_instance().viewHighlightColour(), false);
    connect(m_colour, &rkBase::QRKColorButton::editorIsOpeningOrClosing, this,
        &SelectionSettingsDialog::onColourEditorOpeningOrClosing);
    connect(m_colour, &rkBase::QRKColorButton::colorChanged, this, &SelectionSettingsDialog::onBackgroundColorChanged);
    setStyleSheet(QStringLiteral("QDialog#SelectionSettingsDialog { border : 1px solid black; }"));
}

void SelectionSettingsDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("SelectionSettingsDialog"));
    resize(420, 150);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMaximumSize(420, 150);
    setWindowTitle(tr("Selection Settings"));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    auto* group = new QGroupBox(tr("Object Selection Highlight"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setMinimumSize(378, 90);
    auto* groupGrid = new QGridLayout(group);
    groupGrid->setObjectName(QStringLiteral("gridLayout_2"));
    auto* modes = new QHBoxLayout;
    modes->setObjectName(QStringLiteral("horizontalLayout"));
    auto* modeLabel = new QLabel(tr("Mesh/Grid Highlight Mode:"), group);
    modeLabel->setObjectName(QStringLiteral("label_2"));
    modes->addWidget(modeLabel);
    modes->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_boundaries = new QCheckBox(tr("Boundaries"), group);
    m_boundaries->setObjectName(QStringLiteral("highlightBoundariesCheckBox"));
    m_boundaries->setChecked(true);
    modes->addWidget(m_boundaries);
    m_faces = new QCheckBox(tr("Faces"), group);
    m_faces->setObjectName(QStringLiteral("highlightFacesCheckBox"));
    modes->addWidget(m_faces);
    m_bbox = new QCheckBox(tr("Bounding Box"), group);
    m_bbox->setObjectName(QStringLiteral("highlightBBoxCheckBox"));
    modes->addWidget(m_bbox);
    groupGrid->addLayout(modes, 0, 0);
    auto* thicknessRow = new QHBoxLayout;
    thicknessRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* thicknessLabel = new QLabel(tr("Thickness:"), group);
    thicknessLabel->setObjectName(QStringLiteral("label_3"));
    thicknessRow->addWidget(thicknessLabel);
    m_thickness = new rkBase::QIntSpinBoxWithSlider(group);
    m_thickness->setObjectName(QStringLiteral("thicknessHorizontalSlider"));
    m_thickness->setSingleStep(1);
    m_thickness->setTracking(true);
    thicknessRow->addWidget(m_thickness);
    m_colour = new rkBase::QRKColorButton(group);
    m_colour->setObjectName(QStringLiteral("m_hlcolor_button"));
    m_colour->setMinimumSize(20, 20);
    m_colour->setMaximumSize(20, 20);
    thicknessRow->addWidget(m_colour);
    groupGrid->addLayout(thicknessRow, 1, 0);
    grid->addWidget(group, 1, 0, 1, 3);

    auto* triangleLabel = new QLabel(tr("Surface Triangle Selection Mode:"), this);
    triangleLabel->setObjectName(QStringLiteral("label"));
    QSizePolicy labelPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    labelPolicy.setHorizontalStretch(1);
    triangleLabel->setSizePolicy(labelPolicy);
    grid->addWidget(triangleLabel, 2, 0);
    auto* buttons = new QButtonGroup(this);
    buttons->setObjectName(QStringLiteral("buttonGroup_2"));
    m_edgesOnly = new QRadioButton(tr("Edges Only"), this);
    m_edgesOnly->setObjectName(QStringLiteral("edgesOnlyRadioButton"));
    m_edgesOnly->setChecked(true);
    buttons->addButton(m_edgesOnly);
    grid->addWidget(m_edgesOnly, 2, 1);
    m_filled = new QRadioButton(tr("Filled"), this);
    m_filled->setObjectName(QStringLiteral("filledRadioButton"));
    buttons->addButton(m_filled);
    grid->addWidget(m_filled, 2, 2);
    m_pickCycling = new QCheckBox(tr("3D Pick Cycling"), this);
    m_pickCycling->setObjectName(QStringLiteral("pickCyclingCheckBox"));
    grid->addWidget(m_pickCycling, 3, 0, 1, 3);
}

void SelectionSettingsDialog::updateViews(bool threeDOnly)
{
    Document* doc = detail::document(housekeeping::DocumentId::null());
    if (!doc)
        return;
    for (std::uint64_t i = 0; i < doc->gui_map().size(); ++i) {
        AbstractView* view = doc->view(i);
        if (view && (!threeDOnly || view->viewType() == AbstractView::VIEW_3D))
            view->update(false);
    }
}

void SelectionSettingsDialog::onPickCyclingToggled(bool checked)
{
    if (auto selection = currentSelection())
        selection->setForcePickToClosest(!checked);
}

void SelectionSettingsDialog::onHighlightThicknessChanged(int value)
{
    if (auto selection = currentSelection())
        selection->setHighlightThickness(value);
    updateViews(false);
}

void SelectionSettingsDialog::onHighlightModeChanged(bool)
{
    if (auto selection = currentSelection()) {
        selection->setHighlightBoundariesMode(m_boundaries->isChecked());
        selection->setHighlightFacesMode(m_faces->isChecked());
        selection->setHighlightBBoxMode(m_bbox->isChecked());
    }
    updateViews(true);
}

void SelectionSettingsDialog::onHighlightFacesModeChanged(bool checked)
{
    if (!checked)
        return;
    if (auto selection = currentSelection())
        selection->setHighlightFacesAsFilled(m_filled->isChecked());
    updateViews(true);
}

void SelectionSettingsDialog::onColourEditorOpeningOrClosing(bool opening)
{
    m_colourEditorOpen = opening;
}

void SelectionSettingsDialog::onBackgroundColorChanged(const QColor& colour)
{
    housekeeping::ApplicationManager::instance().setViewHighlightColour(colour);
    auto& manager = housekeeping::DocumentManager::instance();
    for (const housekeeping::DocumentId& id : manager.current_documents()) {
        if (manager.document_exists(id))
            manager.document_from_id(id).update();
    }
    auto* message = housekeeping::ApplicationMessage::instance();
    message->opType(housekeeping::ApplicationMessage::PreferencesChanged);
    housekeeping::Message::dispatch(message);
    m_colourEditorOpen = false;
}

void SelectionSettingsDialog::changeEvent(QEvent* event)
{
    if (m_colourEditorOpen)
        return;
    if ((event->type() == QEvent::EnabledChange && !isEnabled())
        || (event->type() == QEvent::ActivationChange && !isActiveWindow())) {
        emit hideSelectionSettings();
        event->accept();
    }
    QDialog::changeEvent(event);
}

void SelectionSettingsDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        emit hideSelectionSettings();
    event->ignore();
}

} // namespace nquarex::docview::gui
