#include "vedra/vedra3D/src/DBViewMetaDetailsValue.h"

#include "docview/Document.h"

#include <QDataStream>

namespace nquarex::vedra::vedra3d {

DBViewMetaDetailsValue::DBViewMetaDetailsValue(const docview::Document* document)
    : DBValue(QStringLiteral("ViewMetaDetails"))
    , m_document(document)
{
}

bool DBViewMetaDetailsValue::load(QDataStream& in)
{
    if (!DBValue::load(in))
        return false;
    quint64 views = 0;
    quint64 items = 0;
    in >> views >> items;
    if (in.status() != QDataStream::Ok)
        return false;
    m_views = views;
    m_items = items;
    return true;
}

bool DBViewMetaDetailsValue::save(QDataStream& out)
{
    if (!DBValue::save(out))
        return false;
    m_views = 0;
    m_items = 0;
    if (m_document) {
        for (const auto& [id, view] : m_document->gui_map()) {
            ++m_views;
            if (view)
                m_items += view->items_in_view();
        }
    }
    out << quint64(m_views) << quint64(m_items);
    return out.status() == QDataStream::Ok;
}

DBViewMetaDetailsValueFactory::DBViewMetaDetailsValueFactory()
    : DBValueFactoryT<DBViewMetaDetailsValue>("ViewMetaDetails")
{
}

} // namespace nquarex::vedra::vedra3d
