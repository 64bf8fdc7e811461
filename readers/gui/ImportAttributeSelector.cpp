#include "readers/gui/ImportAttributeSelector.h"

#include "base/qt/unitwidgets/QRKCreateAttributeDialog.h"
#include "base/qt/units/UnitRegistry.h"

#include <QKeySequence>
#include <QListWidget>
#include <QShortcut>

#include <algorithm>
#include <set>

namespace {

// The blank first item of the list.
const QString blankItem = QString(10, QLatin1Char(' '));

// Host attributes that the full list never offers: display and bookkeeping
// attributes of the model, and names the list offers as built-in columns.
const std::set<QString>& excludedNames()
{
    static const std::set<QString> names {QStringLiteral("dip"), QStringLiteral("azimuth"),
        QStringLiteral("strike"), QStringLiteral("color"), QStringLiteral("Colour"),
        QStringLiteral("Vertex_colour"), QStringLiteral("pattern"), QStringLiteral("pattern_color"),
        QStringLiteral("set_type"), QStringLiteral("Pixel Size"), QStringLiteral("point_size"),
        QStringLiteral("Original_dip_id"), QStringLiteral("Decimated:dip"),
        QStringLiteral("Decimated:azimuth"), QStringLiteral("Depth(Average)"),
        QStringLiteral("Dip Data Map Style"), QStringLiteral("Dip Data Section Style"),
        QStringLiteral("Section"), QStringLiteral("RockPropertyID"), QStringLiteral("RockPropertySetID"),
        QStringLiteral("Rock Type"), QStringLiteral("LithologyID"), QStringLiteral("line_style"),
        QStringLiteral("line_width"), QStringLiteral("Line_Type"), QStringLiteral("Distance"),
        QStringLiteral("TVD"), QStringLiteral("MD (Top)"), QStringLiteral("MD (Base)"),
        QStringLiteral("Measured Depth"), QStringLiteral("Deviation"), QStringLiteral("Direction"),
        QStringLiteral("Vertical_Well_Length"), QStringLiteral("Well Name"), QStringLiteral("Horizon"),
        QStringLiteral("contour_model_default"), QStringLiteral("contour_increment"),
        QStringLiteral("contour_base"), QStringLiteral("contour_top"), QStringLiteral("contour_colour"),
        QStringLiteral("contour_use_colour_map"), QStringLiteral("contour_bold_interval"),
        QStringLiteral("contour_boldness"), QStringLiteral("contour_line_style"),
        QStringLiteral("contour_line_width"), QStringLiteral("contour_labels_option"),
        QStringLiteral("trace_num"), QStringLiteral("shot_num"), QStringLiteral("cdp_num"),
        QStringLiteral("Start_trace"), QStringLiteral("End_trace"), QStringLiteral("Min_clipped_value"),
        QStringLiteral("Max_clipped_value"), QStringLiteral("Min_range"), QStringLiteral("Max_range"),
        QStringLiteral("Num_colours"), QStringLiteral("Original_Format"), QStringLiteral("Sample_interval"),
        QStringLiteral("Show Well Name"), QStringLiteral("Attribute3"), QStringLiteral("Base_colour"),
        QStringLiteral("Mid_colour"), QStringLiteral("Top_colour"),
        QStringLiteral("Use Decimated Orientation Data"), QStringLiteral("Data_Type"),
        QStringLiteral("Projection"), QStringLiteral("Justification"), QStringLiteral("Construction_Line"),
        QStringLiteral("Object_type"), QStringLiteral("Marker Font Size"), QStringLiteral("Well Font Size"),
        QStringLiteral("Well Name Color"), QStringLiteral("Well_type"), QStringLiteral("Material")};
    return names;
}

// Names that a click always picks.
const std::set<QString>& builtInNames()
{
    static const std::set<QString> names {QStringLiteral("X"), QStringLiteral("dx"), QStringLiteral("TVD"),
        QStringLiteral("MD"), QStringLiteral("MD (Top)"), QStringLiteral("MD (Base)"), QStringLiteral("Y"),
        QStringLiteral("dy"), QStringLiteral("Deviation"), QStringLiteral("Z"), QStringLiteral("Direction"),
        QStringLiteral("Dip"), QStringLiteral("Dip Azimuth"), QStringLiteral("Strike"),
        QStringLiteral("Well Name"), QStringLiteral("Vertical Well Length"), QStringLiteral("Colour (red)"),
        QStringLiteral("Colour (green)"), QStringLiteral("Colour (blue)"), QStringLiteral("Colour Id"),
        QStringLiteral("Colour Num"), QStringLiteral("Colour Text"), QStringLiteral("PType"),
        QStringLiteral("Id")};
    return names;
}

void sortByLowerCase(QStringList& names)
{
    std::stable_sort(names.begin(), names.end(),
        [](const QString& a, const QString& b) { return a.toLower() < b.toLower(); });
}

} // namespace

