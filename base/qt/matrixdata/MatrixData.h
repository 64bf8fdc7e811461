#pragma once

#include "base/qt/matrixdata/MatrixDataCells.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <boost/dynamic_bitset.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QDataStream;
class QMenu;
class QMimeData;
class QTextStream;
class QWidget;

namespace rkBase {

class AbstractMatrixDataID;
class MatrixDataRestore;
class MatrixDataTextLines;
class UnitManager;
class UnitRegistry;

// The typed attribute table that the model, the charts, the importers and the
// exporters exchange. A table has a name, one cell type, a colour, a look-up table
// of item values, minimum, mean and maximum statistics and units; its cells are
// QVariants stored under the key row + column × row count, so the cells of a
// column lie together; a missing cell reads as an invalid QVariant (the cell
// store, MatrixDataCells, keeps numbers in a few bytes each and tells stored
// from missing keys by a bitset). 99999 is the table's no-value number:
// numeric reads of a null cell give it, numeric writes of it store a null cell.
//
// Tables form a tree: a root holds group tables (appended as groups, their parent
// pointer stays null), each group holds leaf columns (appended as columns, their
// parent pointer is the group and they take a process-wide identifier). A table
// owns its children and the records of its undo and redo lists; it does not own
// its unit registry, its parent or its row-identity object. Tables are used on the
// GUI thread; the identifier and colour counters are unguarded process-wide values.
class MatrixData
{
public:
    // Kinds of leaves that getDataSetSelectionBoxItems offers.
    enum AttributeCollection
    {
        AllAttributes = 0,
        NumericAttributes = 1,
        NumericOrColorAttributes = 2,
        NonColorAttributes = 3,
        OrientationAttributes = 4,
        NonNumericAttributes = 5,
        NoBooleanOrColorAttributes = 6
    };

    // Column 0 of a frequency table: counts, percentages or running percentages.
    enum HistogramType
    {
        Frequency = 0,
        RelativeFrequency = 1,
        CumulativeRelativeFrequency = 2
    };

    // The next identifier handed to a column when it enters a group.
    static int m_iGlobalID;

    // A new table named `name`; it takes the next default colour. With
    // initializeNow every cell is stored as an invalid value, otherwise only the
    // counts are set. A column count of 0 counts as 1.
    MatrixData(const QString& name, int rows, int columns, QVariant::Type type, bool initializeNow);
    // A copy of `source`; with copyValues its cells and statistics too. The copy
    // owns deep copies of the source's children (columns of a copied group point
    // to the copied group), so the two trees can be destroyed independently.
    MatrixData(const MatrixData& source, bool copyValues = true);
    // Takes over the source's names, units, statistics, counts, cells and tree;
    // the children are deep copies and the previous children are destroyed. Node
    // flags, unit keys and the undo and redo lists stay as they were.
    void operator=(const MatrixData& source);
    virtual ~MatrixData();

    // ---- Virtual operations, in the order of their slots ----

