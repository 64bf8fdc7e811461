#include "readers/gui/DelimitedTextForms.h"

#include "readers/text/impLineOptions.h"
#include "readers/impOptions.h"
#include "readers/text/impXyzReader.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableWidget>
#include <QTextStream>

#include <algorithm>

namespace DelimitedTextForms {

const char* const nullValueOff = "1.0E37";

namespace {

QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

int firstDataRow(bool withTypeRow)
{
    return withTypeRow ? 2 : 0;
}

} // namespace

std::string delimitersOf(const SeparatorBoxes& boxes)
{
    std::string delimiters;
    if (boxes.tab->isChecked())
        delimiters += '\t';
    if (boxes.comma->isChecked())
        delimiters += ',';
    if (boxes.space->isChecked())
        delimiters += ' ';
    if (boxes.semicolon->isChecked())
        delimiters += ';';
    return delimiters;
}

void showDelimiters(const SeparatorBoxes& boxes, const std::string& delimiters)
{
    for (QCheckBox* box : {boxes.tab, boxes.comma, boxes.space, boxes.semicolon})
        box->setChecked(false);
    for (const char c : delimiters) {
        if (c == ' ')
            boxes.space->setChecked(true);
        else if (c == '\t')
            boxes.tab->setChecked(true);
        else if (c == ',')
            boxes.comma->setChecked(true);
        else if (c == ';')
            boxes.semicolon->setChecked(true);
    }
}

PreviewRows readPreview(
    const QStringList& files, const impOptions& options, const impLineOptions& lineOptions, int lineLimit)
{
    PreviewRows preview;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        impXyzReader reader;
        reader.setOptions(options);
        reader.setOptions(lineOptions);
        impLineOptions readerLines = reader.lineOptions();
        QTextStream stream(&file);
        const int columns
            = reader.previewDelimited(stream, reader.options(), readerLines, preview.rows, lineLimit);
        file.close();
        if (columns > 0) {
            preview.columns = columns;
            preview.fileName = QFileInfo(path).fileName();
            break;
        }
    }
    return preview;
}

void setUpPreviewTable(QTableWidget* table)
{
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
}

void layOutPreview(QTableWidget* table, const PreviewRows& preview, int minimumColumns, bool withTypeRow,
    const impLineOptions& lineOptions)
{
    table->clearContents();
    table->setRowCount(0);
    table->setRowCount(int(preview.rows.size()) + firstDataRow(withTypeRow));
    const int columns = std::min(std::max(preview.columns, minimumColumns), maximumPreviewColumns);
    table->setColumnCount(columns);
    for (int c = 0; c < columns; ++c)
        table->setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    for (const impAttribute& attribute : lineOptions.line_attributes) {
        const int column = attribute.order - 1;
        if (column < 0 || column >= columns)
            continue;
        QTableWidgetItem* header = table->horizontalHeaderItem(column);
        header->setText(QString::fromStdString(attribute.name));
        header->setToolTip(QString::fromStdString(attribute.type));
    }
}

void fillPreview(QTableWidget* table, const PreviewRows& preview, bool withTypeRow)
{
    const int columns = table->columnCount();
    const int first = firstDataRow(withTypeRow);
    for (std::size_t r = 0; r < preview.rows.size(); ++r) {
        const std::vector<std::string>& fields = preview.rows[r];
        const int cells = std::min(int(fields.size()), columns);
        for (int c = 0; c < cells; ++c)
            table->setItem(first + int(r), c, readOnlyItem(QString::fromStdString(fields[std::size_t(c)])));
    }
    table->resizeRowsToContents();
}

void showTypeRow(QTableWidget* table, const impLineOptions& lineOptions, const TypeRowTexts& texts)
{
    const int columns = table->columnCount();
    for (std::size_t i = 0; i < lineOptions.line_attributes.size() && int(i) < columns; ++i) {
        const impAttribute::AddAsType target = lineOptions.line_attributes[i].addAs;
        const QString text = target == impAttribute::AddAsVertex ? texts.vertex
            : target == impAttribute::AddAsObject                ? texts.object
                                                                 : QString();
        QTableWidgetItem* item = readOnlyItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        item->setToolTip(texts.toolTip);
        table->setItem(0, int(i), item);
    }
}

bool blankLabel(const QString& text)
{
    return text.isEmpty() || text.at(0) == QLatin1Char(' ');
}

} // namespace DelimitedTextForms