ImportAttributeSelector::ImportAttributeSelector(
    rkBase::DisplayUnitManager* manager, QWidget* parent, const char*)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
    , display_unit_manager(manager)
{
    setupAll();
    mergDelBtn->hide();
    mergApplyBtn->show();
    mergApplyBtn->setText(tr(" Create New "));
    auto* shortcut = new QShortcut(QKeySequence(tr("Ctrl+W")), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &ImportAttributeSelector::closeBtn_Slot);
}

ImportAttributeSelector::~ImportAttributeSelector() = default;

void ImportAttributeSelector::setupAll()
{
    setupUi(this);
    connect(mergcloseBtn, &QPushButton::clicked, this, &ImportAttributeSelector::closeBtn_Slot);
    connect(mergApplyBtn, &QPushButton::clicked, this, &ImportAttributeSelector::createNew_Slot);
    connect(mergListbox, &QListWidget::itemClicked, this, &ImportAttributeSelector::itemClicked);
    connect(mergListbox, &QListWidget::itemDoubleClicked, this, &ImportAttributeSelector::itemDblClicked);
}

void ImportAttributeSelector::manage()
{
    show();
    raise();
    activateWindow();
}

void ImportAttributeSelector::unmanage()
{
    hide();
}

void ImportAttributeSelector::closeBtn_Slot()
{
    hide();
}

void ImportAttributeSelector::reject()
{
    hide();
}

void ImportAttributeSelector::setAttributes(QMap<QString, QString>& newAttributes)
{
    attributes = newAttributes;
}

QMap<QString, QString> ImportAttributeSelector::getAttributes() const
{
    return attributes;
}

void ImportAttributeSelector::setUnitRegistry(rkBase::UnitRegistry* unitRegistry)
{
    registry = unitRegistry;
}

void ImportAttributeSelector::setUseControls(bool on)
{
    use_controls = on;
}

void ImportAttributeSelector::setImportWells(bool on)
{
    import_wells = on;
}

void ImportAttributeSelector::setImportWellDataOnly(bool on)
{
    import_well_data_only = on;
}

void ImportAttributeSelector::setWellImportType(int type)
{
    well_import_type = type;
}

void ImportAttributeSelector::setUseAllDataTypes()
{
    import_wells = false;
    import_well_data_only = false;
}

void ImportAttributeSelector::updateChooser()
{
    mergListbox->clear();
    mergListbox->addItem(blankItem);

    QStringList builtIn;
    if (import_wells) {
        if (!import_well_data_only && well_import_type != 3 && well_import_type != 4) {
            if (well_import_type == 8) {
                builtIn << QStringLiteral("Z") << QStringLiteral("TVD");
            } else {
                builtIn << QStringLiteral("X") << QStringLiteral("Y") << QStringLiteral("dx")
                        << QStringLiteral("dy") << QStringLiteral("Z");
                if (well_import_type != 1)
                    builtIn << QStringLiteral("TVD");
            }
        }
        builtIn << QStringLiteral("MD");
        if (!import_well_data_only)
            builtIn << QStringLiteral("Deviation") << QStringLiteral("Direction");
        builtIn << QStringLiteral("Dip") << QStringLiteral("Dip Azimuth") << QStringLiteral("Strike")
                << QStringLiteral("Horizon") << QStringLiteral("MD (Top)") << QStringLiteral("MD (Base)")
                << QStringLiteral("Well Name") << QStringLiteral("Vertical Well Length");
    } else {
        builtIn << QStringLiteral("X") << QStringLiteral("Y") << QStringLiteral("Z") << QStringLiteral("Dip")
                << QStringLiteral("Dip Azimuth") << QStringLiteral("Strike") << QStringLiteral("Horizon");
    }
    mergListbox->addItems(builtIn);

    QStringList offered;
    for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it) {
        const QString& name = it.key();
        if (name.isEmpty() || name.startsWith(QLatin1Char('$')) || excludedNames().count(name))
            continue;
        if (!import_wells && (name == QLatin1String("UWI") || name == QLatin1String("MD")))
            continue;
        offered << name;
    }
    if (!import_wells)
        offered << QStringLiteral("PType");
    offered << QStringLiteral("Id") << QStringLiteral("Colour Id") << QStringLiteral("Colour Num")
            << QStringLiteral("Colour Text") << QStringLiteral("Colour (red)")
            << QStringLiteral("Colour (green)") << QStringLiteral("Colour (blue)");
    sortByLowerCase(offered);
    mergListbox->addItems(offered);
}

