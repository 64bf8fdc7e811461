#pragma once

#include <QDialog>

class QDialogButtonBox;
class QTableWidget;

// Lets the user pick the line of a text file at which an import starts: the
// table lists the file's first lines, numbered from 1, and the first selected
// row is the answer. GUI thread only.
class AsciiImportStartImportAtDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AsciiImportStartImportAtDialog(
        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Fills the table with the first 250 lines of the file and selects the
    // first; a file that does not open leaves the table empty.
    void set_filename(const QString& path);
    // The 1-based number of the row of the first selected cell; 1 when
    // nothing is selected.
    unsigned int get_start_at_line() const;

    QTableWidget* table() const { return m_startat_table; }

private:
    QTableWidget* m_startat_table;
    QDialogButtonBox* buttonBox;
};
