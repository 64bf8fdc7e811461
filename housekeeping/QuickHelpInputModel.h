#pragma once

#include "housekeeping/QuickHelpSection.h"

#include <QAbstractListModel>
#include <QString>

#include <map>

namespace nquarex::housekeeping {

class AbstractQuickHelpInputEntry;

// The attached input entries of one quick-help section, one row each in the
// order of their entry ids (the order they were made, not attached). Made
// only by the quick-help manager, which owns it; known to QML as
// "QuickHelpInputModel" but not creatable there. GUI thread only.
class QuickHelpInputModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum CommandModelRoles
    {
        Command = Qt::DisplayRole,
        Description = Qt::UserRole,
        Visible = Qt::UserRole + 1,
        DocId = Qt::UserRole + 2
    };

    ~QuickHelpInputModel() override;

    const QString& name() const { return m_name; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // The model's name for every section, orientation and role.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // False for a null entry or one already present.
    bool addInput(const nquarex::housekeeping::AbstractQuickHelpInputEntry* entry);
    // Tells the views that the entry's row changed; false when absent.
    bool updateInput(nquarex::housekeeping::QuickHelpEntryId id);
    // False when absent.
    bool removeInput(nquarex::housekeeping::QuickHelpEntryId id);

private:
    friend class QuickHelpManager;

    QuickHelpInputModel(const QString& name, QObject* parent);

    // The row of an id: the number of ids smaller than it.
    int row_of(QuickHelpEntryId id) const;
    const AbstractQuickHelpInputEntry* entry_at(int row) const;

    QString m_name;
    std::map<QuickHelpEntryId, const AbstractQuickHelpInputEntry*> m_entries;
};

} // namespace nquarex::housekeeping