void ImportAttributeSelector::updateLimitedChooser()
{
    addToGroup->hide();
    btnGroup->hide();
    mergListbox->clear();
    mergListbox->addItem(blankItem);
    QStringList names = attributes.keys();
    sortByLowerCase(names);
    mergListbox->addItems(names);
}

bool ImportAttributeSelector::blankLabel(const QString& text)
{
    return text.isEmpty() || text.at(0) == QLatin1Char(' ');
}

bool ImportAttributeSelector::labelPicked(const QString& name)
{
    if (builtInNames().count(name) || blankLabel(name))
        return true;
    if (name == QLatin1String(".."))
        return false;
    return !attributes.value(name).isEmpty();
}

impAttribute::AddAsType ImportAttributeSelector::chosenAddAs() const
{
    if (vertexButton->isChecked())
        return impAttribute::AddAsVertex;
    if (objectButton->isChecked())
        return impAttribute::AddAsObject;
    return impAttribute::AddAsDefault;
}

bool ImportAttributeSelector::getId(
    const QString& name, int& id, QString& type, impAttribute::AddAsType& addAs)
{
    addAs = impAttribute::AddAsDefault;
    const auto is = [&name](std::initializer_list<const char*> names) {
        return std::any_of(
            names.begin(), names.end(), [&name](const char* n) { return name == QLatin1String(n); });
    };
    if (is({"X", "x", "dx", "TVD", "MD", "MD (Top)", "MD (Base)"})) {
        id = -1;
        type = QStringLiteral("double");
        return true;
    }
    if (is({"Y", "y", "dy", "Deviation"})) {
        id = -2;
        type = QStringLiteral("double");
        return true;
    }
    if (is({"Z", "z", "Direction"})) {
        id = -3;
        type = QStringLiteral("double");
        return true;
    }
    if (name == QLatin1String("Well Name")) {
        id = -4;
        type = QStringLiteral("string");
        return true;
    }
    if (name == QLatin1String("Vertical Well Length")) {
        id = -5;
        type = QStringLiteral("double");
        addAs = impAttribute::AddAsObject;
        return true;
    }

    addAs = chosenAddAs();
    struct Column
    {
        const char* name;
        int id;
        const char* type;
    };
    static const Column columns[]
        = {{"Colour (red)", -12, "color_component"}, {"Colour (green)", -13, "color_component"},
            {"Colour (blue)", -14, "color_component"}, {"Colour Id", -15, "int"}, {"Colour Num", -16, "int"},
            {"Colour Text", -17, "string"}, {"PType", -18, "int"}, {"Id", -19, "int"}};
    for (const Column& column : columns) {
        if (name == QLatin1String(column.name)) {
            id = column.id;
            type = QString::fromLatin1(column.type);
            return true;
        }
    }
    const QString offered = attributes.value(name);
    if (!offered.isEmpty()) {
        type = offered;
        return true;
    }
    // The orientation columns take the type of the model's own orientation
    // attributes.
    const char* own = name == QLatin1String("Dip Azimuth") ? "azimuth"
        : name == QLatin1String("Strike")                  ? "strike"
        : name == QLatin1String("Dip")                     ? "dip"
                                                           : nullptr;
    if (own) {
        const QString ownType = attributes.value(QLatin1String(own));
        if (ownType.isEmpty())
            return false;
        type = ownType;
        return true;
    }
    return false;
}

void ImportAttributeSelector::doSelection(const QString& name)
{
    emit attributePicked(name);
}

void ImportAttributeSelector::doDeletion(const QString& name)
{
    emit attributePickedForDeletion(name);
}

void ImportAttributeSelector::createNew_Slot()
{
    if (!registry)
        return;
    const QString name
        = rkBase::QRKCreateAttributeDialog::createAttribute(registry, this, false, false, QString());
    if (name.isEmpty())
        return;
    const std::string systemType = registry->property_to_system_type(name.toStdString());
    QString type;
    if (systemType == "Real")
        type = QStringLiteral("double");
    else if (systemType == "Text")
        type = QStringLiteral("string");
    else if (systemType == "Integer")
        type = QStringLiteral("int");
    else if (systemType == "Color")
        type = QStringLiteral("color");
    if (!type.isEmpty())
        attributes.insert(name, type);
    updateChooser();
    emit attributePicked(name);
}

void ImportAttributeSelector::itemClicked(QListWidgetItem* item)
{
    if (!item || !labelPicked(item->text()))
        return;
    if (use_controls)
        mergApplyBtn->setEnabled(true);
    else
        emit attributePicked(item->text());
}

void ImportAttributeSelector::itemDblClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    if (item->text() == QLatin1String(".."))
        updateChooser();
    else
        emit attributePicked(item->text());
}
