#pragma once

#include "docview/tasks/SplitGeoTask.h"

#include <QHash>
#include <QString>

#include <set>

namespace nquarex::docview::tasks {

// Splits a point cloud into one new cloud per group of vertices that share a
// value of one attribute; the groups come from the caller (value text to
// vertex keys; the empty text stands for the vertices without a value).
class SplitGeoByAttributeTask : public SplitGeoTask
{
    Q_OBJECT

public:
    using Groups = QHash<QString, std::set<unsigned long long>>;

    SplitGeoByAttributeTask(
        model::Model& model, std::shared_ptr<model::Geo> source, Groups groups, std::string attributeName);
    ~SplitGeoByAttributeTask() override;

    void compute() override;

private:
    std::shared_ptr<model::Geo> m_source;
    Groups m_groups;
    std::string m_attributeName;
};

} // namespace nquarex::docview::tasks
