#include "base/qt/itemmodels/QRKSubjectListMimeData.h"

#include "base/qt/itemmodels/QRKAbstractCompoundSubject.h"
#include "base/qt/itemmodels/QRKAbstractItemModel.h"
#include "base/qt/itemmodels/QRKAbstractModelBrowserData.h"
#include "base/qt/product/rkProductInfo.h"

namespace rkBase {

namespace {

const QString& textPlain()
{
    static const QString format = QStringLiteral("text/plain");
    return format;
}

} // namespace

QRKSubjectListMimeData::QRKSubjectListMimeData(const QRKAbstractItemModel* model)
    : m_parent(model)
{
}

QRKSubjectListMimeData::~QRKSubjectListMimeData() = default;

void QRKSubjectListMimeData::addSubject(const QRKAbstractSubject* subject)
{
    auto* s = const_cast<QRKAbstractSubject*>(subject);
    if (s && !m_subjects.contains(s))
        m_subjects.append(s);
}

QList<QRKAbstractSubject*> QRKSubjectListMimeData::leafSubjects() const
{
    QList<QRKAbstractSubject*> leaves;
    for (QRKAbstractSubject* subject : m_subjects) {
        if (auto* compound = dynamic_cast<QRKAbstractCompoundSubject*>(subject)) {
            if (compound->includeInTable())
                leaves.append(compound);
            leaves.append(compound->leafSubjects());
        } else {
            leaves.append(subject);
        }
    }
    return leaves;
}

bool QRKSubjectListMimeData::setData(int field, const QVariant& value, int role, bool direct) const
{
    const QList<QRKAbstractSubject*> targets = direct ? m_subjects : leafSubjects();
    if (targets.isEmpty())
        return false;
    for (QRKAbstractSubject* subject : targets) {
        subject->setData(field, value, role);
        subject->touch();
    }
    if (m_parent && m_parent->parentModel())
        m_parent->parentModel()->updateDocument();
    return true;
}

QString QRKSubjectListMimeData::applicationSubjectFormat()
{
    const QString product = QString::fromStdString(rkProductInfo::const_instance().product_name());
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1.subjects\"").arg(product);
}

QStringList QRKSubjectListMimeData::applicationSubjectFormats()
{
    return {textPlain(), applicationSubjectFormat()};
}

QStringList QRKSubjectListMimeData::formats() const
{
    return applicationSubjectFormats();
}

bool QRKSubjectListMimeData::hasFormat(const QString& mimeType) const
{
    return formats().contains(mimeType, Qt::CaseSensitive);
}

QVariant QRKSubjectListMimeData::retrieveData(const QString& mimeType, QVariant::Type type) const
{
    if (mimeType != textPlain() || type != QVariant::String)
        return QVariant();
    QStringList names;
    for (const QRKAbstractSubject* subject : m_subjects) {
        const QString name = subject->data(QRKAbstractSubject::NameField, Qt::DisplayRole).toString();
        if (!name.isEmpty())
            names.append(name);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace rkBase
