#pragma once

#include <QList>
#include <QMimeData>
#include <QStringList>

namespace rkBase {

class QRKAbstractItemModel;
class QRKAbstractSubject;

// The drag data of rows dragged out of a model-browser view: the dragged
// rows' subjects, each once, in row order. Inside the process a drop target
// recognises it by the product's own subject format and reads the subjects
// from the object itself (no bytes are stored under that format); outside
// the process only "text/plain" is offered, the subjects' names. A receiver
// may apply one edit to all dragged subjects at once with setData().
//
// The subjects are not owned and must outlive the drag. GUI thread only.
class QRKSubjectListMimeData : public QMimeData
{
    Q_OBJECT

public:
    explicit QRKSubjectListMimeData(const QRKAbstractItemModel* model);
    ~QRKSubjectListMimeData() override;

    // Appends the subject unless it is already listed; callers pass non-null subjects.
    void addSubject(const QRKAbstractSubject* subject);
    const QList<QRKAbstractSubject*>& subjects() const { return m_subjects; }
    int size() const { return static_cast<int>(m_subjects.size()); }
    // The model that made the drag data (it hides QObject::parent()).
    const QRKAbstractItemModel* parent() const { return m_parent; }
    // The listed subjects with every compound subject opened up: a compound
    // subject contributes itself when it is included in the table, then its
    // leaves; any other subject contributes itself.
    QList<QRKAbstractSubject*> leafSubjects() const;
    // Applies the edit to the listed subjects (direct) or to their leaves,
    // touching each, then lets the model's browser data write the changes to
    // the document. False, changing nothing, when there is no target.
    bool setData(int field, const QVariant& value, int role, bool direct) const;
    using QMimeData::setData;

    // "application/x-qt-windows-mime;value=\"<product name>.subjects\"".
    static QString applicationSubjectFormat();
    // "text/plain", then the application subject format.
    static QStringList applicationSubjectFormats();

    QStringList formats() const override;
    // Compared case-sensitively with formats().
    bool hasFormat(const QString& mimeType) const override;

protected:
    // The names of the subjects, joined by ", ", for "text/plain" asked as a
    // string; invalid for everything else.
    QVariant retrieveData(const QString& mimeType, QVariant::Type type) const override;

private:
    QList<QRKAbstractSubject*> m_subjects;
    const QRKAbstractItemModel* m_parent = nullptr;
};

} // namespace rkBase