    virtual void initialize(int rows, int columns);
    virtual int rowCount() const { return m_rowCount; }
    virtual int columnCount() const { return m_columnCount; }
    // Root row operations; each leaves one undo record in this table's undo list.
    virtual int insertRowAtPos(int row);
    virtual void insertRowsAtPos(const QList<int>& rows, bool after, bool recurse);
    virtual void unInsertRowAtPos(const QList<int>& rows, bool recurse);
    virtual void reInsertRowAtPos(const QList<int>& rows, bool recurse);
    // Row count and valid-value row count grow or shrink by n; no cell changes.
    virtual void incrementRows(int n);
    virtual void decrementRows(int n);
    virtual void removeRowFromEachColumn(int row);
    virtual void removeRowsFromEachColumn();
    virtual void removeRowsFromEachColumn(const QList<int>& rows, bool strikeAware);
    virtual void unRemoveRowFromEachColumn(int row, const QList<QVariant>& values);
    virtual void unRemoveRowsFromEachColumn(
        const QList<int>& rows, const QList<QVariant>& values, bool recurse);
    virtual void reRemoveRowFromEachColumn(int row, bool recurse);
    virtual void reRemoveRowsFromEachColumn(const QList<int>& rows, bool recurse);
    virtual void computeRowIndices() const;
    virtual bool isNodeEditable() const { return m_nodeEditable; }
    virtual void setNodeEditable(bool editable) { m_nodeEditable = editable; }
    virtual bool isValueEditable(int row, int column);
    virtual bool isValueValid(int row, int column) const;
    // A combo box (owned by `parent`) offering the look-up table; null when it is empty.
    virtual QComboBox* comboBoxEditor(QWidget* parent);
    virtual QComboBox* comboBoxEditor(QWidget* parent, QModelIndex index);
    virtual QVariant value(const QModelIndex& index);
    // The cell, or the table's name for a table with a negative row or column count.
    virtual QVariant value(int row, int column);
    virtual QVariant rawValue(const QVariant& value);
    virtual QVariant rawValue(int row);
    virtual QVariant rawValue(const QModelIndex& index);
    // The cell as a number; 99999 for a null cell.
    virtual double toDouble(int row, int column) const;
    virtual int toInt(int row, int column) const;
    virtual double toDisplayDouble(QVariant value) const;
    virtual void setValue(int key, const QVariant& value);
    virtual void setValue(const QModelIndex& index, const QVariant& value);
    // Writing column 0 at or beyond the row count makes the row count the number of stored cells.
    virtual void setValue(int row, int column, const QVariant& value);
    virtual void clearWriteContainer(int row);
    virtual void removeRowIndices(int index);
    // Stores a null cell for 99999, an int cell otherwise.
    virtual void setInt(int row, int column, const int& value);
    virtual QVariant minValue();
    virtual QVariant maxValue();
    virtual QVariant meanValue();
    virtual void setMinValue(const QVariant& value);
    virtual void setMeanValue(const QVariant& value);
    virtual void setMaxValue(const QVariant& value);
    // Minimum, maximum and mean of a numeric column over the rows that the selection
    // admits (an empty selection admits every row); null when nothing counted.
    virtual void setMinMax(const int& column, const boost::dynamic_bitset<>& selection);
    // Scans one column; the third output is the sum, not the mean.
    virtual void getMinMaxForColumn(const int& column, double& minimum, double& maximum, double& sum,
        int& count, const boost::dynamic_bitset<>& selection);
    virtual void setMatrixDataID(AbstractMatrixDataID* id) { m_matrixDataId = id; }
    virtual bool hasWriteValues() const;
    // Grow the table: new columns count the rows from 1, new rows hold 0.0.
    virtual void appendColumns(int count);
    virtual void appendRows(int count);

    // ---- Names and labels ----

    QString name() const { return m_name; }
    // Sets the name and the interface name.
    void setName(const QString& name);
    // The interface name, or the name when the interface name is empty.
    QString interfaceName() const;
    void setInterfaceName(const QString& name) { m_interfaceName = name; }
    QString geoType() const { return m_geoType; }
    void setGeoType(const QString& type) { m_geoType = type; }
    QVariant::Type cellType() const { return m_cellType; }
    void setCellType(QVariant::Type type) { m_cellType = type; }
    QString minName() const { return m_minName; }
    QString meanName() const { return m_meanName; }
    QString maxName() const { return m_maxName; }
    void setMinName(const QString& name) { m_minName = name; }
    void setMeanName(const QString& name) { m_meanName = name; }
    void setMaxName(const QString& name) { m_maxName = name; }
    bool isVertex() const;

    // ---- Tree ----

