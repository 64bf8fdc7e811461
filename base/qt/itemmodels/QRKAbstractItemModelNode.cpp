#include "base/qt/itemmodels/QRKAbstractItemModelNode.h"

#include "base/qt/itemmodels/QRKAbstractItemModel.h"
#include "base/qt/itemmodels/QRKAbstractItemModelCompoundNode.h"
#include "base/qt/itemmodels/QRKAbstractSubject.h"
#include "base/qt/itemmodels/QRKSimpleFolder.h"

#include <QColor>

#include <cmath>

namespace rkBase {

QRKAbstractItemModelNode::QRKAbstractItemModelNode(
    QRKAbstractSubject* subject, QRKAbstractItemModelNode* parent, QRKAbstractItemModel* model)
    : m_parentNode(parent)
    , m_subject(subject)
    , m_model(model)
{
    if (auto* compound = dynamic_cast<QRKAbstractItemModelCompoundNode*>(parent))
        compound->addChild(this);
}

QRKAbstractItemModelNode::~QRKAbstractItemModelNode()
{
    // Normally a node is deleted only after both links were cleared; a node
    // deleted directly leaves its places so that nothing points to it.
    if (auto* parent = dynamic_cast<QRKAbstractItemModelCompoundNode*>(m_parentNode)) {
        parent->m_children.removeOne(this);
        if (auto* folder = dynamic_cast<QRKSimpleFolder*>(parent->subject()); folder && m_subject)
            folder->removeChild(m_subject);
    }
    if (m_subject)
        m_subject->forgetNode(this);
}

void QRKAbstractItemModelNode::setParentNode(QRKAbstractItemModelNode* parent)
{
    m_parentNode = parent;
    if (!parent && !m_subject)
        delete this;
}

void QRKAbstractItemModelNode::setSubject(QRKAbstractSubject* subject)
{
    m_subject = subject;
    if (!subject && !m_parentNode)
        delete this;
}

Qt::ItemFlags QRKAbstractItemModelNode::flags(int field) const
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    if (!m_subject || m_subject->isCheckable(field))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant QRKAbstractItemModelNode::data(int field, int role) const
{
    return m_subject ? m_subject->data(field, role) : QVariant();
}

bool QRKAbstractItemModelNode::setData(int field, const QVariant& value, int role)
{
    return m_subject ? m_subject->setData(field, value, role) : false;
}

bool QRKAbstractItemModelNode::contextMenu(const QPoint& globalPos, QWidget* viewport)
{
    return m_subject ? m_subject->contextMenu(globalPos, this, viewport) : false;
}

bool QRKAbstractItemModelNode::doubleClick(QWidget* viewport)
{
    return m_subject ? m_subject->doubleClick(viewport) : false;
}

bool QRKAbstractItemModelNode::altClick(QWidget* viewport)
{
    return m_subject ? m_subject->altClick(viewport) : false;
}

void QRKAbstractItemModelNode::touch()
{
    if (m_model)
        m_model->touch(this);
}

bool QRKAbstractItemModelNode::filterTable(QRKTableView*)
{
    return false;
}

namespace {

bool isSigned(int type)
{
    return type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::Short
        || type == QMetaType::Long;
}

bool isUnsigned(int type)
{
    return type == QMetaType::UInt || type == QMetaType::ULongLong || type == QMetaType::UShort
        || type == QMetaType::ULong;
}

bool isReal(int type)
{
    return type == QMetaType::Double || type == QMetaType::Float;
}

bool isText(int type)
{
    return type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::QChar;
}

} // namespace

bool QRKAbstractItemModelNode::lessThan(const QRKAbstractItemModelNode* other, int field) const
{
    if (!other)
        return false;
    constexpr int name = QRKAbstractSubject::NameField;
    constexpr int sortId = QRKAbstractSubject::SortIdField;
    constexpr int age = QRKAbstractSubject::AgeField;
    constexpr int order = QRKAbstractSubject::StratigraphicOrderField;

    // Equal values fall back on the name, the name on the identifier, and the
    // identifier ends the chain.
    auto tieBreak = [&]() {
        if (field == sortId)
            return false;
        return lessThan(other, field == name ? sortId : name);
    };

    const QVariant a = data(field, Qt::DisplayRole);
    const QVariant b = other->data(field, Qt::DisplayRole);
    const bool aValid = a.isValid();
    const bool bValid = b.isValid();
    if (aValid && bValid) {
        const int type = a.userType();
        if (isSigned(type))
            return a.toLongLong() < b.toLongLong();
        if (isUnsigned(type))
            return a.toULongLong() < b.toULongLong();
        if (isReal(type)) {
            const double x = a.toDouble();
            const double y = b.toDouble();
            if (field == age && x == y)
                return lessThan(other, name);
            return !std::isnan(x) && !std::isnan(y) && x < y;
        }
        if (isText(type)) {
            const int c = naturalCompare(a.toString(), b.toString(), Qt::CaseInsensitive);
            if (c != 0)
                return c < 0;
            return tieBreak();
        }
        if (type == QMetaType::QColor)
            return a.value<QColor>().rgb() < b.value<QColor>().rgb();
        return tieBreak();
    }
    // Nodes with a value order before nodes without one.
    if (aValid)
        return true;
    if (bValid)
        return false;
    if (field == order)
        return lessThan(other, name);
    if (field == sortId)
        return false;
    if (field == age)
        return lessThan(other, order);
    return tieBreak();
}

namespace {

QChar charAt(const QString& s, int i)
{
    return i < s.size() ? s.at(i) : QChar();
}

bool isWordChar(QChar c)
{
    return !c.isNull() && !c.isDigit() && !c.isPunct() && !c.isSpace();
}

bool isGap(QChar c)
{
    return c.isPunct() || c.isSpace();
}

} // namespace

int QRKAbstractItemModelNode::naturalCompare(
    const QString& first, const QString& second, Qt::CaseSensitivity caseSensitivity)
{
    if (first.isSharedWith(second))
        return 0;
    const QString a = caseSensitivity == Qt::CaseSensitive ? first : first.toLower();
    const QString b = caseSensitivity == Qt::CaseSensitive ? second : second.toLower();

    // Positions past the end read as a null character, which is neither a
    // digit, a punctuation mark nor a space.
    int i = 0;
    int j = 0;
    while (i < a.size() && j < b.size()) {
        const QChar ca = a.at(i);
        const QChar cb = b.at(j);
        if (ca == QChar(QChar::ObjectReplacementCharacter))
            return 1;
        if (cb == QChar(QChar::ObjectReplacementCharacter))
            return -1;
        if (ca == QChar(QChar::ReplacementCharacter))
            return 1;
        if (cb == QChar(QChar::ReplacementCharacter))
            return -1;

        // Runs of letters up to the next digit, punctuation mark or space.
        const int startA = i;
        const int startB = j;
        while (isWordChar(charAt(a, i)))
            ++i;
        while (isWordChar(charAt(b, j)))
            ++j;
        const int words = QString::localeAwareCompare(a.mid(startA, i - startA), b.mid(startB, j - startB));
        if (words != 0)
            return words < 0 ? -1 : 1;
        if (i >= a.size() || j >= b.size())
            break;

        while (isGap(charAt(a, i)) && isGap(charAt(b, j))) {
            if (a.at(i) != b.at(j))
                return a.at(i).unicode() < b.at(j).unicode() ? -1 : 1;
            ++i;
            ++j;
            if (i >= a.size() || j >= b.size())
                break;
        }

        if (charAt(a, i) == QLatin1Char('0') || charAt(b, j) == QLatin1Char('0')) {
            // A leading zero: a fraction, compared digit by digit from the left.
            for (;;) {
                const QChar da = charAt(a, i);
                const QChar db = charAt(b, j);
                if (!da.isDigit() && !db.isDigit())
                    break;
                if (!da.isDigit())
                    return 1;
                if (!db.isDigit())
                    return -1;
                if (da < db)
                    return -1;
                if (da > db)
                    return 1;
                ++i;
                ++j;
            }
        } else {
            // Whole numbers: the longer run is the larger number; between runs
            // of one length the first differing digit decides.
            bool firstStep = true;
            int weight = 0;
            for (;;) {
                const QChar da = charAt(a, i);
                const QChar db = charAt(b, j);
                if (!da.isDigit() && !db.isDigit()) {
                    if (weight != 0)
                        return weight;
                    break;
                }
                if (!da.isDigit() || !db.isDigit()) {
                    if (firstStep)
                        return da.unicode() < db.unicode() ? -1 : 1;
                    return !da.isDigit() ? -1 : 1;
                }
                if (weight == 0 && da != db)
                    weight = da < db ? -1 : 1;
                ++i;
                ++j;
                firstStep = false;
            }
        }
    }
    const bool endA = i >= a.size();
    const bool endB = j >= b.size();
    if (endA && endB)
        return 0;
    return endA ? -1 : 1;
}

} // namespace rkBase
