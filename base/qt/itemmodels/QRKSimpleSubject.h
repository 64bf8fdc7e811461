#pragma once

#include "base/qt/itemmodels/QRKAbstractSubject.h"

#include <QColor>
#include <QString>

namespace rkBase {

// A named, coloured leaf subject with a visibility and a selected flag of its
// own. GUI thread only.
class QRKSimpleSubject : public QRKAbstractSubject
{
public:
    QRKSimpleSubject() = default;
    explicit QRKSimpleSubject(
        const QString& name, const QColor& colour = QColor(), Qt::CheckState checkState = Qt::Unchecked);

    // Display role: the visibility (-5) as an int, the colour (-4), the name
    // (-2). Decoration role: the colour for the name. Check-state role: the
    // visibility for the name. Anything else is invalid.
    QVariant data(int field, int role) const override;
    bool isSelectable(int field) const override;
    bool isCheckable(int field) const override;
    void setSelected(bool selected) override;
    bool isSelected() const override;

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    const QColor& colour() const { return m_colour; }
    void setColour(const QColor& colour) { m_colour = colour; }
    Qt::CheckState checkState() const { return static_cast<Qt::CheckState>(m_checkState); }
    void setCheckState(Qt::CheckState state) { m_checkState = state; }

private:
    QString m_name;
    QColor m_colour;
    int m_checkState = Qt::Unchecked;
    bool m_selected = false;
};

} // namespace rkBase