    MatrixData* parent() const { return m_parent; }
    void setParent(MatrixData* parent) { m_parent = parent; }
    const QList<MatrixData*>& children() const { return m_children; }
    int childCount() const { return m_children.size(); }
    // The child at `index`, which must lie within the child list.
    MatrixData* child(int index) const { return m_children.at(index); }
    // Depth first, the first table without children named `name`; null when none.
    MatrixData* child(const QString& name) const;
    // Appends a group (isGroup true: no parent pointer, no identifier) or a column
    // (its parent becomes this table and it takes the next identifier). The table
    // takes ownership. Appending a child twice changes nothing.
    void appendChild(MatrixData* child, bool isGroup);
    // Finds the column `name` (children and grandchildren) or makes a one-column
    // double table of `rows` rows and appends it to `group`; in both cases every
    // cell becomes null. `existed` tells which.
    MatrixData* addChild(MatrixData* group, int rows, const QString& name, bool isGroup, bool& existed);
    // Inserts at `index` (front for 0 or less, end beyond the list), hands down the
    // registry and gives the next identifier; the parent pointer is not set.
    void insertChild(int index, MatrixData* child);
    // Unless keepParent, sets the child's parent and gives it the next identifier.
    void insertChild(int index, MatrixData* child, bool keepParent);
    // Takes `node` out of the tree below this table without destroying it; the
    // caller owns it from then on.
    void removeChild(MatrixData* node);
    // The n-th selected and visible leaf two levels down (n = 0 is the first); the
    // last leaf visited when fewer qualify; null without leaves or for n = -1.
    MatrixData* getNode(int n);
    MatrixData* getNodeFromID(int id) const;
    // Searches the children and their children; names compare exactly.
    MatrixData* getNodeFromName(const QString& name) const;
    bool findName(const QString& name, Qt::CaseSensitivity cs);
    MatrixData* getContainerFromName(const QString& name) const;
    QList<MatrixData*> leafs();
    MatrixData* getFirstChildWithData() const;
    // Takes groups without counted rows out of the tree; they are not destroyed.
    void removeEmptyGroups();
    int maxRowCount();
    int maxValidRowCount();
    void getDataSetSelectionBoxItems(
        QList<QString>& names, QList<int>& ids, QList<QColor>& colors, AttributeCollection kind, bool all);
    int countName(const QString& name, Qt::CaseSensitivity cs);
    // Appends "_" and the number of columns already carrying `name`, when there are any.
    void createUniqueName(QString& name);

    // ---- Identifiers, flags and selection ----

    int ID() const { return m_id; }
    void setID(int id) { m_id = id; }
    static void resetGlobalIDCounter() { m_iGlobalID = 0; }
    AbstractMatrixDataID* getMatrixDataId() const { return m_matrixDataId; }
    void setMatrixDataIDs(AbstractMatrixDataID* id);
    bool checkStateRoleExclusive() const { return m_checkStateRoleExclusive; }
    void setCheckStateRoleExclusive(bool exclusive) { m_checkStateRoleExclusive = exclusive; }
    bool checkStateActive() const { return m_checkStateActive; }
    void enableCheckState(bool active) { m_checkStateActive = active; }
    void setInEditedState(bool edited) { m_inEditedState = edited; }
    bool isNodeDeletable() const { return m_nodeDeletable; }
    void setNodeDeletable(bool deletable) { m_nodeDeletable = deletable; }
    bool isNodeRenamable() const { return m_nodeRenamable; }
    void setNodeRenamable(bool renamable) { m_nodeRenamable = renamable; }
    bool nodeCanBeBlank() const { return m_nodeCanBeBlank; }
    void setNodeCanBeBlank(bool canBeBlank) { m_nodeCanBeBlank = canBeBlank; }
    bool isNodeComputed() const { return m_nodeComputed; }
    void setNodeComputed(bool computed) { m_nodeComputed = computed; }
    bool nodeCanBeNegative() const { return m_nodeCanBeNegative; }
    void setNodeCanBeNegative(bool canBeNegative) { m_nodeCanBeNegative = canBeNegative; }
    bool visibleToUser() const { return m_visibleToUser; }
    void visibleToUser(bool visible) { m_visibleToUser = visible; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected, bool fromParent);
    int numberOfSelectedItems() const;
    int maxNumbOfSelectedRows(int perRow, int count) const;
    int defaultFilterStepSize(int rows);
    int defaultFilterStepSize() const { return m_defaultFilterStepSize; }
    int resetDefaultFilterStepSize();

    // ---- Look-up table ----

