#include "docview/BoxPreferences.h"

#include "base/qt/valuewidgets/QRKColorButton.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/AbstractPreferencesFactory.h"
#include "housekeeping/gui/TConcreteUiFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

// The factory of the page, registered under "BoxPreferences".
class BoxPreferencesFactory
    : public nquarex::housekeeping::gui::TConcreteUiFactory<nquarex::housekeeping::gui::AbstractPreferencesFactory,
          nquarex::docview::BoxPreferences>
{
public:
    BoxPreferencesFactory()
        : TConcreteUiFactory("BoxPreferences", false)
    {
    }
};

namespace {
const BoxPreferencesFactory s_boxPreferencesFactory;
}

namespace nquarex::docview {

namespace {

BoxPreferences* s_instance = nullptr;

const QString GROUP = QStringLiteral("viewer_options");

struct StyleItem
{
    const char* text;
    int code;
};
const StyleItem STYLES[] = {{"Solid", 1}, {"Dashed", 2}, {"Dotted", 3}, {"Dash Dot", 4}, {"Dash Dot Dot", 5}};

QColor colourOf(const QSettings& settings, const QString& key, const char* fallback)
{
    return QColor(settings.value(key, QString::fromLatin1(fallback)).toString());
}

BoxPreferences::BoundingBoxStyle styleOf(const BoxPreferences::BoxSettings& box)
{
    BoxPreferences::BoundingBoxStyle style = BoxPreferences::VerticalInDepth;
    if (box.shown)
        style |= BoxPreferences::BoxShown;
    if (box.grid)
        style |= BoxPreferences::GridShown;
    if (box.labels)
        style |= BoxPreferences::LabelsShown;
    return style;
}

} // namespace

BoxPreferences::BoxPreferences()
{
    NQUAREX_CHECK_TEXT(s_instance == nullptr, "_instance == 0");
    s_instance = this;
    label(QStringLiteral("UTM && Survey Box"));
    weight(3);
    setupUi();
    m_show2DHorizonRulers->hide();
    read();
}

BoxPreferences::~BoxPreferences()
{
    if (s_instance == this)
        s_instance = nullptr;
}

BoxPreferences* BoxPreferences::instance()
{
    return s_instance;
}

void BoxPreferences::setupUi()
{
    resize(460, 541);
    auto* layout = new QVBoxLayout(this);
    auto makeGroup = [this, layout](BoxControls& c, const QString& title, bool checkable, const QString& prefix,
                         const char* first, const char* second) {
        c.group = new QGroupBox(title, this);
        c.group->setCheckable(checkable);
        auto* inner = new QVBoxLayout(c.group);
        inner->setSpacing(8);
        auto* checks = new QHBoxLayout;
        c.grid = new QCheckBox(QString::fromLatin1(first), c.group);
        c.grid->setObjectName(QStringLiteral("m_show") + prefix + QStringLiteral("Grid"));
        c.labels = new QCheckBox(QString::fromLatin1(second), c.group);
        checks->addWidget(c.grid);
        checks->addWidget(c.labels);
        inner->addLayout(checks);
        auto* styleRow = new QHBoxLayout;
        styleRow->addWidget(new QLabel(QStringLiteral("Line Style"), c.group));
        c.style = new QComboBox(c.group);
        QSizePolicy policy = c.style->sizePolicy();
        policy.setHorizontalStretch(1);
        c.style->setSizePolicy(policy);
        styleRow->addWidget(c.style);
        styleRow->addWidget(new QLabel(QStringLiteral("Line Width"), c.group));
        c.width = new QSpinBox(c.group);
        c.width->setRange(1, 99);
        c.width->setSuffix(QStringLiteral("px"));
        styleRow->addWidget(c.width);
        styleRow->addWidget(new QLabel(QStringLiteral("Colour"), c.group));
        c.colour = new rkBase::QRKColorButton(c.group);
        c.colour->setFixedSize(20, 20);
        styleRow->addWidget(c.colour);
        inner->addLayout(styleRow);
        layout->addWidget(c.group);
        return checks;
    };
    QHBoxLayout* boxChecks = makeGroup(m_boxControls, QStringLiteral("3D View : Bounding Box"), true,
        QStringLiteral("UTM"), "Grid", "Labels");
    m_boxControls.group->setObjectName(QStringLiteral("m_showUTMBox"));
    m_boxControls.direction = new QCheckBox(QStringLiteral("Direction"), m_boxControls.group);
    boxChecks->addWidget(m_boxControls.direction);
    QHBoxLayout* surveyChecks = makeGroup(m_surveyControls, QStringLiteral("3D View : Survey Box"), true,
        QStringLiteral("Survey"), "Grid", "Labels");
    m_surveyControls.group->setObjectName(QStringLiteral("m_showSurveyBox"));
    m_surveyControls.direction = new QCheckBox(QStringLiteral("Direction"), m_surveyControls.group);
    surveyChecks->addWidget(m_surveyControls.direction);
    QHBoxLayout* checks2D = makeGroup(m_2dControls, QStringLiteral("Map / Section View"), false,
        QStringLiteral("2D"), "Grid Lines", "Axis Rulers");
    m_2dControls.group->setObjectName(QStringLiteral("m_2d_view_options"));
    m_show2DHorizonRulers = new QCheckBox(QStringLiteral("Horizon Rulers"), m_2dControls.group);
    m_show2DNavigator = new QCheckBox(QStringLiteral("Navigator"), m_2dControls.group);
    checks2D->addWidget(m_show2DHorizonRulers);
    checks2D->addWidget(m_show2DNavigator);

    auto* vertical = new QGroupBox(QStringLiteral("Vertical Measurement"), this);
    vertical->setObjectName(QStringLiteral("rkControlPanelGroupBox"));
    auto* verticalRow = new QHBoxLayout(vertical);
    m_elevation = new QRadioButton(QStringLiteral("Elevation"), vertical);
    m_elevation->setChecked(true);
    m_depth = new QRadioButton(QStringLiteral("Depth"), vertical);
    verticalRow->addWidget(m_elevation);
    verticalRow->addWidget(m_depth);
    verticalRow->addStretch();
    layout->addWidget(vertical);
    layout->addSpacerItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Marks: set by the user's changes only (filling the controls sets none).
    auto watch = [this](BoxControls& c, void (BoxPreferences::*mark)()) {
        if (c.group->isCheckable())
            connect(c.group, &QGroupBox::clicked, this, mark);
        for (QCheckBox* box : {c.grid, c.labels, c.direction}) {
            if (box)
                connect(box, &QCheckBox::clicked, this, mark);
        }
        connect(c.colour, &rkBase::QRKColorButton::colorChanged, this, mark);
        connect(c.width, qOverload<int>(&QSpinBox::valueChanged), this, [this, mark, &c] {
            if (!c.width->signalsBlocked())
                (this->*mark)();
        });
        connect(c.style, qOverload<int>(&QComboBox::activated), this, mark);
    };
    watch(m_boxControls, &BoxPreferences::slot_setUTMChanged);
    watch(m_surveyControls, &BoxPreferences::slot_setSurveyChanged);
    watch(m_2dControls, &BoxPreferences::slot_set2DGridChanged);
    connect(m_show2DNavigator, &QCheckBox::clicked, this, &BoxPreferences::slot_set2DGridChanged);
    connect(m_elevation, &QRadioButton::clicked, this, &BoxPreferences::slot_use_elevation);
    connect(m_depth, &QRadioButton::clicked, this, &BoxPreferences::slot_use_depth);
}

void BoxPreferences::read()
{
    QSettings settings;
    settings.beginGroup(GROUP);
    auto readBox = [&settings](BoxSettings& box, const QString& prefix, const char* colour) {
        box.shown = settings.value(prefix + QStringLiteral("show_box"), true).toBool();
        box.grid = settings.value(prefix + QStringLiteral("show_grid"), true).toBool();
        box.labels = settings.value(prefix + QStringLiteral("show_labels"), true).toBool();
        box.direction = settings.value(prefix + QStringLiteral("show_direction"), false).toBool();
        box.colour = colourOf(settings, prefix + QStringLiteral("grid_color"), colour);
        box.lineStyle = settings.value(prefix + QStringLiteral("grid_line_style"), 3).toInt();
        box.lineWidth = settings.value(prefix + QStringLiteral("grid_line_width"), 1).toInt();
    };
    readBox(m_box, QStringLiteral("utm_"), "#656565");
    readBox(m_survey, QStringLiteral("survey_"), "#00ffff");
    m_2dGrid = settings.value(QStringLiteral("2d_show_grid"), true).toBool();
    m_2dRulers = settings.value(QStringLiteral("2d_show_rulers"), true).toBool();
    m_2dHorizonRulers = settings.value(QStringLiteral("2d_show_horizon_rulers"), true).toBool();
    m_2dNavigator = settings.value(QStringLiteral("2d_show_navigator"), true).toBool();
    m_2dColour = colourOf(settings, QStringLiteral("2d_grid_color"), "#656565");
    m_2dLineStyle = settings.value(QStringLiteral("2d_grid_line_style"), 3).toInt();
    m_2dLineWidth = settings.value(QStringLiteral("2d_grid_line_width"), 1).toInt();
    m_useElevation = settings.value(QStringLiteral("use_elevation"), true).toBool();
    settings.endGroup();
}

void BoxPreferences::write()
{
    QSettings settings;
    settings.beginGroup(GROUP);
    auto writeBox = [&settings](const BoxSettings& box, const QString& prefix) {
        settings.setValue(prefix + QStringLiteral("show_box"), box.shown);
        settings.setValue(prefix + QStringLiteral("show_grid"), box.grid);
        settings.setValue(prefix + QStringLiteral("show_labels"), box.labels);
        settings.setValue(prefix + QStringLiteral("show_direction"), box.direction);
        settings.setValue(prefix + QStringLiteral("grid_color"), box.colour.name());
        settings.setValue(prefix + QStringLiteral("grid_line_style"), box.lineStyle);
        settings.setValue(prefix + QStringLiteral("grid_line_width"), box.lineWidth);
    };
    writeBox(m_box, QStringLiteral("utm_"));
    writeBox(m_survey, QStringLiteral("survey_"));
    settings.setValue(QStringLiteral("2d_show_grid"), m_2dGrid);
    settings.setValue(QStringLiteral("2d_show_rulers"), m_2dRulers);
    settings.setValue(QStringLiteral("2d_show_horizon_rulers"), m_2dHorizonRulers);
    settings.setValue(QStringLiteral("2d_show_navigator"), m_2dNavigator);
    settings.setValue(QStringLiteral("2d_grid_color"), m_2dColour.name());
    settings.setValue(QStringLiteral("2d_grid_line_style"), m_2dLineStyle);
    settings.setValue(QStringLiteral("2d_grid_line_width"), m_2dLineWidth);
    settings.setValue(QStringLiteral("use_elevation"), m_useElevation);
    settings.endGroup();
}

void BoxPreferences::fill(BoxControls& c, const BoxSettings& values)
{
    const bool blocked = c.width->blockSignals(true);
    if (c.group->isCheckable())
        c.group->setChecked(values.shown);
    c.grid->setChecked(values.grid);
    c.labels->setChecked(values.labels);
    if (c.direction)
        c.direction->setChecked(values.direction);
    c.colour->setColor(values.colour, false);
    c.width->setValue(values.lineWidth);
    c.width->blockSignals(blocked);
    c.style->clear();
    for (const StyleItem& item : STYLES)
        c.style->addItem(QString::fromLatin1(item.text), item.code);
    const int index = c.style->findData(values.lineStyle);
    if (index >= 0)
        c.style->setCurrentIndex(index);
}

void BoxPreferences::take(const BoxControls& c, BoxSettings& values)
{
    if (c.group->isCheckable())
        values.shown = c.group->isChecked();
    values.grid = c.grid->isChecked();
    values.labels = c.labels->isChecked();
    if (c.direction)
        values.direction = c.direction->isChecked();
    values.colour = c.colour->color();
    values.lineStyle = c.style->currentData().toInt();
    values.lineWidth = c.width->value();
}

void BoxPreferences::aboutToShow()
{
    m_boxChanged = false;
    if (m_useElevation)
        m_elevation->setChecked(true);
    else
        m_depth->setChecked(true);
    fill(m_boxControls, m_box);
    m_surveyChanged = false;
    fill(m_surveyControls, m_survey);
    m_2dChanged = false;
    BoxSettings flat {true, m_2dGrid, m_2dRulers, false, m_2dColour, m_2dLineStyle, m_2dLineWidth};
    fill(m_2dControls, flat);
    m_show2DNavigator->setChecked(m_2dNavigator);
}

void BoxPreferences::accept()
{
    take(m_boxControls, m_box);
    take(m_surveyControls, m_survey);
    BoxSettings flat;
    take(m_2dControls, flat);
    m_2dGrid = flat.grid;
    m_2dRulers = flat.labels;
    m_2dColour = flat.colour;
    m_2dLineStyle = flat.lineStyle;
    m_2dLineWidth = flat.lineWidth;
    m_2dNavigator = m_show2DNavigator->isChecked();
    updateDocuments();
    if (m_verticalChanged) {
        m_verticalChanged = false;
        emit elevation_depth_setting_changed();
    }
    if (m_boxChanged) {
        m_boxChanged = false;
        emit utm_grid_settings_changed();
    }
    if (m_surveyChanged) {
        m_surveyChanged = false;
        emit survey_grid_settings_changed();
    }
    if (m_2dChanged) {
        m_2dChanged = false;
        emit map_section_grid_settings_changed();
    }
    write();
}

void BoxPreferences::slot_use_elevation(bool use)
{
    m_useElevation = use;
    m_verticalChanged = true;
}

void BoxPreferences::slot_use_depth(bool use)
{
    m_useElevation = !use;
    m_verticalChanged = true;
}

BoxPreferences::BoundingBoxStyle BoxPreferences::get_bb_style() const
{
    return styleOf(m_box);
}

BoxPreferences::BoundingBoxStyle BoxPreferences::get_sb_style() const
{
    return styleOf(m_survey);
}

void BoxPreferences::updateDocuments()
{
    auto& manager = housekeeping::DocumentManager::instance();
    for (const housekeeping::DocumentId& id : manager.current_documents()) {
        if (manager.document_exists(id))
            manager.document_from_id(id).update();
    }
}

} // namespace nquarex::docview
