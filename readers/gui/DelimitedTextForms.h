#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QCheckBox;
class QTableWidget;
class impLineOptions;
class impOptions;

// What the well and checkshot option forms share: their column separators,
// the preview of a file cut into columns by the delimited-text reader, and the
// row that shows whether each column goes to vertices or objects. The forms
// keep their own records and controls; these functions only read and show
// them. GUI thread only.
namespace DelimitedTextForms {

// The null value a form stores while null values are switched off.
extern const char* const nullValueOff;
// The most columns a preview shows, whatever the file holds.
constexpr int maximumPreviewColumns = 256;

struct SeparatorBoxes
{
    QCheckBox* tab;
    QCheckBox* comma;
    QCheckBox* space;
    QCheckBox* semicolon;
};

// The checked separators in the order tab, comma, space, semicolon.
std::string delimitersOf(const SeparatorBoxes& boxes);
// Unchecks the four boxes, then checks the box of each separator character
// of `delimiters`; other characters check nothing.
void showDelimiters(const SeparatorBoxes& boxes, const std::string& delimiters);

// The rows of a preview and the file that gave them.
struct PreviewRows
{
    std::vector<std::vector<std::string>> rows;
    // The largest number of fields of a line of the file that gave columns;
    // 0 when no file did.
    int columns = 0;
    // The name (without folders) of the file that gave columns; empty when
    // none did.
    QString fileName;
};

// Goes through the files in order and lets the delimited-text reader preview
// each readable one, with copies of both records, at most `lineLimit` lines
// after the skipped ones; stops at the first file that gives columns. Rows of
// files that gave none stay in the result.
PreviewRows readPreview(
    const QStringList& files, const impOptions& options, const impLineOptions& lineOptions, int lineLimit);

// Hides the vertical header, stretches the last column and lets the
// horizontal header ask for a context menu.
void setUpPreviewTable(QTableWidget* table);

// Sizes the table for the rows (two more with the type row) and at least
// `minimumColumns` columns, at most maximumPreviewColumns; heads each column
// of a column description with its name and type. Cells are left empty.
void layOutPreview(QTableWidget* table, const PreviewRows& preview, int minimumColumns, bool withTypeRow,
    const impLineOptions& lineOptions);
// Puts the rows' fields into read-only cells, below the type row and the
// empty row when there is one, then fits the rows to their contents.
void fillPreview(QTableWidget* table, const PreviewRows& preview, bool withTypeRow);

// The texts of the type row, translated by the form.
struct TypeRowTexts
{
    QString vertex;
    QString object;
    QString toolTip;
};
// Row 0, column i: whether the i-th column description goes to each vertex
// or each object (empty when the reader decides).
void showTypeRow(QTableWidget* table, const impLineOptions& lineOptions, const TypeRowTexts& texts);

// True for an empty label or one that begins with a space.
bool blankLabel(const QString& text);

} // namespace DelimitedTextForms