    void addItemToLookupTable(const QString& key, const QVariant& value);
    void addItemToLookupTable(int key, const QVariant& value);
    // Item i under the key "i", for i from 0.
    void setItemLookupTable(const QStringList& items);
    QMap<QString, QVariant> lookupTable() const { return m_lookupTable; }
    bool lookupTableContains(const QString& key) const { return m_lookupTable.contains(key); }
    bool lookupTableContains(int key) const { return m_lookupTable.contains(QString::number(key)); }
    int lookupTableSize() const { return m_lookupTable.size(); }
    bool isLookupTableEmpty() const { return m_lookupTable.isEmpty(); }
    void clearLookupTable() { m_lookupTable.clear(); }
    // The value under `key`; the first entry's value for an absent key; null when empty.
    QVariant lookupTableValue(const QString& key) const;
    QVariant lookupTableValue(int key) const;

    // ---- Units ----

    UnitRegistry* registry() const { return m_registry; }
    // Stores the registry, rebinds the unit manager to the registry's manager of
    // the same category and hands the registry down the tree.
    void setRegistry(UnitRegistry* registry);
    void setUnitManager(const std::string& category);
    void setUnitManager(const QString& category);
    // Keeps the old manager when `manager` is empty.
    void setUnitManager(std::shared_ptr<UnitManager> manager);
    std::shared_ptr<UnitManager> unitManager() const { return m_unitManager; }
    QString unitCategory() const;
    int unitPrecision() const;
    QString displayUnitTag() const;
    QString nodeUnitTag() const;
    int nodeUnitKey() const { return m_nodeUnitKey; }
    int previousNodeUnitKey() const { return m_previousNodeUnitKey; }
    // The replaced key becomes the previous key (the new key itself when there was none).
    void setNodeUnitKey(int key);
    double convertModelToDisplay(const double& value) const;
    double convertDisplayToModel(const double& value) const;
    // From the node unit key to the unit manager's model unit.
    double convertNodeToModelUnit(double value);
    // From the previous node unit key to the node unit key.
    double convertNodeUnit(double value);
    // "Boolean", "Integer", "Text", "Color" or "Real".
    std::string systemType() const;
    static QVariant::Type systemType(const QString& type);
    QString printValue(double value);

    // ---- Colours ----

    // Default colour sequences. They hand out distinct colours to new tables and
    // attributes; their counters are process-wide and unguarded, so they are
    // used from one thread at a time.

    // Hue (107 n) mod 256, saturation 128, value stepping down every 12 colours;
    // with reset the counter returns to 0 and the answer is black. Every new
    // table takes its colour from this sequence.
    static QColor getDefaultColor(bool reset);
    // Red, green and blue ramps of four colours each, the sequence used for
    // documents of 2015 and older; repeats every 36 colours.
    static QColor getDefaultColor_UsedForQuarex2015AndOlder(bool reset);
    // Twelve earth colours from light sand to dark red, run backwards with reverse.
    static QColor getDefaultEarthColor(bool reset, bool reverse = false);
    QColor color() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    // A seven-character "#RRGGBB" text; light grey (250, 250, 250) otherwise.
    static QColor color(const QString& text);
    QColor color(int row);
    QColor color(const QModelIndex& index);
    QColor minMaxMeanColor(const QModelIndex& index);
    // "#RRGGBB" text; white for a text shorter than seven characters.
    QColor colorFromHexaString(QString text) const;
    QString colorHexaString(int row, int column);
    QString colorHexaString() const;
    double colorMapStepSize() const { return m_colorMapStepSize; }
    void setColorMapStepSize(double step) { m_colorMapStepSize = step; }
    bool flipColorMap() const { return m_flipColorMap; }
    void setFlipColorMap(bool flip) { m_flipColorMap = flip; }

    // ---- Symbol identifiers (column 0) ----

    // One identifier per distinct value; per-row arrays are allocated with new[]
    // and owned by the caller.
    void createSymbolIDs(
        QVariant*& ids, QColor*& colors, QMap<int, QVariant>& labels, QMap<int, QColor>& idColors);
    void createSymbolIDs(QMap<int, QVariant>& labels, QMap<int, QColor>& idColors,
        const std::vector<std::vector<QVariant>>& groups, std::vector<std::vector<int>>& counts);
    // One identifier per interval of a spectrum colour map over the column's range.
    void createColorMapSymbolIDs(
        QVariant*& ids, QColor*& colors, QMap<int, QVariant>& labels, QMap<int, QColor>& idColors);
    void createColorMapSymbolIDs(QMap<int, QVariant>& labels, QMap<int, QColor>& idColors, int& intervals,
        const std::vector<std::vector<QVariant>>& groups, std::vector<std::vector<int>>& counts);

