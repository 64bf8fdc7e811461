#pragma once

#include "base/core/TrkDestructor.h"
#include "housekeeping/DocumentId.h"
#include "housekeeping/QuickHelpSection.h"

#include <QObject>
#include <QString>

#include <array>
#include <list>
#include <map>
#include <memory>

class QAbstractListModel;

namespace nquarex::housekeeping {

class AbstractQuickHelpInputEntry;
class QuickHelpDescriptionEntry;
class QuickHelpInputModel;
class QuickHelpTitleEntry;

// The live cheat sheet of the main window: per document a title and a
// description, and eight section models of inputs. Entries register here
// when they are attached; the quick-help view reads the title and the
// description through the signals and each section through a
// QuickHelpInputModelFilter. GUI thread only, no lock.
//
// A singleton torn down in destruction phase 4, its section models with it.
class QuickHelpManager : public QObject
{
    Q_OBJECT

public:
    // Returned where no title or description applies.
    static const QString EMPTY;

    static QuickHelpManager& instance();
    static const QuickHelpManager& const_instance();

    // The next entry id: 0, 1, 2, ...
    QuickHelpEntryId createNextId();

    // Makes the entry the document's first title (once) and announces the
    // entry's text; true.
    bool addTitle(const DocumentId& document, QuickHelpTitleEntry* entry);
    // False, and no signal, when the entry is not registered for the document.
    bool removeTitle(const DocumentId& document, QuickHelpTitleEntry* entry);
    // The text of the document's newest title, else EMPTY.
    QString title(const DocumentId& document) const;

    bool addDescription(const DocumentId& document, QuickHelpDescriptionEntry* entry);
    bool removeDescription(const DocumentId& document, QuickHelpDescriptionEntry* entry);
    // The newest description's text while it is visible, else EMPTY.
    QString description(const DocumentId& document) const;

    // The entry's row in its section's model; false for a null entry, a
    // section outside 0 to 7 or an entry already there.
    bool addToModel(AbstractQuickHelpInputEntry* entry);
    bool removeFromModel(const QuickHelpSection& section, QuickHelpEntryId id);
    // The model of sections 0 to 7; null for any other.
    QAbstractListModel* sectionModel(const QuickHelpSection& section) const;

signals:
    void titleChanged(nquarex::housekeeping::DocumentId documentId, QString title);
    void descriptionChanged(nquarex::housekeeping::DocumentId documentId, QString description);

private slots:
    // A registered description entry changed its text or visibility.
    void onDescriptionChanged();

private:
    friend class rkBase::TrkDestructor<QuickHelpManager>;
    friend struct std::default_delete<QuickHelpManager>;

    QuickHelpManager();
    ~QuickHelpManager() override;
    QuickHelpManager(const QuickHelpManager&) = delete;
    QuickHelpManager& operator=(const QuickHelpManager&) = delete;

    static std::unique_ptr<QuickHelpManager>& get_instance();
    static void destroy_instance();

    static std::unique_ptr<QuickHelpManager> s_holder;

    QuickHelpInputModel* model(QuickHelpSection section) const;

    // Per document the entries, newest first.
    std::map<DocumentId, std::list<QuickHelpTitleEntry*>> m_titles;
    std::map<DocumentId, std::list<QuickHelpDescriptionEntry*>> m_descriptions;
    std::array<QuickHelpInputModel*, 8> m_models {};
    QuickHelpEntryId m_next_id = 0;
};

} // namespace nquarex::housekeeping
