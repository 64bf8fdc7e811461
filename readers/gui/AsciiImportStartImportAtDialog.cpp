#include "readers/gui/AsciiImportStartImportAtDialog.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The most lines a file shows; the start line is chosen near the top.
constexpr int maximumLines = 250;
// The most bytes of a line the table shows. The rest of a longer line is
// passed over without being kept, so that a file without line ends (a binary
// file picked by mistake) cannot fill the memory.
constexpr qint64 longestShownLine = 4096;

// The next line of the file without its line end, cut to longestShownLine
// bytes; the file is left at the start of the line after it.
QString nextLine(QFile& file)
{
    QByteArray line = file.readLine(longestShownLine + 1);
    if (line.endsWith('\n')) {
        line.chop(1);
    } else {
        QByteArray rest;
        do
            rest = file.readLine(longestShownLine + 1);
        while (!rest.isEmpty() && !rest.endsWith('\n'));
    }
    return QString::fromLocal8Bit(line);
}

QTableWidgetItem* lineItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

} // namespace

AsciiImportStartImportAtDialog::AsciiImportStartImportAtDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QStringLiteral("AsciiImportStartImportAtDialog"));
    setWindowTitle(tr("Start Import at line:"));
    resize(597, 288);
    auto* layout = new QVBoxLayout(this);

    m_startat_table = new QTableWidget(0, 2, this);
    m_startat_table->setObjectName(QStringLiteral("m_startat_table"));
    m_startat_table->setHorizontalHeaderLabels({tr("Number"), tr("Contents")});
    m_startat_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_startat_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_startat_table->setTabKeyNavigation(false);
    m_startat_table->setDropIndicatorShown(false);
    m_startat_table->setDragDropOverwriteMode(false);
    m_startat_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_startat_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_startat_table->setShowGrid(true);
    m_startat_table->setWordWrap(false);
    m_startat_table->setCornerButtonEnabled(false);
    m_startat_table->verticalHeader()->hide();
    m_startat_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_startat_table);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void AsciiImportStartImportAtDialog::set_filename(const QString& path)
{
    m_startat_table->clearContents();
    m_startat_table->setRowCount(0);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    m_startat_table->setHorizontalHeaderLabels({tr("Line No."), tr("Line Contents")});
    while (!file.atEnd() && m_startat_table->rowCount() < maximumLines) {
        const QString line = nextLine(file);
        const int row = m_startat_table->rowCount();
        m_startat_table->insertRow(row);
        m_startat_table->setItem(row, 0, lineItem(QString::number(row + 1)));
        m_startat_table->setItem(row, 1, lineItem(line));
    }
    m_startat_table->resizeColumnsToContents();
    m_startat_table->resizeRowsToContents();
    m_startat_table->selectRow(0);
}

unsigned int AsciiImportStartImportAtDialog::get_start_at_line() const
{
    const QModelIndexList selected = m_startat_table->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return 1;
    return unsigned(selected.first().row() + 1);
}