    // ---- Cells and rows ----

    // The stored cells, for reading (key() and value() of the iterator).
    MatrixDataCells::const_iterator begin() const { return m_cells.cbegin(); }
    MatrixDataCells::const_iterator end() const { return m_cells.cend(); }
    bool isValueAllowed(const QVariant& value);
    void setDouble(int row, int column, const double& value);
    void insertValue(int key, const QVariant& value);
    // Store `text` converted by the cell type; an empty text stores a null cell.
    void insertValueTypeDependend(int key, const QString& text);
    void setValueTypeDependend(int key, const QString& text);
    void setDefaultValue1(const QVariant& value);
    void setDefaultValue2(double step);
    // Replaces the cells by `values` (one column).
    void initialize(const std::vector<double>& values);
    int validValueRowCount() const { return m_validValueRowCount; }
    void setValidValueRowCount(int count) { m_validValueRowCount = count; }
    int startRowCount() const { return m_startRowCount; }
    void setStartRowCount(int count) { m_startRowCount = count; }
    void resetRowCount(bool pad);
    // Appends one cell under the next free key; the first argument is ignored.
    void appendValue(int unused, const QVariant& value);
    void appendOneRowForEachColumn();
    void checkValidRowCount();
    // Leaf row operations, without undo records.
    void insertRows(const QList<int>& rows, bool after);
    void removeRow(int row);
    void unInsertRows(const QList<int>& rows);
    void unRemoveRow(int row, const QVariant& value);
    void insertOneRowForEachColumn(int row);
    bool removeRowsWhereValuesUndefined(const QStringList& names);
    void unRemoveRowsFromEachColumn();
    void reRemoveRowsFromEachColumn();

    // ---- Undo and redo ----

    // Appends a record (the table takes it over), dropping the oldest beyond 51;
    // with clearRedo the redo list is emptied.
    void appendUndoAction(MatrixDataRestore* record, bool clearRedo);
    void clearUndoRedo();
    const std::vector<MatrixDataRestore*>& undoList() const { return m_undoList; }
    const std::vector<MatrixDataRestore*>& redoList() const { return m_redoList; }
    int sizeUndoActions() const { return static_cast<int>(m_undoList.size()); }
    int sizeRedoActions() const { return static_cast<int>(m_redoList.size()); }
    MatrixDataRestore* undoAction(int index) const { return m_undoList.at(index); }
    MatrixDataRestore* redoAction(int index) const { return m_redoList.at(index); }
    void lastUndo(bool recurse);
    void lastRedo(bool recurse);
    // Several steps chosen in a menu of n + 3 actions whose actions 1 to n carry
    // growing depths (n being the number of records).
    void undo(QAction* action, QMenu* menu);
    void redo(QAction* action, QMenu* menu);

    // ---- Statistics ----

    bool getMinMax(double& minimum, double& mean, double& maximum, const boost::dynamic_bitset<>& selection);
    void setMinMax(const int& column, const std::vector<int>& rows);
    // Population standard deviation of column 0.
    double standardDeviation();
    // A frequency table with automatic bins (width 99999 asks for 50 bins); the
    // caller owns it. Null for a table without rows or columns.
    MatrixData* newFrequencyData(double& width, HistogramType type, const std::vector<int>& rows,
        MatrixData* group, bool singleDirection, bool keepStart);
    MatrixData* newFrequencyData(double width, int count, double start, HistogramType type,
        const std::vector<int>& rows, MatrixData* valueTable, MatrixData* group,
        std::vector<std::vector<QVariant>>& binValues, bool singleDirection);
    static int findInterval(double x, const int& count, const double& start, const double& width, int* counts,
        double* lowerEnds, double* upperEnds);
    double getInterpolationValue(double x, int columnX, int columnY);
    void interpolate(int rowA, int rowB, int column, MatrixDataRestore* record);
    // A new table (owned by the caller) with one row per run of equal keys.
    MatrixData* reduceToAveraged(int keyColumn, int valueColumn);
    // Direction in degrees of the summed unit vectors of the angles; 99999 when undefined.
    double resultantMeanDirection(double& resultantLength, const std::vector<int>& rows);
    // Plunge and azimuth (degrees) of a line of `pitch` on a plane of `dip` toward `dipAzimuth`.
    static void plungeAndAzimuth(
        double& plunge, double& azimuth, const double& dip, const double& dipAzimuth, const double& pitch);
    static void plungeAndAzimuth(double& plunge, double& azimuth, const double& dip, const double& dipAzimuth,
        const double& pitch, const QString& sense);
    bool hasOrientationData();
    // Whether `point` lies inside the polygon held in column 0 (cell type PointF).
    bool pointInOrOut(const QPointF& point);
    bool hasValidData();

