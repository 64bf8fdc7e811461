#pragma once

#include <QLineEdit>

namespace rkBase {

// A line edit that reports a click on it, for fields that open a chooser
// instead of taking typed text.
class QRKClickableLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit QRKClickableLineEdit(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    // Reports the click only; the line edit's own release handling is skipped.
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace rkBase
