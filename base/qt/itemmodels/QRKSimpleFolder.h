#pragma once

#include "base/qt/itemmodels/QRKAbstractCompoundSubject.h"

#include <QObject>
#include <QString>

namespace rkBase {

// A named folder of subjects, the subject of every folder node. A folder that
// is checkable shows a check box whose state is its children's common
// visibility, and selects its children with itself; one that is not ignores
// selection. It is owned by its folder node. GUI thread only.
class QRKSimpleFolder : public QObject, public QRKAbstractCompoundSubject
{
    Q_OBJECT

public:
    explicit QRKSimpleFolder(const QString& name);
    ~QRKSimpleFolder() override;

    // Decoration role: the folder icon for the name. Check-state role: the
    // children's visibility (-5) while the folder is checkable. Other roles:
    // the visibility (-5) as an int and the name (-2).
    QVariant data(int field, int role) const override;
    // Both answer whether the folder is checkable, whatever the field.
    bool isSelectable(int field) const override;
    bool isCheckable(int field) const override;
    // Only while checkable: stores the flag and passes it to every child.
    void setSelected(bool selected) override;
    // The folder's own flag, not the children's state.
    bool isSelected() const override;

    // The child subjects (QObject's children stay reachable through QObject).
    using QRKAbstractCompoundSubject::children;

    bool checkable() const { return m_checkable; }
    void setCheckable(bool checkable) { m_checkable = checkable; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

protected slots:
    // Selects every child, then touches the folder.
    void selectChildren();

private:
    bool m_checkable = true;
    bool m_selected = false;
    QString m_name;
};

} // namespace rkBase