    // ---- Measured depth ----

    // Adds or refreshes the "Measured Depth" column of a well's vertex table.
    void createMeasuredDepth();
    static MatrixData* createMeasuredDepth(MatrixData* east, MatrixData* north, MatrixData* z);

    // ---- Contours and point statistics ----

    static void calculateIsoline(double* x, double* y, double* z, double* v, double level, double* outX,
        double* outY, double* outZ, int& count);
    static void calculateIsoline(
        double* x, double* y, double* v, double level, double* outX, double* outY, int& count);
    static void calculatePolygon(
        double* x, double* y, double* v, double low, double high, double* outX, double* outY, int& count);
    void calculateRegressionLine(double& slope, double& intercept, double& correlation);
    void calculateMomentsOfInertia(double& first, double& second, double& third);

    // ---- Text files, streams and clipboard ----

    // Writes the tree below this root as one table of the comma-separated text file
    // (UTF-8). `rowMask`, when given, holds one entry per row up to maxRowCount().
    bool writeCSV(const QString& path, bool* rowMask, bool modelUnits, bool append, bool withStatistics,
        bool recountRows, QWidget* parent);
    void putDataOnStream(int row, QTextStream& stream, bool modelUnits) const;
    void putMinMaxMeanDataOnStream(QTextStream& stream, int which);
    // Reads table 0 or 1 of a text file into this root. False, with the tree
    // as it was (apart from empty groups removed), when nothing was read: a
    // missing file, another table index, a short table, a header whose column
    // counts disagree, or a plain file that readCSV_withNoHeader refuses.
    bool readCSV(const QString& path, int tableIndex);
    // Reads a plain comma-separated file, whose first line is data too. False,
    // with the tree as it was, for a file that is no such table: one holding
    // binary bytes (NUL or other control characters), or whose first line has
    // no non-empty field, or is a single field that is not a number (a
    // colour-map or other text file).
    bool readCSV_withNoHeader(const QString& path);
    void putDataOnStream(QDataStream& stream, bool unused) const;
    void putDataOnStream(int row, QDataStream& stream, bool unused) const;
    void getDataFromStream(QDataStream& stream);
    void getDataFromStream(int row, int column, QDataStream& stream);
    static void setHTML_MimeData(
        QMimeData* mime, const std::vector<MatrixData*>& columns, const std::vector<int>& rows);

    // One field position of a row of the table file: an exported leaf, or a group
    // separator when `leaf` is null.
    struct CsvColumn
    {
        MatrixData* leaf;
        MatrixData* group;
        bool lastOfGroup;
    };

protected:
    QVariant& qMinValue() { return m_minValue; }
    QVariant& qMaxValue() { return m_maxValue; }
    QVariant& qMeanValue() { return m_meanValue; }
    void set_qMeanValue(const QVariant& value) { m_meanValue = value; }
    MatrixDataCells& cells() { return m_cells; }
    const MatrixDataCells& cells() const { return m_cells; }
    void setRowCountField(int rows) { m_rowCount = rows; }
    void setColumnCountField(int columns) { m_columnCount = columns; }
    // Marks the visible-row map for recomputation, after rows were removed by index.
    void setRowIndicesStale() { m_rowIndicesStale = true; }
    std::set<int>& removedRows() { return m_removedRows; }
    const std::vector<int>& rowIndices() const { return m_rowIndices; }

private:
    friend class MatrixDataRestore;
    // Gives the unit tests the private helpers.
    friend struct MatrixDataTestAccess;

