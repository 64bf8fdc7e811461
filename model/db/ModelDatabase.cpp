#include "model/db/ModelDatabase.h"

#include <QDir>

namespace nquarex::model {

ModelDatabase::ModelDatabase(Model* owner)
    : m_owner(owner)
{
}

ModelDatabase::~ModelDatabase() = default;

void ModelDatabase::setupDatabase(const QString& path)
{
    m_path = path;
}

void ModelDatabase::erase(const GeoId& id)
{
    m_erased.push_back(id);
}

void ModelDatabase::clear()
{
    m_erased.clear();
}

void ModelDatabase::clearWorkData()
{
}

void ModelDatabase::shutdown()
{
    m_projectDB = nullptr;
}

QString ModelDatabase::databasePath() const
{
    return m_path.isEmpty() ? QString() : QDir(m_path).filePath(QStringLiteral("main.db3"));
}

} // namespace nquarex::model
