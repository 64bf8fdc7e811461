#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

// Chooses a file in a shown file dialog and accepts it. The name goes into
// the dialog's name edit directly: selectFile leaves the edit alone while it
// has the focus, which a shown dialog gets at a moment of its own.
inline void chooseFile(QFileDialog* dialog, const QString& path)
{
    const QFileInfo info(path);
    dialog->setDirectory(info.absolutePath());
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        edit->setText(info.fileName());
    else
        dialog->selectFile(path);
    static_cast<QDialog*>(dialog)->accept();
}
