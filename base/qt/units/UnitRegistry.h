#pragma once

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/units/UnitManager.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rkBase {

// The application's catalogue of physical quantities and attribute properties.
// It tells which unit manager serves a unit category and what is known about a
// property: system type, category, model and display unit, precision, colour,
// usage flags and allowed values. It owns the display-unit manager, follows its
// unit and precision changes into every property of the category, and announces
// each property change with property_added, property_changed and
// property_removed. Property names are compared without regard to letter case;
// category keys exactly. GUI thread only.
//
// Adding a property whose name exists in any letter case adds nothing: the
// insertion answers the existing entry with false, and callers must check it.
class UnitRegistry : public QObject
{
    Q_OBJECT

public:
    // One attribute property.
    struct AttributeInfo
    {
        // An allowed value: the stored code and the text or value shown.
        struct ConstrainedValue
        {
            ConstrainedValue() = default;
            ConstrainedValue(const QVariant& k, const QVariant& v)
                : key(k)
                , value(v)
            {
            }
            QVariant key;
            QVariant value;
        };

        AttributeInfo() = default;
        explicit AttributeInfo(DisplayUnitManager* manager);

        bool canHaveCategory() const;
        bool canHavePrecision() const;
        bool hasConstraints() const { return !constraints.empty(); }
        QList<QVariant> constrainedKeys() const;
        QStringList displayConstrainedKeys() const;
        QStringList displayConstrainedValues() const;
        // Appends unless a pair with an equal key exists.
        void addConstraint(const QVariant& key, const QVariant& value);
        // True without constraints, for an empty text, or when some pair's value equals v.
        bool validValue(const QVariant& v) const;
        QVariant valueFromKey(const QVariant& key) const;
        QVariant valueKey(const QVariant& value) const;
        QString getCategoryNameDisplay(const std::string& key) const;
        std::string getCategoryFromNameDisplay(const QString& text) const;

        std::string name; // with its letter case kept
        std::string display_name; // text shown to the user
        int index = -1; // property index; -1 marks a free slot
        int system_type_id = 0;
        int model_unit = -1; // unit in which values are stored; -1 without a category
        int display_unit = -1; // unit in which values are shown; -1 without a category
        std::string system_type;
        std::string category; // empty when the property has no unit category
        QString display_unit_name;
        QString display_unit_tag;
        // Bits 3, 4 and 5 (8, 16, 32) hide the property; bit 8 (256) makes it editable.
        std::uint32_t usage_flag = 0;
        std::string extra_text;
        QColor color;
        std::vector<ConstrainedValue> constraints; // empty: unconstrained
        int precision = -1; // decimals shown; -1 for types without
        bool precisionEditable = false; // keeps its own precision
        bool unitEditable = false; // keeps its own display unit
        DisplayUnitManager* display_unit_manager = nullptr; // not owned
    };

    enum SystemType
    {
        UnknownSystemType = 0,
        BooleanSystemType = 1,
        ColorSystemType = 2,
        ColormapSystemType = 3,
        DipSystemType = 4,
        FlagSystemType = 5,
        IntegerSystemType = 6,
        MappedImageSystemType = 7,
        PatternSystemType = 8,
        ProjectedImageSystemType = 9,
        RealSystemType = 10,
        RealVector2SystemType = 11,
        RealVector3SystemType = 12,
        TextSystemType = 13,
        VertexDisplaySystemType = 14
    };

    // Lower-cased property name to property index.
    using PropertyMap = std::map<std::string, int>;
    using iterator = PropertyMap::iterator;
    using const_iterator = PropertyMap::const_iterator;
    using CategoryMap = std::map<std::string, std::shared_ptr<UnitManager>>;
    using category_iterator = CategoryMap::iterator;
    using category_const_iterator = CategoryMap::const_iterator;

    // Unit category keys, all lower case.
    static const std::string CATEGORY_AGE;
    static const std::string CATEGORY_AREA;
    static const std::string CATEGORY_DENSITY;
    static const std::string CATEGORY_DEPTH_COEFFICENT;
    static const std::string CATEGORY_DIMENSION;
    static const std::string CATEGORY_DIMENSIONLESS;
    static const std::string CATEGORY_DIMENSION_FREQUENCY;
    static const std::string CATEGORY_DIMENSION_FREQUENCY_SQUARED;
    static const std::string CATEGORY_ELEVATION;
    static const std::string CATEGORY_FRACTION;
    static const std::string CATEGORY_FREQUENCY;
    static const std::string CATEGORY_GRAIN_SIZE;
    static const std::string CATEGORY_HEAT_CAPACITY;
    static const std::string CATEGORY_ORIENTATION;
    static const std::string CATEGORY_P32;
    static const std::string CATEGORY_PERCENT;
    static const std::string CATEGORY_PERMEABILITY;
    static const std::string CATEGORY_PER_VOLUME;
    static const std::string CATEGORY_PHYSICAL_SIZE;
    static const std::string CATEGORY_PRESSURE;
    static const std::string CATEGORY_TEMPERATURE;
    static const std::string CATEGORY_THERMAL_CONDUCTIVITY;
    static const std::string CATEGORY_THERMAL_DIFFUSIVITY;
    static const std::string CATEGORY_TIME;
    static const std::string CATEGORY_VELOCITY;
    static const std::string CATEGORY_VOLUME;
    static const std::string CATEGORY_XY;
    static const std::string CATEGORY_ZDIMENSION;

    // Attribute system type names.
    static const std::string UNKNOWN_SYSTEM_TYPE;
    static const std::string BOOLEAN_SYSTEM_TYPE;
    static const std::string COLOR_SYSTEM_TYPE;
    static const std::string COLORMAP_SYSTEM_TYPE;
    static const std::string DIP_SYSTEM_TYPE;
    static const std::string FLAG_SYSTEM_TYPE;
    static const std::string INTEGER_SYETEM_TYPE;
    static const std::string MAPPED_IMAGE_SYSTEM_TYPE;
    static const std::string PATTERN_SYSTEM_TYPE;
    static const std::string PROJECTED_IMAGE_SYSTEM_TYPE;
    static const std::string REAL_SYSTEM_TYPE;
    static const std::string REAL_VECTOR2_SYSTEM_TYPE;
    static const std::string REAL_VECTOR3_SYSTEM_TYPE;
    static const std::string TEXT_SYSTEM_TYPE;
    static const std::string VERTEX_DISPLAY_SYSTEM_TYPE;

    // Answered by reference for a property that is not registered.
    static std::string m_emptyString;
    // While true every property counts as visible to the user; process-wide.
    static bool m_s_showHiddenAttributes;

    // Fills the registry with the default unit categories; no properties.
    UnitRegistry();
    ~UnitRegistry() override;

    // A copy sharing the unit managers and the display-unit manager; the caller owns it.
    virtual UnitRegistry* clone() const;
    // -1 when the name is not registered.
    virtual int property_index(const std::string& name) const;
    virtual const std::string& property_name(const iterator& it) const;
    virtual const std::string& property_name(const const_iterator& it) const;
    virtual const std::string& property_name(int index) const;

protected:
    // The text shown for a new property; this class answers the name.
    virtual std::string display_name(const std::string& name) const;

public:
    virtual const std::string& display_name(int index) const;
    virtual const AttributeInfo& property_info(const iterator& it) const;
    virtual const AttributeInfo& property_info(const const_iterator& it) const;
    virtual const AttributeInfo& property_info(int index) const;
    virtual const AttributeInfo& property_info(const std::string& name) const;
    virtual const std::string& property_to_system_type(const iterator& it) const;
    virtual const std::string& property_to_system_type(const const_iterator& it) const;
    virtual const std::string& property_to_system_type(int index) const;
    virtual const std::string& property_to_system_type(const std::string& name) const;
    virtual int property_to_system_type_id(const iterator& it) const;
    virtual int property_to_system_type_id(const const_iterator& it) const;
    virtual int property_to_system_type_id(int index) const;
    virtual int property_to_system_type_id(const std::string& name) const;
    virtual const std::string& property_category(const iterator& it) const;
    virtual const std::string& property_category(const const_iterator& it) const;
    virtual const std::string& property_category(int index) const;
    virtual const std::string& property_category(const std::string& name) const;
    // The unit manager of the property's category; empty without one.
    virtual std::shared_ptr<UnitManager> property_unit_manager(const iterator& it);
    virtual std::shared_ptr<UnitManager> property_unit_manager(const const_iterator& it);
    virtual std::shared_ptr<UnitManager> property_unit_manager(int index);
    virtual std::shared_ptr<UnitManager> property_unit_manager(const std::string& name);
    virtual int property_model_unit(const iterator& it) const;
    virtual int property_model_unit(const const_iterator& it) const;
    virtual int property_model_unit(int index) const;
    virtual int property_model_unit(const std::string& name) const;
    virtual int property_display_unit(const iterator& it) const;
    virtual int property_display_unit(const const_iterator& it) const;
    virtual int property_display_unit(int index) const;
    virtual int property_display_unit(const std::string& name) const;
    // The tag of the display unit.
    virtual QString property_unit_tag(const iterator& it);
    virtual QString property_unit_tag(const const_iterator& it);
    virtual QString property_unit_tag(int index);
    virtual QString property_unit_tag(const std::string& name);
    // The name of the display unit.
    virtual QString property_model_unit_name(const iterator& it);
    virtual QString property_model_unit_name(const const_iterator& it);
    virtual QString property_model_unit_name(int index);
    virtual QString property_model_unit_name(const std::string& name);
    virtual QColor property_color(const iterator& it);
    virtual QColor property_color(const const_iterator& it);
    virtual QColor property_color(int index);
    virtual QColor property_color(const std::string& name);
    virtual int property_precision(const iterator& it) const;
    virtual int property_precision(const const_iterator& it) const;
    virtual int property_precision(int index) const;
    virtual int property_precision(const std::string& name) const;
    virtual std::uint32_t usage_flag(const iterator& it) const;
    virtual std::uint32_t usage_flag(const const_iterator& it) const;
    virtual std::uint32_t usage_flag(int index) const;
    virtual std::uint32_t usage_flag(const std::string& name) const;
    virtual bool visible_to_user(const iterator& it) const;
    virtual bool visible_to_user(const const_iterator& it) const;
    virtual bool visible_to_user(int index) const;
    virtual bool visible_to_user(const std::string& name) const;
    virtual bool editable(const iterator& it) const;
    virtual bool editable(const const_iterator& it) const;
    virtual bool editable(int index) const;
    virtual bool editable(const std::string& name) const;

    // Adds a copy of `info` at a new index. A name registered in any letter case
    // answers its existing entry with false and changes nothing.
    virtual std::pair<iterator, bool> insert_property(const std::string& name, const AttributeInfo& info);
    // Adds a property at `index` (the end for a negative index or a slot in use)
    // and completes its category, precision, colour and units. A name registered
    // in any letter case answers its existing entry with false and changes nothing.
    virtual std::pair<iterator, bool> insert_property(int index, const std::string& name,
        const std::string& type, std::uint32_t usage, const QColor& color, const std::string& category,
        const int& precision, const int& unit);
    // The same at the end of the property vector.
    virtual std::pair<iterator, bool> insert_property(const std::string& name, const std::string& type,
        std::uint32_t usage, const QColor& color, const std::string& category, const int& precision,
        const int& unit);
    // False for a default property and an unregistered name.
    virtual bool erase_property(const std::string& name);
    // False when the new name exists in any letter case (renaming to another
    // letter case of the same name included) or the old one is not registered.
    virtual bool rename_property(const std::string& old_name, const std::string& new_name);
    virtual bool is_default_property(const std::string& name);
    virtual void add_constraint(int index, const QVariant& key, const QVariant& value);
    // Puts the pairs in front of the existing ones; no signal.
    virtual void add_constraints(int index, const std::vector<AttributeInfo::ConstrainedValue>& values);
    // Whether model data uses the property; false in this class.
    virtual bool is_property_used(int index) const;
    // Moves the category's properties to the dimensionless category; false for
    // a default or an unregistered category.
    virtual bool erase_category(const std::string& key);
    virtual bool is_default_category(const std::string& key);
    // Adds nothing in this class: answers an existing category (or the end) with false.
    virtual std::pair<category_iterator, bool> insert_category(
        const std::string& key, const std::string& type, const std::string& extra);

    std::shared_ptr<UnitManager> getCategory(const std::string& key) const;
    std::shared_ptr<UnitManager> getCategory(const QString& key) const;
    category_iterator categories_begin() { return m_categories.begin(); }
    category_iterator categories_end() { return m_categories.end(); }
    category_const_iterator categories_begin() const { return m_categories.begin(); }
    category_const_iterator categories_end() const { return m_categories.end(); }
    int categories_size() const { return static_cast<int>(m_categories.size()); }

    iterator find_property(const std::string& name);
    const_iterator find_property(const std::string& name) const;
    iterator properties_begin() { return m_propertyIndex.begin(); }
    iterator properties_end() { return m_propertyIndex.end(); }
    const_iterator properties_begin() const { return m_propertyIndex.begin(); }
    const_iterator properties_end() const { return m_propertyIndex.end(); }
    // Length of the property vector, free slots included.
    int properties_size() const { return static_cast<int>(m_properties.size()); }
    bool is_property_used(const std::string& name) const;

    std::shared_ptr<UnitManager> getAgeUnitManager() const;
    std::shared_ptr<UnitManager> getAreaUnitManager() const;
    std::shared_ptr<UnitManager> getDensityUnitManager() const;
    std::shared_ptr<UnitManager> getDepthCoefficientUnitManager() const;
    std::shared_ptr<UnitManager> getDimensionFrequencySquaredUnitManager() const;
    std::shared_ptr<UnitManager> getDimensionFrequencyUnitManager() const;
    std::shared_ptr<UnitManager> getDimensionUnitManager() const;
    std::shared_ptr<UnitManager> getDimensionlessUnitManager() const;
    std::shared_ptr<UnitManager> getElevationUnitManager() const;
    std::shared_ptr<UnitManager> getFractionUnitManager() const;
    std::shared_ptr<UnitManager> getFrequencyUnitManager() const;
    std::shared_ptr<UnitManager> getGrainSizeUnitManager() const;
    std::shared_ptr<UnitManager> getHeatCapacityUnitManager() const;
    std::shared_ptr<UnitManager> getOrientationUnitManager() const;
    std::shared_ptr<UnitManager> getP32UnitManager() const;
    std::shared_ptr<UnitManager> getPerVolumeUnitManager() const;
    std::shared_ptr<UnitManager> getPercentUnitManager() const;
    std::shared_ptr<UnitManager> getPermeabilityUnitManager() const;
    std::shared_ptr<UnitManager> getPhysicalSizeUnitManager() const;
    std::shared_ptr<UnitManager> getPressureUnitManager() const;
    std::shared_ptr<UnitManager> getTemperatureUnitManager() const;
    std::shared_ptr<UnitManager> getThermalConductivityUnitManager() const;
    std::shared_ptr<UnitManager> getThermalDiffusivityUnitManager() const;
    std::shared_ptr<UnitManager> getTimeUnitManager() const;
    std::shared_ptr<UnitManager> getVelocityUnitManager() const;
    std::shared_ptr<UnitManager> getVolumeUnitManager() const;
    std::shared_ptr<UnitManager> getXyUnitManager() const;
    std::shared_ptr<UnitManager> getZDimensionUnitManager() const;

    DisplayUnitManager* displayUnitManager() { return m_displayUnitManager; }
    const DisplayUnitManager* displayUnitManager() const { return m_displayUnitManager; }
    void setCategoryDisplayUnit(const QString& key, int unit);
    void setCategoryPrecision(const QString& key, int precision);
    // Switches every category and every property that follows its category to
    // display-unit table `id`.
    void setCategoryTable(const DisplayUnitId& id);
    // Records the present display units and precisions as table `id`.
    void saveUnitList(const DisplayUnitId& id);

    void set_property_category(const std::string& name, const std::string& key);
    void set_property_color(const std::string& name, const QColor& color);
    void set_property_precision(const std::string& name, int precision);
    void set_property_precisionEditable(const std::string& name, bool editable);
    void set_property_unitDisplay(const std::string& name, const QString& unitName);
    void set_property_unitEditable(const std::string& name, bool editable);
    void set_property_unitKey(const std::string& name, int unit);
    void clear_constraints(int index);

    double convertModelToDisplay(const double& value, const int& index) const;
    double convertDisplayToModel(const double& value, const int& index) const;
    // Reads a number typed in the property's display unit, or in the unit its
    // tag names, into the model unit.
    bool parseValue(const QString& text, double& value, const std::string& name) const;
    // A model value in the display unit with the property's precision and tag;
    // `text` is left as it was for a property without units.
    void printValue(QString& text, double value, const std::string& name) const;
    // The bare number with the property's precision (six decimals without one).
    QString printNumber(double value, const QString& name) const;

    // Asks every receiver to refresh all properties: property_changed("", -1).
    void updateAll();
    // "time" gives the time category, "elevation" and "depth" the elevation
    // category, any other text an empty key.
    std::string convertAxisKeyToUnitCategoryKey(const std::string& key) const;

    static int system_type_id(const std::string& type);
    static const std::string& system_type_id_to_property(SystemType id);
    static void setShowHiddenAttributes(bool show);
    static bool showHiddenAttributes();

signals:
    void property_added(const std::string& name, int index);
    void property_changed(const std::string& name, int index);
    void property_removed(const std::string& name, int index);

protected:
    // A copy follows the source's display-unit manager without owning it, so it
    // must not outlive the source registry.
    UnitRegistry(const UnitRegistry& other);

    // The lower-cased form under which a property name is filed.
    static std::string lowerName(const std::string& name);

protected slots:
    void onPrecisionUnitChanged(const QString& category, int precision);
    void onUnitChanged(const QString& category, int unit);
    void onUpdateAllAttribute(const QString& category);

protected:
    QPointer<DisplayUnitManager> m_displayUnitManager;
    CategoryMap m_categories;
    std::vector<AttributeInfo> m_properties;
    PropertyMap m_propertyIndex;
    std::string m_extraText;
    std::vector<std::int64_t> m_extraValues;
    std::set<std::string> m_defaultCategoryKeys;
    // Lower-cased names that erase_property refuses to erase; filled by subclasses.
    std::set<std::string> m_defaultPropertyKeys;

private:
    UnitRegistry& operator=(const UnitRegistry&) = delete;

    bool isSlot(int index) const { return index >= 0 && index < static_cast<int>(m_properties.size()); }
    AttributeInfo* findInfo(const std::string& name);
    const AttributeInfo* findInfo(const std::string& name) const;
    std::shared_ptr<UnitManager> unitManagerOf(const AttributeInfo& info) const;
    // The value between the model and the display unit of the property in slot
    // `index`; unchanged for a property without units.
    double convertForProperty(double value, int index, bool toDisplay) const;
    void connectDisplayUnitManager();
    void addDefaultCategories();
    void addDefaultCategory(const std::shared_ptr<UnitManager>& manager, const QString& displayName,
        const int (&units)[3], int precision);
};

} // namespace rkBase