    static QString csvFileIdentifier();
    static QString csvFileTableSeparator();

    void appendRedoAction(MatrixDataRestore* record);

    // Reads the data rows first to end - 1 of a table text file, up to the
    // first empty line, into the leaves, field j of row r into leaf j at row r
    // as insertValueTypeDependend stores a field's text (a null leaf skips its
    // field; a row too short for a leaf leaves it without a cell there).
    static void readCSVRows(
        const MatrixDataTextLines& lines, int first, int end, const QList<MatrixData*>& leaves);
    // The forms of insertValueTypeDependend for a number already read, and for
    // a field given as its bytes (plain ASCII: Latin-1 and UTF-8 agree).
    void insertNumberTypeDependend(int key, double number);
    void insertFieldTypeDependend(int key, const char* begin, const char* end);

    // The minimum (0), mean (1) or maximum (2); null for any other number.
    QVariant minMeanMaxValue(int which);
    MatrixDataRestore* undo(int index, bool recurse);
    MatrixDataRestore* redo(int index, bool recurse);
    void removeLastUndoAction();
    void removeLastRedoAction();
    void appendUndoLimited(MatrixDataRestore* record);
    // Undoing and redoing share their steps: undoing applies records of the undo
    // list and keeps their counter records in the redo list, redoing the other
    // way round (there with the undo list's limit).
    void applyNewest(bool undoing, bool recurse);
    void applyChosen(bool undoing, QAction* action, QMenu* menu);
    // Keeps the counter record of a step in the other list and deletes the
    // newest record of the list the step came from.
    void passOn(bool undoing, MatrixDataRestore* counter);
    void deleteChildren();
    void copyChildrenFrom(const MatrixData& source, QList<MatrixData*>& copies);
    QList<MatrixData*> everyLeaf() const;
    int maxBaseCount(bool valid);
    int getDecBase(const char& digit) const;
    char getHexaBase(const int& value) const;
    static QString color_to_hex_string(const int& component);
    void createSymbolIDs(QMap<QString, int>& textToId, QMap<int, QColor>& idColors);
    QString symbolText(const QVariant& value, int precision) const;
    static void convertToXY(double& x, double& y, double angle);
    void writeCSVHeaderData(QString key, QTextStream& stream);
    QList<CsvColumn> exportedColumns();
    bool readCSVTable(const MatrixDataTextLines& lines, int first, int end);

    QString m_name;
    QString m_interfaceName;
    QString m_geoType;
    QVariant::Type m_cellType;
    QColor m_color;
    QMap<QString, QVariant> m_lookupTable;
    QVariant m_minValue;
    QVariant m_maxValue;
    QVariant m_meanValue;
    QString m_minName;
    QString m_meanName;
    QString m_maxName;
    UnitRegistry* m_registry = nullptr;
    std::shared_ptr<UnitManager> m_unitManager;
    int m_nodeUnitKey = -1;
    int m_previousNodeUnitKey = -1;
    int m_rowCount = 0;
    int m_columnCount = 0;
    int m_validValueRowCount = 0;
    int m_startRowCount = 0;
    int m_id = -1;
    bool m_checkStateRoleExclusive = false;
    std::set<int> m_removedRows;
    mutable std::vector<int> m_rowIndices;
    mutable bool m_rowIndicesStale = false;
    bool m_checkStateActive = false;
    MatrixData* m_parent = nullptr;
    QList<MatrixData*> m_children;
    AbstractMatrixDataID* m_matrixDataId = nullptr;
    bool m_inEditedState = false;
    std::vector<MatrixDataRestore*> m_undoList;
    std::vector<MatrixDataRestore*> m_redoList;
    MatrixDataCells m_cells;
    bool m_nodeEditable = true;
    bool m_nodeDeletable = true;
    bool m_nodeRenamable = true;
    bool m_nodeCanBeBlank = true;
    bool m_nodeComputed = false;
    bool m_nodeCanBeNegative = true;
    bool m_flipColorMap = true;
    double m_colorMapStepSize = 99999.0;
    bool m_visibleToUser = true;
    bool m_selected = true;
    int m_defaultFilterStepSize = -1;
};

} // namespace rkBase
