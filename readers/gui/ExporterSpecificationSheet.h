#pragma once

#include "platform/impKernel/impAttribute.h"
#include "readers/gui/QExporterWizardSheet.h"
#include "readers/gui/SpecificationAttribute.h"
#include "readers/ui_ExportSpecification.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>

class QTableWidget;
class QTableWidgetItem;

// The exporter wizard's sheet on which the user composes an export
// specification: which attributes, coordinates (X, Y, Z) and grid indices
// (i, j) a text exporter writes, in which order and how each is laid out.
// A specification is field based (values separated by a separator, each with
// a width and a precision) or column based (each value in a fixed range of
// character columns). Attributes are dragged (or moved with the arrows) from
// the attribute list into the export specification tables, rows are reordered by
// dragging, numbers edited in place; specifications are saved to and loaded
// from format-description files (".rkf"; Landmark column formats ".fmt").
//
// The concrete exporter supplies what can be exported (getModelAttributes
// fills m_attributes through addAttribute) and creates attributes that a
// loaded format names but the model lacks (addAttributeToModel). After the
// sheet is left it reads the result through size, field, mode, separator,
// isNull and null. Compound attributes ("parent:child") show in the list as a
// folder "parent..." that opens on a double click. GUI thread only.
class ExporterSpecificationSheet : public QExporterWizardSheet, public Ui::ExportSpecification
{
    Q_OBJECT

    friend class ExporterSpecificationTableWidget;
    friend class ExporterAttributeTableWidget;
    friend class SpinBoxColumnDelegate;

public:
    // Int-based, so that a value read back from settings or handed over as
    // a number is a valid value of the type even when it names no mode.
    enum Mode : int
    {
        FieldBased = 0,
        ColumnBased = 1
    };
    // The indices of the separator list.
    enum Separator : int
    {
        TabSeparator = 0,
        SpaceSeparator = 1,
        CommaSeparator = 2,
        SemiColonSeparator = 3
    };
    // The kind of an attribute-list item (item data role Qt::UserRole; the
    // full attribute name is under Qt::UserRole + 1).
    enum AttributeType
    {
        PlainAttribute = 0,
        CompoundParent = 1,
        CompoundChild = 2,
        NonAttribute = 3,
        BackToTop = 4
    };

    explicit ExporterSpecificationSheet(QExporterWizard* wizard);
    ~ExporterSpecificationSheet() override;

    // Fills the tables and the attribute list.
    void activate() override;
    // Brings the fields into line with the rows.
    void deactivate() override;
    bool isComplete() const override { return true; }
    bool isAvailable() const override { return true; }

    void addAttribute(const impAttribute& attribute);
    void deleteAttribute(const QString& name);
    void deleteAttribute(const impAttribute& attribute);
    void clearAttribute();
    void addField(const impAttribute& attribute);
    void deleteField(const QString& name);
    void deleteField(const impAttribute& attribute);
    void clearFields();
    void clear();
    // Whether the export specification's fields hold the name.
    bool hasAttribute(const QString& name) const;
    bool hasAttribute(const impAttribute& attribute) const;

    // The number of rows of the export specification.
    int size() const;
    // The field of a row with its order, width, character columns and
    // precision; a default attribute for a row without field. Complete once
    // the sheet was left or a format was saved.
    impAttribute field(int row) const;
    Mode mode() const;
    void setMode(Mode mode);
    Separator separator() const;
    void setSeparator(Separator separator);
    bool isNull() const;
    // The null value's text while "Null Value in File" is on, else empty.
    QString null() const;
    // The description of X, Y, Z, i or j; other names leave it unchanged.
    void getNonAttribute(const QString& name, impAttribute& attribute) const;

    static bool isCompoundAttribute(const QString& name);
    // The part before the first ':' (the whole name without one).
    static QString getParentName(const QString& name);
    // The part after the first ':' (the whole name without one).
    static QString getChildName(const QString& name);

protected:
    // Creates in the model an attribute that a loaded format describes.
    virtual void addAttributeToModel(const impAttribute& attribute) = 0;
    // Brings m_attributes up to date with what can be exported.
    virtual void getModelAttributes() = 0;

    void populateAttributes(const QString& parent);
    void populateAttributes();
    void populateFields();
    void populateMap();
    void populateNonAttribute(const QString& name, QSet<QString>& used);
    void remapAttributesMap();
    void addAttributeToSpec(int row, const impAttribute& attribute);
    void deleteAttributeFromSpec(const impAttribute& attribute);
    void addRowToAttribute(int row, const QString& name, AttributeType kind);
    void addRowToField(int row, const SpecificationAttribute& attribute);
    void addRowToColumn(int row, const SpecificationAttribute& attribute);
    // Writes a cell with the table's signals blocked.
    void changeTableCell(QTableWidget* table, int row, int column, const QString& text);
    void changeTableCell(QTableWidget* table, int row, int column, int value);
    // Asks for a format file to load or save; the chosen path or empty.
    QString getFormatFile(bool load);
    void onTableSelectionChanged(QTableWidget* table);

protected slots:
    void columnTableCellChanged(int row, int column);
    void onFieldToggle(bool checked);
    void onColumnToggle(bool checked);
    void onToFieldClicked();
    void onToAttributeClicked();
    void onFieldSelectionChanged();
    void onColumnSelectionChanged();
    void onAttributeSelectionChanged();
    void onNullChecked(bool checked);
    void onLoadFormatClicked();
    void onSaveFormatClicked();
    void onAttributeDoubleClicked(QTableWidgetItem* item);

protected:
    // Offers the grid indices i and j ahead of X, Y and Z.
    bool m_gridIndices = false;
    // One entry per row of the export specification tables, keyed by the row.
    QMap<int, SpecificationAttribute> m_rows;
    // The fields of the export specification with their full descriptions.
    QMap<QString, impAttribute> m_fields;
    // The compound attribute whose children the list shows; empty for the top.
    QString m_currentParent;
    // Every attribute the sheet may offer.
    QMap<QString, impAttribute> m_attributes;

private:
    // Rebuilds m_rows from the tables, looking names up among `previous`.
    void remapAttributesMap(const QList<SpecificationAttribute>& previous);
    int cellNumber(QTableWidget* table, int row, int column) const;
    QString cellText(QTableWidget* table, int row, int column) const;
};
